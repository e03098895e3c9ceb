// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings/three_cards.h"

#include "platform/forms/controls.h"
#include "platform/forms/picture_box.h"
#include "reports/tc_rapport.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The row of slots under the Identifier, by position.
constexpr int kSlotLefts[ThreeCards::kPositions] = {360, 1680, 3000};
constexpr int kSlotTop = 3000;
constexpr int kNameTop = 5160;

// Main Menu. Hiding the report makes it first if it was never opened: it is
// then filled from the reading state of this moment and kept for later.
void putReportAwayForMenu()
{
    platform::form<TCRapport>().hide();
    Module1::ThreeCardsToMenu();
}

} // namespace

ThreeCards::ThreeCards()
    : SpreadWindow("ThreeCards", platform::Frame::NoTitleBar, QSize(4860, 5730),
                   QStringLiteral("Three Card Reading"), kPositions,
                   {Module1::DealThreeCards, &putReportAwayForMenu, &readings::showReport<TCRapport>})
{
    using namespace platform;
    for (int i = 0; i < kPositions; ++i) {
        addCardSlot(i, kSlotLefts[i], kSlotTop);
        addCardName("Label1", i, kSlotLefts[i], kNameTop);
    }
    Label2 = addIdentifier().heading;
    titles_ = deck::kThreeCardTitles;
    PanicButton = addPanicSquare(this, 4440, 5280);
    addButtons(2040, 600);

    chainTabOrder({Picture1(0), Picture1(1), Picture1(2), Label1(0), Label1(1), Label1(2), Picture1(3),
                   SignLabel, PanicButton, Label2, Command3, Command2, Command1});
}
