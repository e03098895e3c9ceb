// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/omvelis_form.h"

#include "cards/card_pictures.h"
#include "cards/image_list.h"
#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "platform/forms/colours.h"
#include "platform/forms/controls.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "platform/speech/spoken_text.h"
#include "readings/significateur.h"
#include "shell/exit_confirmation.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Background colour of the three card picture boxes, passed to addPictureBox when they are
// created.
constexpr std::uint32_t kPaleGreen = 0x00C0FFC0;

// The pictures the start-up window fetches when it becomes active, left to right.
constexpr int kShownImages[3] = {deck::kFoolImage, deck::kCardBackImage, 48};

// Text of the credit label, which openingWords reads back while the label is visible.
constexpr const char* kCredit =
    "The cards of the Veltrano deck were drawn for this program: the Major Arcana, the court "
    "cards and the pips of Wands, Cups, Swords and Stones are all its own illustrations.";

} // namespace

// Builds the window in its waiting state: the three cards show the back, and the credit and Enter
// stay hidden until Form_Activate reveals them. Rectangles are given as left, top, width, height
// in the form's own units.
OmvelisForm::OmvelisForm()
    : Form("OmvelisForm", platform::Frame::NoTitleBar, QSize(7110, 5460))
{
    using namespace platform;
    using cards::windowPicture;
    using cards::WindowPicture;
    setAccessibleName(QStringLiteral("Veltrano"));
    setWindowIcon(QIcon(windowPicture(WindowPicture::Icon)));
    setBackColor(this, kBlack);

    // Cards start 1200 apart and are 1130 wide, so each gap is 70; for example, 1000 + 1130 =
    // 2130, and the next card starts at 2200.
    const int lefts[3] = {1000, 2200, 3400};
    for (int i = 0; i < 3; ++i) {
        cards_[i] = addPictureBox(this, indexedName("Picture1", i), {lefts[i], 1440, 1130, 2000}, kPaleGreen);
        cards::showCard(cards_[i], deck::kCardBackImage);
    }
    OmvelisFormLabel1 = addLabel(this, "OmvelisFormLabel1", kCredit, {240, 4080, 6735, 1095},
                                 {kBlack, kYellow, {kTimes, 11.25, true}});
    OmvelisFormLabel1->hide();
    EnterButton = addButton(this, "EnterButton", "Enter", {5400, 2040, 1215, 855}, {kTimes, 15.75, true});
    EnterButton->hide();
    // The banner takes index 4 of the Picture1 names and index 3 is left unused, which is why
    // Picture1(int) maps 4 to banner_.
    banner_ = addPictureBox(this, indexedName("Picture1", 4), {600, 0, 6135, 1455}, kBlack);
    banner_->setPicture(windowPicture(WindowPicture::Banner));
    banner_->setAccessibleName(QStringLiteral("Veltrano"));
    // Placed near the bottom-right corner of the 7110 by 5460 client area.
    PanicButton = addPanicSquare(this, 6720, 5160);

    // Keyboard focus follows this order: cards first, then credit, Enter and banner, with the
    // panic square last.
    chainTabOrder({cards_[0], cards_[1], cards_[2], OmvelisFormLabel1, EnterButton, banner_, PanicButton});

    connect(EnterButton, &QPushButton::clicked, this, &OmvelisForm::EnterButton_Click);
}

platform::PictureBox* OmvelisForm::Picture1(int index) const
{
    if (index == 4)
        return banner_;
    return index >= 0 && index < 3 ? cards_[index] : nullptr;
}

void OmvelisForm::Form_Load()
{
    centre();
}

// Runs on every activation, so each return to this window turns the cards face up again and resets
// Module1::DealCount to zero.
void OmvelisForm::Form_Activate()
{
    for (int i = 0; i < 3; ++i)
        cards::showCard(cards_[i], kShownImages[i]);
    EnterButton->setVisible(true);
    OmvelisFormLabel1->setVisible(true);
    Module1::DealCount = 0;
}

QString OmvelisForm::openingWords() const
{
    // The credit line, shown by the activation just before.
    return OmvelisFormLabel1->isVisible() ? platform::sentences({OmvelisFormLabel1->text()}) : QString();
}

// Hides rather than closes, so this form stays in the registry, and the Significateur window
// fetched through platform::form takes over.
void OmvelisForm::EnterButton_Click()
{
    hide();
    platform::form<Significateur>().show();
}

// The start-up window's own wording for the exit question, taken from the shell's constants.
QString OmvelisForm::exitPrompt() const
{
    return QString::fromLatin1(shell::kExitPromptStartUp);
}
