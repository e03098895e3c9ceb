// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings/spread_window.h"

#include "cards/card_pictures.h"
#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "platform/forms/colours.h"
#include "platform/forms/controls.h"
#include "platform/forms/navigation.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text.h"
#include "platform/speech/announcer.h"
#include "platform/speech/spoken_text.h"
#include "readings/spoken.h"

#include <QLabel>
#include <QPushButton>

namespace readings {
namespace {

// The buttons of the column, one below the other.
constexpr int kButtonWidth = 2055;
constexpr int kButtonHeight = 615;
// The step is 15 twips less than a button's height, so each button overlaps the one below it
// slightly.
constexpr int kButtonStep = 600;

const platform::LabelStyle kRedOnBlack{platform::kBlack, platform::kRed, platform::kDefaultFont};

} // namespace

// One call does the whole deal: it checks the shared guard, draws cards for positions 0 to
// positions - 1, fills each slot from the drawn names and images, then raises the guard.
bool dealSpread(std::int16_t positions, const std::function<Slot(int position)>& slotAt)
{
    using namespace Module1;
    // Once a deal has been made, Pick Your Cards does nothing until a Form_Load clears DealCount
    // again.
    if (DealCount >= 1)
        return false;
    // LastPosition is shared state; a Celtic Cross with 10 positions stores 9, and Three Cards
    // stores 2.
    LastPosition = static_cast<std::int16_t>(positions - 1);
    const std::int16_t last = LastPosition;
    DrawCards(last);
    // Reads CardNames and CardImages by index, so DrawCards must have filled every position up to
    // LastPosition.
    for (int i = 0; i <= LastPosition; ++i) {
        const Slot slot = slotAt(i);
        const auto at = static_cast<std::size_t>(i);
        slot.name->setText(QString::fromStdString(CardNames[at]));
        cards::showCard(slot.picture, CardImages[at]);
    }
    // The guard is raised only after every slot is shown.
    ++DealCount;
    return true;
}

void backToMenu(QWidget* spreadWindow)
{
    spreadWindow->hide();
    platform::showMainMenu();
}

SpreadWindow::SpreadWindow(const char* name, platform::Frame frame, QSize clientTwips,
                           const QString& accessibleName, int positions, Actions actions)
    : Form(name, frame, clientTwips)
    , slots_(static_cast<std::size_t>(positions))
    , actions_(actions)
{
    setAccessibleName(accessibleName);
    platform::setBackColor(this, platform::kBlack);
}

void SpreadWindow::Form_Load()
{
    centre();
    // Clearing the guard on every load lets a reopened window deal afresh.
    Module1::DealCount = 0;
    // identifierPicture_ must have been set by the derived constructor before the first load.
    cards::showCard(identifierPicture_, Module1::SignImage);
    SignLabel->setText(QString::fromStdString(Module1::SignName));
}

QString SpreadWindow::openingWords() const
{
    // Until sayTheDeal runs, only the Identifier's entry is said; after it, the cards follow.
    return platform::sentences(
        {platform::entry(identifierHeading_->text(), SignLabel->text()), dealt_ ? dealtWords() : QString()});
}

void SpreadWindow::sayTheDeal()
{
    // dealt_ is never cleared, so every later call to openingWords includes the cards.
    dealt_ = true;
    platform::say(this, dealtWords());
}

QString SpreadWindow::dealtWords() const
{
    QStringList titles;
    // titles_ is empty for a spread that sets none, such as One Card, and the cards are then said
    // by name only.
    for (const std::string_view title : titles_)
        titles << platform::text(title);
    QStringList names;
    for (const Slot& slot : slots_)
        names << slot.name->text();
    return dealtCards(titles, names);
}

void SpreadWindow::Command1_Click()
{
    actions_.deal();
}

void SpreadWindow::Command2_Click()
{
    actions_.toMenu();
}

void SpreadWindow::Command3_Click()
{
    actions_.showReport();
}

SpreadWindow::Identifier SpreadWindow::addIdentifier()
{
    using namespace platform;
    // The Identifier's picture is element 3 of Picture1, where the One Card and Three Card windows
    // look for it.
    identifierPicture_ = addCardBack(3, 360, 480);
    QLabel* heading = addLabel(this, "Label2", "Identifier", {360, 120, 1215, 375},
                               {kBlack, kRed, kBoldItalicFont, Qt::AlignHCenter});
    identifierHeading_ = heading;
    // Plain text, so a card name shows exactly as stored and is never read as markup.
    SignLabel = addLabel(this, "SignLabel", QString(), {360, 2520, 2655, kNameHeight}, kRedOnBlack);
    SignLabel->setTextFormat(Qt::PlainText);
    return {identifierPicture_, heading};
}

void SpreadWindow::addButtons(int left, int top)
{
    const auto add = [&](const char* name, const char* text, int row) {
        // Rows 0, 1 and 2 sit at top, top + 600 and top + 1200.
        return platform::addButton(this, name, text,
                                   {left, top + row * kButtonStep, kButtonWidth, kButtonHeight},
                                   platform::kBoldFont);
    };
    Command1 = add("Command1", "Pick Your Cards", 0);
    Command2 = add("Command2", "Main Menu", 1);
    Command3 = add("Command3", "Reading Report", 2);
    connect(Command1, &QPushButton::clicked, this, &SpreadWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SpreadWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SpreadWindow::Command3_Click);
}

platform::PictureBox* SpreadWindow::addCardSlot(int position, int left, int top)
{
    // Stores the picture in its slot and returns the same pointer; at() throws for a position
    // beyond the size given to the constructor.
    return slots_.at(static_cast<std::size_t>(position)).picture = addCardBack(position, left, top);
}

QLabel* SpreadWindow::addCardName(const char* array, int position, int left, int top)
{
    // The label shows the text "Label1" until a deal replaces it with the card's name.
    QLabel* label = platform::addLabel(this, platform::indexedName(array, position), "Label1",
                                       {left, top, cards::kSlotWidth, kNameHeight}, kRedOnBlack);
    label->setTextFormat(Qt::PlainText);
    return slots_.at(static_cast<std::size_t>(position)).name = label;
}

// Picture1(element), the Identifier's as well as the positions'.
platform::PictureBox* SpreadWindow::addCardBack(int element, int left, int top)
{
    auto* box = platform::addPictureBox(this, platform::indexedName("Picture1", element),
                                        {left, top, cards::kSlotWidth, cards::kSlotHeight},
                                        platform::kWindowBackground);
    platform::setForeColor(box, platform::kWindowText);
    // Every new picture, the Identifier's included, starts with the card back.
    cards::showCard(box, deck::kCardBackImage);
    return box;
}

} // namespace readings
