// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the three spread windows have in common: the black cloth, the
// Identifier, the column of three buttons, the red square, the card slots,
// the way they load and the deal that fills them.

// The controls the windows are built of, the red square among them.
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/registry.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace readings {

// The two controls a deal fills for one position of a spread.
struct Slot {
    platform::PictureBox* picture;
    QLabel* name;
};

// The deal every spread window makes: only while the deal guard shared by the
// three spread windows is clear; then the spread's `positions` are drawn and
// shown (draw names and pictures), and the guard is raised. `slotAt` is asked
// only for a deal that happens, so a refused deal makes no window. True when
// it dealt.
bool dealSpread(std::int16_t positions, const std::function<Slot(int position)>& slotAt);

// Leaves a spread window for the main menu.
void backToMenu(QWidget* spreadWindow);

// The base of the One Card, Three Card and Celtic Cross windows. Each builds
// its own layout from the pieces below, in the order that sets what lies over
// what, and names what its three buttons do.
class SpreadWindow : public platform::Form {
    Q_OBJECT

public:
    // Centred, the deal guard cleared, the Identifier shown.
    void Form_Load() override;

    // The Identifier beside the spread, and the cards once dealt.
    QString openingWords() const override;
    // Says the cards just dealt.
    void sayTheDeal();

    // "Pick Your Cards", "Main Menu" and "Reading Report".
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    QLabel* SignLabel = nullptr; // the Identifier's name
    platform::PanicSquare* PanicButton = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    // The picture and the name of position `position`, from 0 up.
    Slot slotAt(int position) const { return slots_.at(static_cast<std::size_t>(position)); }

protected:
    // What the three buttons do in one spread: its own deal, its way back to
    // the main menu, its report.
    struct Actions {
        void (*deal)();
        void (*toMenu)();
        void (*showReport)();
    };

    // The black cloth, and the name screen readers give the window; room
    // for the slots of `positions` positions.
    SpreadWindow(const char* name, platform::Frame frame, QSize clientTwips, const QString& accessibleName,
                 int positions, Actions actions);

    // The height of a card's name, under its slot or beside it.
    static constexpr int kNameHeight = 375;

    // Picture1(3), Label2 and SignLabel in the top left corner, where the One
    // Card and Three Card windows have them.
    struct Identifier {
        platform::PictureBox* picture;
        QLabel* heading;
    };
    // Sets identifierHeading_.
    Identifier addIdentifier();
    // Command1, Command2 and Command3 stacked down from `top` at `left` twips,
    // each wired to its handler.
    void addButtons(int left, int top);
    // The picture of a position, Picture1(position): the card back until the
    // first deal.
    platform::PictureBox* addCardSlot(int position, int left, int top);
    // The name of a position under its picture, element `position` of the
    // control array `array`: its design text until the first deal.
    QLabel* addCardName(const char* array, int position, int left, int top);

    // Where the load shows the Identifier's picture: addIdentifier sets it,
    // or the window that places the Identifier its own way.
    platform::PictureBox* identifierPicture_ = nullptr;
    // The Identifier's heading, "Identifier": addIdentifier sets it, or the
    // window that places the Identifier its own way.
    QLabel* identifierHeading_ = nullptr;
    // What each position stands for, where the spread says so.
    std::span<const std::string_view> titles_;
    // By position; the add functions fill them, or the window that places
    // them its own way.
    std::vector<Slot> slots_;

private:
    platform::PictureBox* addCardBack(int element, int left, int top);
    // The cards in position order, as the window shows them.
    QString dealtWords() const;

    Actions actions_;
    bool dealt_ = false;
};

// The deal of the spread window `Spread` (its kPositions): the window is
// asked for, and so made, only for a deal that happens.
template <class Spread> void deal()
{
    if (dealSpread(Spread::kPositions,
                   [](int position) { return platform::form<Spread>().slotAt(position); }))
        platform::form<Spread>().sayTheDeal();
}

template <class Spread> void leaveForMenu()
{
    backToMenu(&platform::form<Spread>());
}

// Brings the report window `Report` to the front; one never opened before is
// made, and filled from the reading state, now.
template <class Report> void showReport()
{
    platform::showInFront(platform::form<Report>());
}

} // namespace readings
