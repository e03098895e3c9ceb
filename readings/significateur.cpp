// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings/significateur.h"

#include "cards/card_pictures.h"
#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "platform/forms/colours.h"
#include "platform/forms/controls.h"
#include "platform/forms/message_box.h"
#include "platform/forms/navigation.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "platform/speech/announcer.h"
#include "platform/speech/spoken_text.h"
#include "readings/spoken.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr const char* kInstructions =
    "You must choose an Identifier among the cards of the Major Arcana before continuing with your "
    "reading. Your Identifier represents you during the reading and should contribute much to the "
    "expected results. To choose a card click on the \"Next Card\" button to view the cards with a "
    "short explanation. Click on the large button to choose your card. Have fun!\n";

// Browsing runs over indexes 0 to 21, the 22 cards of the Major Arcana.
constexpr std::int16_t kLastMajorArcana = 21;

} // namespace

Significateur::Significateur()
    : Form("Significateur", platform::Frame::NoTitleBar, QSize(6600, 5280))
{
    using namespace platform;
    setAccessibleName(QStringLiteral("Choose the Identifier"));
    setBackColor(this, kBlack);

    const FontSpec small{kTimes, 8.25, true};
    const FontSpec large{kTimes, 12, true};

    // The card back stays in view until Next Card or Back shows a real card.
    SignPic = addPictureBox(this, "SignPic", {840, 120, cards::kSlotWidth, cards::kSlotHeight}, kButtonFace);
    cards::showCard(SignPic, deck::kCardBackImage);
    BackCom = addButton(this, "BackCom", "Back", {2160, 480, 975, 615}, small);
    ForwardCom = addButton(this, "ForwardCom", "Next Card", {2160, 1200, 975, 615}, small);
    Text1 = addTextBox(this, "Text1", kInstructions, {240, 2760, 6135, 2175}, kBlack, kWhite, large);
    ChooseCom = addButton(this, "ChooseCom", "Click here to choose the Identifier on the left.......",
                          {3480, 600, 2895, 1095}, large);
    SignNameLabel = addLabel(this, "SignNameLabel", QString(), {0, 2280, 2895, 375},
                             {kBlack, kWhite, large, Qt::AlignHCenter});
    PanicButton = addPanicSquare(this, 6360, 5040);

    // Tabbing runs from the picture through the buttons and text down to the red square last.
    chainTabOrder({SignPic, BackCom, ForwardCom, Text1, ChooseCom, SignNameLabel, PanicButton});

    connect(ForwardCom, &QPushButton::clicked, this, &Significateur::ForwardCom_Click);
    connect(BackCom, &QPushButton::clicked, this, &Significateur::BackCom_Click);
    connect(ChooseCom, &QPushButton::clicked, this, &Significateur::ChooseCom_Click);
}

void Significateur::Form_Load()
{
    centre();
    // Each load starts the browse again from the first card.
    Module1::SignIndex = 0;
}

void Significateur::browseMajorArcana(int step)
{
    using Module1::SignIndex;
    // Any step past either end lands on 0. From 21, +1 gives 22 and so 0. From 0, -1 gives -1 and
    // so also 0, so Back on the first card stays there rather than wrapping to 21.
    SignIndex = static_cast<std::int16_t>(SignIndex + step);
    if (SignIndex > kLastMajorArcana || SignIndex < 0)
        SignIndex = 0;
    // SignInfo looks up the card at SignIndex, and the image, name and keywords shown below are
    // read only after it.
    Module1::SignInfo();
    cards::showCard(SignPic, Module1::SignImage);
    SignNameLabel->setText(QString::fromStdString(Module1::SignName));
    Text1->setPlainText(QString::fromStdString(Module1::SignKeywords));
    // ChooseCom accepts a choice only once this is set.
    cardShown_ = true;
    // Built from the text the controls now hold, so speech says exactly what the screen shows.
    platform::say(this, readings::identifierStep(SignNameLabel->text(), Text1->toPlainText()));
}

QString Significateur::openingWords() const
{
    // The instructions, which the user would otherwise reach only by tabbing into them.
    return platform::sentences({Text1->toPlainText()});
}

void Significateur::ForwardCom_Click()
{
    browseMajorArcana(+1);
}

void Significateur::BackCom_Click()
{
    browseMajorArcana(-1);
}

void Significateur::ChooseCom_Click()
{
    // If neither Next Card nor Back has been pressed, only the card back is in view. The choice is
    // then refused with a message, and the window stays whichever button is pressed.
    if (!cardShown_) {
        platform::messageBox(QStringLiteral("You must choose an Identifier."), platform::Buttons::OkCancel,
                             QStringLiteral("Choose"));
        return;
    }
    // The Identifier chosen is whatever SignIndex now holds; the menu is shown only after this
    // window is hidden.
    hide();
    platform::showMainMenu();
}
