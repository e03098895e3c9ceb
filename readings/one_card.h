// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/spreads.h"
#include "readings/spread_window.h"

// A reading of a single card: the Identifier on the left, the card on the
// right, the three buttons between them.
class OneCard : public readings::SpreadWindow {
    Q_OBJECT

public:
    static constexpr int kPositions = deck::kOneCardPositions;

    OneCard();

    // Picture1 has the elements 0 (position 0) and 3 (the Identifier), as in
    // the Three Card window; OneCardLabel has the element 0. Other indexes
    // name no control and give nullptr.
    platform::PictureBox* Picture1(int index) const;
    QLabel* OneCardLabel(int index) const;

    QLabel* Label2;
};

namespace Module1 {

// Pick Your Cards: one card, while the deal guard is clear.
inline constexpr auto DealOneCard = &readings::deal<OneCard>;
// Back from the One Card window to the main menu; the report stays open.
inline constexpr auto OneCardToMenu = &readings::leaveForMenu<OneCard>;

} // namespace Module1
