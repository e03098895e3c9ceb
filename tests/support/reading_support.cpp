// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/reading_support.h"

#include "support/ui_support.h"

#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "deck/random_source.h"
#include "deck/spreads.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "platform/forms/text.h"
#include "readings/one_card.h"
#include "readings/three_cards.h"
#include "shell/main_menu.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <map>

namespace uitest {
namespace {

// Holds the spread window that play() opened last. As a QPointer it reads null once that window is
// deleted, and clickOn then refuses it instead of clicking a dead widget.
QPointer<QWidget>& lastSpread()
{
    static QPointer<QWidget> spread;
    return spread;
}

// Clicks a button found by object name among the window's children. It returns false with a
// warning when the window is null or hidden, or has no such button, so play() stops at the first
// step that could not happen.
bool clickOn(QWidget* window, const char* control)
{
    if (!window || !window->isVisible()) {
        qWarning("a click on %s of a window that is not shown", control);
        return false;
    }
    auto* button = window->findChild<QAbstractButton*>(control);
    if (!button) {
        qWarning("%s has no %s", qPrintable(window->objectName()), control);
        return false;
    }
    button->click();
    return true;
}

// Copies a whole fixed-size reading-state array into a QList, so DealState can compare and print
// it.
template <class T> QList<T> entries(const std::array<T, Module1::kStateEntries>& array)
{
    return QList<T>(array.begin(), array.end());
}

} // namespace

// Sets the sign index first, because SignInfo derives the Identifier's name and description from
// it.
void chooseTheTower()
{
    Module1::SignIndex = 16;
    Module1::SignInfo();
}

// The order matters here. freshProgram resets the reading state, so the Identifier is chosen after
// it. The random source then gets a fixed seed and a timer returning 1, 2, 3 on successive calls,
// so each run draws the same cards. Clearing the stored spread keeps 'p', 'm' and 'r' from
// reaching a window of an earlier case.
void startAtMainMenu()
{
    freshProgram();
    lastSpread().clear();
    chooseTheTower();
    deck::RandomSource& random = deck::drawRandomSource();
    random.setState(20240611);
    random.setTimer([tick = std::uint64_t(1)]() mutable { return tick++; });
    platform::form<MainMenu>().show();
}

// Runs the letters in order and returns false at the first one whose click fails. An unknown
// letter warns and leaves clicked false, so it also ends the run. An empty string returns true.
bool play(const QString& steps)
{
    MainMenu& menu = platform::form<MainMenu>();
    for (const QChar step : steps) {
        bool clicked = false;
        switch (step.toLatin1()) {
        case '1':
            clicked = clickOn(&menu, "Lecture1Cmd");
            // Recorded after the click, so the next 'p', 'm' or 'r' steps act on this window.
            lastSpread() = platform::existingForm<OneCard>();
            break;
        case '3':
            clicked = clickOn(&menu, "Lecture3Cmd");
            lastSpread() = platform::existingForm<ThreeCards>();
            break;
        case 'p':
            clicked = clickOn(lastSpread(), "Command1");
            break;
        case 'm':
            clicked = clickOn(lastSpread(), "Command2");
            break;
        case 'r':
            clicked = clickOn(lastSpread(), "Command3");
            break;
        default:
            qWarning("no step '%c'", step.toLatin1());
        }
        if (!clicked)
            return false;
    }
    return true;
}

// A spread window and its report share one position count, so "ThreeCards" and "TCRapport" give
// the same answer. Names not in the table warn and give -1.
int lastPositionOf(const QString& window)
{
    static const std::map<QString, int> kPositions{
        {"OneCard", deck::kOneCardPositions},         {"OCRapport", deck::kOneCardPositions},
        {"ThreeCards", deck::kThreeCardPositions},    {"TCRapport", deck::kThreeCardPositions},
        {"CelticCross", deck::kCelticCrossPositions}, {"CCRapport", deck::kCelticCrossPositions},
    };
    const auto found = kPositions.find(window);
    if (found == kPositions.end()) {
        qWarning("%s deals no spread", qPrintable(window));
        return -1;
    }
    return found->second - 1;
}

QWidget* currentSpread()
{
    return lastSpread();
}

// Reads each slot through its indexed object names, Picture1(i) and OneCardLabel(i) or Label1(i).
// A OneCard window has one slot and any other has three. Every child looked up must exist, since
// its pointer is used without a check.
Slots slotsOf(QWidget* spread)
{
    const bool oneCard = spread->objectName() == "OneCard";
    const QString nameLabel = oneCard ? QStringLiteral("OneCardLabel(%1)") : QStringLiteral("Label1(%1)");
    Slots shown;
    for (int i = 0; i < (oneCard ? 1 : 3); ++i) {
        const auto* picture = spread->findChild<platform::PictureBox*>(QStringLiteral("Picture1(%1)").arg(i));
        const auto* name = spread->findChild<QLabel*>(nameLabel.arg(i));
        shown.images << picture->imageNumber();
        shown.accessibleNames << picture->accessibleName();
        shown.names << name->text();
    }
    return shown;
}

// Snapshots the Module1 reading state into lists, so that two snapshots can be compared with ==.
DealState dealState()
{
    using namespace Module1;
    QStringList names;
    for (const std::string& name : CardNames)
        names << QString::fromStdString(name);
    return {entries(DrawnCards), names, entries(CardImages), LastPosition, DealCount};
}

// Takes names from CardNames and descriptions from the catalogue row of each drawn card, for
// positions 0 through last inclusive. The Identifier's pair goes last, in the same order
// reportShows reads it. A last of -1 yields only the Identifier.
ReportText expectedReport(int last)
{
    ReportText expected;
    for (int i = 0; i <= last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        expected.names << QString::fromStdString(Module1::CardNames[at]);
        expected.descriptions << platform::text(deck::cardRow(Module1::DrawnCards[at]).description);
    }
    expected.names << QString::fromStdString(Module1::SignName);
    expected.descriptions << QString::fromStdString(Module1::SignDescription);
    return expected;
}

// Reads labels in the order expectedReport builds them: one card pair for OCRapport, three indexed
// pairs for any other report, then the sign pair.
ReportText reportShows(QWidget* report)
{
    const auto label = [report](const QString& name) { return report->findChild<QLabel*>(name)->text(); };
    ReportText shown;
    if (report->objectName() == "OCRapport") {
        shown.names << label("Label2");
        shown.descriptions << label("OCLabel");
    } else {
        for (int i = 0; i < 3; ++i) {
            shown.names << label(QStringLiteral("CardNameLabel(%1)").arg(i));
            shown.descriptions << label(QStringLiteral("DescriptionLabel(%1)").arg(i));
        }
    }
    shown.names << label("SignLabel");
    shown.descriptions << label("SignDescriptionLabel");
    return shown;
}

// Joins images, names and accessible names with " | ", so images 3 and 7 start as "3 7 | ".
// QTest::toString returns a new array that QCOMPARE frees.
char* toString(const Slots& shown)
{
    QStringList images;
    for (int image : shown.images)
        images << QString::number(image);
    return QTest::toString(images.join(' ') + " | " + shown.names.join(" / ") + " | " +
                           shown.accessibleNames.join(" / "));
}

// Prints only the first ten drawn cards, then the last position and the deal count, so state must
// hold at least ten cards.
char* toString(const DealState& state)
{
    QStringList cards;
    for (int i = 0; i < 10; ++i)
        cards << QString::number(state.drawnCards[i]);
    return QTest::toString(QStringLiteral("cards %1, last %2, deals %3")
                               .arg(cards.join(' '))
                               .arg(state.lastPosition)
                               .arg(state.dealCount));
}

char* toString(const ReportText& text)
{
    return QTest::toString(text.names.join(" / ") + " | " + text.descriptions.join(" / "));
}

} // namespace uitest
