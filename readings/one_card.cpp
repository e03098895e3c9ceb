// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings/one_card.h"

#include "platform/forms/controls.h"
#include "platform/forms/picture_box.h"
#include "reports/oc_rapport.h"

#include <QLabel>
#include <QPushButton>

// Builds the window in the order that sets what lies over what: the Identifier first, then
// position 0's picture and name, the red square, and the button column wired to the One Card deal,
// way back and report.
OneCard::OneCard()
    : SpreadWindow("OneCard", platform::Frame::NoTitleBar, QSize(5625, 3060),
                   QStringLiteral("One Card Reading"), kPositions,
                   {Module1::DealOneCard, Module1::OneCardToMenu, &readings::showReport<OCRapport>})
{
    using namespace platform;
    Label2 = addIdentifier().heading;
    platform::PictureBox* card = addCardSlot(0, 4080, 480);
    QLabel* cardName = addCardName("OneCardLabel", 0, 4080, 2520);
    PanicButton = addPanicSquare(this, 5280, 120);
    addButtons(1800, 600);

    // Command3 comes before Command1 here, so tabbing reaches the buttons from the bottom up.
    chainTabOrder(
        {identifierPicture_, card, Label2, PanicButton, SignLabel, cardName, Command3, Command2, Command1});
}

platform::PictureBox* OneCard::Picture1(int index) const
{
    // Index 3 is the Identifier, numbered as in the Three Card window, so 1, 2 and any other index
    // give nullptr.
    return index == 0 ? slotAt(0).picture : index == 3 ? identifierPicture_ : nullptr;
}

QLabel* OneCard::OneCardLabel(int index) const
{
    return index == 0 ? slotAt(0).name : nullptr;
}
