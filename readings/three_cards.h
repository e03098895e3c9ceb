// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/spreads.h"
#include "readings/spread_window.h"

// A reading of three cards in a row under the Identifier, positions 0, 1, 2
// from left to right.
class ThreeCards : public readings::SpreadWindow {
    Q_OBJECT

public:
    static constexpr int kPositions = deck::kThreeCardPositions;

    ThreeCards();

    // Picture1(0) to (2) are the positions, Picture1(3) the Identifier;
    // Label1(i) names the card at position i.
    platform::PictureBox* Picture1(int index) const
    {
        return index == kPositions ? identifierPicture_ : slotAt(index).picture;
    }
    QLabel* Label1(int index) const { return slotAt(index).name; }

    QLabel* Label2;
};

namespace Module1 {

// Pick Your Cards: three distinct cards, while the deal guard is clear.
inline constexpr auto DealThreeCards = &readings::deal<ThreeCards>;
// Back from the Three Card window to the main menu.
inline constexpr auto ThreeCardsToMenu = &readings::leaveForMenu<ThreeCards>;

} // namespace Module1
