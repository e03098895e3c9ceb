// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "deck/spreads.h"
#include "readings/spread_window.h"

class QCloseEvent;

// The Celtic Cross reading: six cards in a cross, the second lying over the
// first, and four in a column, with the Identifier and the buttons between.
class CelticCross : public readings::SpreadWindow {
    Q_OBJECT

public:
    static constexpr int kPositions = deck::kCelticCrossPositions;

    CelticCross();

    // Position i of the spread: its card and its name, for i = 0 to 9.
    platform::PictureBox* Picture1(int index) const { return slotAt(index).picture; }
    QLabel* Label1(int index) const { return slotAt(index).name; }

    platform::PictureBox* CCSignPicture;
    QLabel* SignLabel2;

protected:
    void closeEvent(QCloseEvent* event) override;
};

namespace Module1 {

// Deals the ten cards, if the deal guard shared by the spread windows allows.
inline constexpr auto DealCelticCross = &readings::deal<CelticCross>;

// Leaves the Celtic Cross for the main menu.
inline constexpr auto CelticCrossToMenu = &readings::leaveForMenu<CelticCross>;

} // namespace Module1
