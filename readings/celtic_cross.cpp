// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings/celtic_cross.h"

#include "cards/card_pictures.h"
#include "platform/forms/colours.h"
#include "platform/forms/controls.h"
#include "platform/forms/navigation.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "reports/cc_rapport.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace {

// Where position i puts its card and, apart from it, its name.
struct SlotPlace {
    int pictureLeft, pictureTop;
    int nameLeft, nameTop;
};

// The cross (0 in the centre, 1 across it, 2 below, 3 left, 4 above, 5 right)
// and the column from 6 at the top down to 9. The names of 0 to 5 make a
// small cross of their own beside the cards.
constexpr std::array<SlotPlace, CelticCross::kPositions> kSlots{{
    {1680, 2160, 5400, 600},
    {2400, 2160, 5400, 960},
    {2040, 4320, 5400, 1440},
    {360, 2160, 4080, 720},
    {2040, 0, 5400, 120},
    {3720, 2160, 6720, 720},
    {7920, 0, 9240, 720},
    {7920, 2040, 9240, 2880},
    {7920, 4080, 9240, 4800},
    {7920, 6120, 9240, 6960},
}};

constexpr int kNameWidth = 1215;

} // namespace

CelticCross::CelticCross()
    : SpreadWindow("CelticCross", platform::Frame::TitledNoMinimise, QSize(10680, 8160),
                   QStringLiteral("Celtic Cross Reading"), kPositions,
                   {Module1::DealCelticCross, Module1::CelticCrossToMenu, &readings::showReport<CCRapport>})
{
    using namespace platform;
    setWindowTitle(QString());

    // Labels first: a later sibling is drawn over an earlier one, and the
    // names, like all text on the black cloth, lie under the cards.
    for (int i = 0; i < kPositions; ++i) {
        const SlotPlace& place = kSlots[std::size_t(i)];
        slots_[std::size_t(i)].name = addLabel(this, indexedName("Label1", i), QStringLiteral("Label1"),
                                               {place.nameLeft, place.nameTop, kNameWidth, kNameHeight},
                                               {kBlack, kDarkRed, kDefaultFont});
    }
    SignLabel = addLabel(this, "SignLabel", QStringLiteral("SignLabel"), {4080, 5520, 1215, 375},
                         {kBlack, kRed, kDefaultFont});
    SignLabel2 = addLabel(this, "SignLabel2", QStringLiteral("Identifier"), {4080, 5160, 1215, 375},
                          {kBlack, kRed, kBoldItalicFont, Qt::AlignHCenter});

    // In position order, so that 1 lies over 0 and each lower card of the
    // column over the one above it.
    for (int i = 0; i < kPositions; ++i) {
        const SlotPlace& place = kSlots[std::size_t(i)];
        addCardSlot(i, place.pictureLeft, place.pictureTop);
    }
    CCSignPicture = addPictureBox(this, "CCSignPicture", {4080, 6000, cards::kSlotWidth, cards::kSlotHeight},
                                  kButtonFace);
    identifierPicture_ = CCSignPicture;
    identifierHeading_ = SignLabel2;
    titles_ = deck::kCelticCrossTitles;
    PanicButton = addPanicSquare(this, 10200, 7680);
    addButtons(5520, 6120);

    QList<QWidget*> order;
    for (int i = 0; i < kPositions; ++i)
        order += Label1(i);
    for (int i = 0; i < kPositions; ++i)
        order += Picture1(i);
    order += {PanicButton, CCSignPicture, SignLabel, SignLabel2, Command1, Command2, Command3};
    chainTabOrder(order);
}

void CelticCross::closeEvent(QCloseEvent* event)
{
    Form::closeEvent(event);
    // The main menu is hidden while a reading is open; closed through its
    // close box, this window would otherwise leave the user with none.
    if (event->isAccepted())
        platform::showMainMenu();
}
