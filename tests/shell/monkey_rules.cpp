// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey_rules.h"

#include "support/reading_support.h"

#include "cards/image_list.h"
#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "deck/sign_catalogue.h"
#include "platform/forms/colours.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "platform/forms/text.h"
#include "readings/celtic_cross.h"
#include "readings/one_card.h"
#include "readings/significateur.h"
#include "readings/three_cards.h"
#include "reports/cc_print_pages.h"
#include "reports/cc_rapport.h"
#include "reports/oc_rapport.h"
#include "reports/tc_rapport.h"
#include "shell/about.h"
#include "shell/exit_confirmation.h"
#include "shell/main_menu.h"
#include "shell/omvelis_form.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <set>

namespace monkey {
namespace {

// The windows of which exactly one is on screen at any time: the user always
// has one way on, and never two.
const QStringList kMainLine{"OmvelisForm", "Significateur", "MainMenu",
                            "OneCard",     "ThreeCards",    "CelticCross"};
// The three pages the Celtic Cross report prints, in the order it sends them to the printer.
// checkPrinting expects this list, cut short after the first failure, and checkWindows requires
// that none of these pages ever appears on screen.
const QStringList kPrintPages{"CCPrintAll", "CCPrintAll2", "CCPrintAll3"};

using platform::text;
using uitest::lastPositionOf;

// Closing a window without a caption through the window manager asks
// whether to end the program.
bool asksOnClose(const Action& action)
{
    // True only for the window manager's close request, never the close box, on a main-line window
    // other than CelticCross. For such an action checkQuestions demands exactly one exit question,
    // and checkNavigation demands that the windows and the reading state stay as they were.
    return action.kind == Kind::Close && action.target == kCloseRequest &&
           kMainLine.contains(action.window) && action.window != "CelticCross";
}

// Catalogue lookup for a drawn card number, used for its draw name, report name and description.
const deck::CardRow& row(std::int16_t card)
{
    return deck::cardRow(card);
}

// The three reading windows; their Command1 is Pick Your Cards, the only button that may deal.
bool isSpread(const QString& window)
{
    return window == "OneCard" || window == "ThreeCards" || window == "CelticCross";
}

// The Print message text the program must show for each failure kind. Printed gives an empty
// string, because no message is expected for a page that printed.
QString printMessage(platform::PrintResult result)
{
    switch (result) {
    case platform::PrintResult::NoPrinter:
        return QStringLiteral("The report could not be printed: no printer is available.");
    case platform::PrintResult::NoAnswer:
        return QStringLiteral("The report could not be printed: the printer does not answer.");
    case platform::PrintResult::Failed:
        return QStringLiteral("The report could not be printed.");
    case platform::PrintResult::Printed:
        break;
    }
    return {};
}

// What a box filled once shows: texts and pictures, by control.
QStringList contentsOf(QWidget* window)
{
    // Each text label, text box and picture box adds one "objectName=value" entry, and other
    // controls add nothing. Two calls on an unchanged window therefore give equal lists, while any
    // change to a text or an image number makes them differ.
    QStringList contents;
    // findChildren returns every descendant, not only direct children, so controls nested in
    // panels are included.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(control))
            contents << control->objectName() + '=' + label->text();
        else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
            contents << control->objectName() + '=' + box->toPlainText();
        else if (auto* picture = qobject_cast<platform::PictureBox*>(control))
            contents << control->objectName() + '=' + QString::number(picture->imageNumber());
    }
    return contents;
}

QColor filledWith(const QWidget* widget)
{
    // Gives the background colour only when the widget paints its own background. Otherwise it
    // gives an invalid QColor, which equals none of the palette colours, so checkCelticReport
    // counts that box as neither red nor white.
    return widget->autoFillBackground() ? widget->palette().color(widget->backgroundRole()) : QColor();
}

// What the Celtic Cross report's right part shows for position p, read from
// the reading state as it is now.
struct Shown {
    int image;
    QString name;
    QString text;
};

// Builds what the right part of the report should show for position p. An image outside 1 to
// kFoolImage, such as the 0 of an undealt position, gives the card back. A position whose drawn
// card is 0 gives an empty description, and its name comes from names as it stands.
Shown shownAt(const Reading& state, int p)
{
    // p must index the position arrays; checkCelticReport calls this only after checking that p is
    // in range.
    const auto at = std::size_t(p);
    const int image = state.images[at];
    const bool valid = image >= 1 && image <= deck::kFoolImage;
    // A position no deal has reached shows the card back and no description.
    return {valid ? image : deck::kCardBackImage, text(state.names[at]),
            state.drawn[at] == 0 ? QString() : text(row(state.drawn[at]).description)};
}

template <class T> QPointer<QWidget> instance()
{
    // A QPointer clears itself when its form is destroyed. A snapshot kept in before_ therefore
    // reads null once that window has been closed for good.
    return QPointer<QWidget>(platform::existingForm<T>());
}

bool newlyMade(const QPointer<QWidget>& before, const QPointer<QWidget>& now)
{
    // A window counts as new when one exists now and it is not the object held before. For
    // example, a close box destroys CCRapport and nulls the old pointer; the next Command3 then
    // gives a non-null pointer that differs from it.
    return now && now != before;
}

} // namespace

Reading Reading::now()
{
    using namespace Module1;
    // Gathers every Module1 reading global into one Reading, so that the checks can compare the
    // state before and after an action.
    Reading state;
    state.drawn = DrawnCards;
    state.names = CardNames;
    state.images = CardImages;
    state.lastPosition = LastPosition;
    state.dealCount = DealCount;
    state.signIndex = SignIndex;
    state.signImage = SignImage;
    state.signName = SignName;
    state.signKeywords = SignKeywords;
    state.signDescription = SignDescription;
    state.cardName = CardName;
    state.cardDescription = CardDescription;
    state.cardImage = CardImage;
    return state;
}

Snapshot Snapshot::now()
{
    // A snapshot holds three things: the object names of the visible top-level windows, the
    // pointers to the spread and report forms, and the report's highlighted position.
    Snapshot snapshot;
    snapshot.state = Reading::now();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            snapshot.visible << window->objectName();
    }
    // Sorting makes two lists of the same windows compare equal whatever order Qt lists them in.
    // checkNavigation relies on this when it compares visible lists.
    snapshot.visible.sort();
    snapshot.oneCard = instance<OneCard>();
    snapshot.threeCards = instance<ThreeCards>();
    snapshot.celticCross = instance<CelticCross>();
    snapshot.ocRapport = instance<OCRapport>();
    snapshot.tcRapport = instance<TCRapport>();
    snapshot.ccRapport = instance<CCRapport>();
    // highlighted is set only while a Celtic Cross report exists; otherwise it keeps its default.
    if (const CCRapport* report = platform::existingForm<CCRapport>())
        snapshot.highlighted = report->HighlightedPosition;
    return snapshot;
}

template <class Describe> void Rules::expect(bool ok, Describe&& describe)
{
    // Each call counts one check. The describe callable runs only on failure, so a message is
    // built only for a rule that broke.
    ++checks_;
    if (!ok)
        failures_ << describe();
}

void Rules::restarted()
{
    // Called after each program start. It takes the first snapshot and clears everything
    // remembered from an earlier run, so no check compares against a window, identifier or deal of
    // a previous program.
    before_ = Snapshot::now();
    right_ = {};
    filled_.clear();
    spreadShown_.clear();
    chosen_.reset();
    entered_ = false;
    // -1 means no deal yet, and checkReadingState skips its distinct-cards test until a deal sets
    // it.
    lastDealt_ = -1;
    // The program starts with the reading state at 0 and empty.
    const Reading& state = before_.state;
    expect(state.dealCount == 0 && state.lastPosition == 0 && state.signIndex == 0 && state.signName.empty(),
           [] { return QStringLiteral("the reading state is not at its start values after a start"); });
}

void Rules::after(const Action& action)
{
    // When the program has ended its windows are gone, so only the end rules apply and before_ is
    // left untouched.
    if (action.programEnded) {
        checkEnd(action);
        return;
    }
    // One snapshot serves every check. before_ still holds the state from before the action until
    // the last step, so each check compares before with after.
    const Snapshot now = Snapshot::now();
    checkQuestions(action);
    checkPrinting(action);
    // checkDeal must run before checkReadingState and checkSpreadWindows. It sets lastDealt_ and
    // dealtBy_ for this action, and those two checks read them.
    checkDeal(action, now);
    checkReadingState(now.state);
    checkIdentifier(action, now);
    checkWindows(action, now);
    checkNavigation(action, now);
    checkPictures();
    checkSpreadWindows();
    // A report or page that does not exist resets its memory, so the next instance of it is
    // checked as newly made.
    checkFilledOnce("OCRapport", now.ocRapport, now);
    checkFilledOnce("TCRapport", now.tcRapport, now);
    checkFilledOnce("CCPrintAll", platform::existingForm<CCPrintAll>(), now);
    checkFilledOnce("CCPrintAll2", platform::existingForm<CCPrintAll2>(), now);
    checkFilledOnce("CCPrintAll3", platform::existingForm<CCPrintAll3>(), now);
    checkCelticReport(action, now);
    // The state after this action becomes the state before the next one.
    before_ = now;
}

// The program ends only through Exit or a Yes to the exit question, and then
// every window goes.
void Rules::checkEnd(const Action& action)
{
    // True if any question of the action was answered Yes.
    const bool yes = std::any_of(action.questions.begin(), action.questions.end(),
                                 [](const Question& question) { return question.yes; });
    // SortirCmd is the Exit button; apart from it, only a Yes may end the program.
    expect(action.pressed == "SortirCmd" || yes,
           [] { return QStringLiteral("the program ended without Exit or a Yes to the exit question"); });
    // Lists every top-level window still visible, to name them in the failure message.
    QStringList left;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            left << window->objectName();
    }
    expect(left.isEmpty(), [&] { return "windows left on screen after the end: " + left.join(", "); });
}

// The program asks only its own questions, each where it belongs, worded and
// buttoned as it should be.
void Rules::checkQuestions(const Action& action)
{
    // Counts questions by title, so the totals can be checked after the loop against what the
    // action should have asked.
    int exits = 0, chooses = 0, prints = 0;
    // Only the last page is examined. Printing stops at the first failure, so a failed page is
    // always the last one.
    const bool failedPage =
        !action.pages.empty() && action.pages.back().result != platform::PrintResult::Printed;
    for (const Question& question : action.questions) {
        const QString seen = question.title + ": " + question.text;
        if (question.title == "Exit???") {
            ++exits;
            const QString prompt =
                action.window == "OmvelisForm" ? shell::kExitPromptStartUp : shell::kExitPrompt;
            expect(action.pressed == "PanicButton" || asksOnClose(action),
                   [&] { return "exit question without the red square or a close request: " + seen; });
            expect(question.text == prompt, [&] { return "exit question worded \"" + question.text + '"'; });
            expect(question.buttons == QStringList{"Yes", "No", "Cancel"} && question.defaultButton == "Yes",
                   [&] { return "exit question buttons " + question.buttons.join('/'); });
            // A Yes would have ended the program and taken the programEnded path instead. A Yes
            // recorded here means the program kept running.
            expect(!question.yes,
                   [] { return QStringLiteral("Yes to the exit question left the program running"); });
        } else if (question.title == "Choose") {
            ++chooses;
            // The Choose question belongs only to Choose pressed before any card was browsed, that
            // is, while signName was still empty.
            expect(question.text == "You must choose an Identifier." &&
                       question.buttons == QStringList{"OK", "Cancel"},
                   [&] { return "choose question " + seen + " with " + question.buttons.join('/'); });
            expect(action.pressed == "ChooseCom" && before_.state.signName.empty(),
                   [&] { return "choose question without Choose before any card: " + seen; });
        } else if (question.title == "Print") {
            ++prints;
            // A Print message needs a failed last page, and its text must match that page's
            // failure kind.
            expect(failedPage && question.text == printMessage(action.pages.back().result),
                   [&] { return "print message without a matching failure: " + seen; });
            expect(question.buttons == QStringList{"OK"},
                   [&] { return "print message buttons " + question.buttons.join('/'); });
        } else {
            // Any other title fails outright.
            expect(false, [&] { return "a question the program never asks: " + seen; });
        }
    }
    // An action that should ask the exit question must ask it exactly once, not zero or two times.
    if (action.pressed == "PanicButton" || asksOnClose(action))
        expect(exits == 1, [&] { return QString("%1 asked %2 times").arg(action.describe()).arg(exits); });
    if (action.pressed == "ChooseCom" && before_.state.signName.empty())
        expect(chooses == 1, [&] { return QString("Choose before any card asked %1 times").arg(chooses); });
    // Exactly one Print message for a failed print, and none when every page printed.
    expect(prints == (failedPage ? 1 : 0), [&] {
        return QString("%1 print messages for %2 failed pages").arg(prints).arg(failedPage ? 1 : 0);
    });
}

// A report prints itself as one page, the Celtic Cross report its three
// pages in order; each page the window's own size; the first failure stops
// the rest.
void Rules::checkPrinting(const Action& action)
{
    // The print button is Command1 on the One and Three Card reports and PrintCommand1 on the
    // Celtic Cross report. A print from any other action fails the next check.
    const bool reportPrint =
        (action.pressed == "Command1" && (action.window == "OCRapport" || action.window == "TCRapport")) ||
        (action.pressed == "PrintCommand1" && action.window == "CCRapport");
    // Pages reach the printer exactly when a report's print button was pressed.
    expect(reportPrint == !action.pages.empty(),
           [&] { return QString("%1 pages printed by %2").arg(action.pages.size()).arg(action.describe()); });
    if (action.pages.empty())
        return;
    const QStringList wanted = action.window == "CCRapport" ? kPrintPages : QStringList{action.window};
    QStringList printed;
    // failedAt equal to the page count means no page failed.
    std::size_t failedAt = action.pages.size();
    for (std::size_t i = 0; i < action.pages.size(); ++i) {
        const Page& page = action.pages[i];
        printed << page.window;
        // Only the first failure is recorded.
        if (page.result != platform::PrintResult::Printed && failedAt == action.pages.size())
            failedAt = i;
        QWidget* window = nullptr;
        // Hidden top-level widgets are searched too, since print pages are never shown. When names
        // repeat, the last match wins.
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (candidate->objectName() == page.window)
                window = candidate;
        }
        // Inches assume 96 pixels to the inch; for example, a 960 x 720 window gives 10 x 7.5 in.
        // Inches must match exactly, while pixels may differ by one in each direction.
        const QSizeF inches = window ? QSizeF(window->width() / 96.0, window->height() / 96.0) : QSizeF();
        const QSize pixels = window ? window->size() : QSize(); // what the page records
        expect(window && page.inches == inches && qAbs(page.pixels.width() - pixels.width()) <= 1 &&
                   qAbs(page.pixels.height() - pixels.height()) <= 1,
               [&] {
                   return QString("page %1 is %2 x %3 in")
                       .arg(page.window)
                       .arg(page.inches.width())
                       .arg(page.inches.height());
               });
    }
    // A failure at index i expects the first i + 1 pages, including the failed one; otherwise
    // every wanted page. For example, CCRapport failing on its second page expects CCPrintAll and
    // CCPrintAll2 only.
    const qsizetype expected = failedAt < action.pages.size() ? qsizetype(failedAt) + 1 : wanted.size();
    expect(printed == wanted.mid(0, expected), [&] {
        return "printed " + printed.join(", ") + ", expected " + wanted.mid(0, expected).join(", ");
    });
}

// The reading state stays within its bounds: each position holds nothing or
// a card with its own draw name and image; the latest deal's cards differ.
void Rules::checkReadingState(const Reading& state)
{
    // The deal guard takes only the values 0 (down) and 1 (up).
    expect(state.dealCount == 0 || state.dealCount == 1,
           [&] { return QString("DealCount is %1").arg(state.dealCount); });
    // LastPosition is the last index of a one-card, three-card or ten-card spread, or 0 at start.
    expect(state.lastPosition == 0 || state.lastPosition == 2 || state.lastPosition == 9,
           [&] { return QString("LastPosition is %1").arg(state.lastPosition); });
    expect(state.signIndex >= 0 && state.signIndex <= 21,
           [&] { return QString("SignIndex is %1").arg(state.signIndex); });
    for (std::size_t i = 0; i < state.drawn.size(); ++i) {
        const std::int16_t card = state.drawn[i];
        // A position is either fully empty (card 0, no name, image 0) or fully drawn. A drawn
        // position at index 9 or below holds a card from 1 to 77, named by that card's draw name
        // and with the card number as its image. For example, card 12 at position 4 needs names[4]
        // to be row 12's drawName and images[4] to be 12.
        const bool empty = card == 0 && state.names[i].empty() && state.images[i] == 0;
        const bool drawn = card >= 1 && card <= 77 && i <= 9 &&
                           text(state.names[i]) == text(row(card).drawName) && state.images[i] == card;
        expect(empty || drawn, [&] {
            return QString("position %1 holds card %2 \"%3\" image %4")
                .arg(i)
                .arg(card)
                .arg(text(state.names[i]))
                .arg(state.images[i]);
        });
    }
    if (lastDealt_ >= 0) {
        // A set of positions 0 to lastDealt_ holds distinct, non-zero cards exactly when its size
        // equals the count and it has no 0. For example, a last deal of 2 with cards {5, 5, 30}
        // gives size 2, not 3.
        std::set<std::int16_t> cards(state.drawn.begin(), state.drawn.begin() + lastDealt_ + 1);
        expect(int(cards.size()) == lastDealt_ + 1 && !cards.count(0),
               [&] { return QString("the cards of positions 0 to %1 are not distinct").arg(lastDealt_); });
    }
    // The last card lookup leaves one catalogue row behind, whole.
    if (state.cardImage != 0) {
        // The image kFoolImage reads catalogue row 0; any other image reads the row of the same
        // number.
        const std::int16_t card = state.cardImage == deck::kFoolImage ? 0 : state.cardImage;
        expect(state.cardImage >= 1 && state.cardImage <= deck::kFoolImage &&
                   text(state.cardName) == text(row(card).reportName) &&
                   text(state.cardDescription) == text(row(card).description),
               [&] {
                   return QString("the card lookup left image %1 with \"%2\"")
                       .arg(state.cardImage)
                       .arg(text(state.cardName));
               });
    }
}

// Cards are drawn only by Pick Your Cards, only while the deal guard is down,
// into positions 0 to the spread's last; the guard is lowered only when a
// spread window is made or the start-up window becomes active.
void Rules::checkDeal(const Action& action, const Snapshot& now)
{
    const Reading& was = before_.state;
    const Reading& is = now.state;
    const bool changed = was.drawn != is.drawn || was.names != is.names || was.images != is.images;
    // A deal is any change to the position arrays, or the guard going up from 0 to 1 even if the
    // cards happen to be the same.
    const bool dealt = changed || (was.dealCount == 0 && is.dealCount == 1);
    const bool pick = action.pressed == "Command1" && isSpread(action.window);
    // Read later in the same call by checkSpreadWindows, which lets only the window that dealt
    // change what it shows.
    dealtBy_ = dealt ? action.window : QString();
    if (dealt) {
        ++deals_;
        const int last = is.lastPosition;
        // A deal needs Pick Your Cards on a spread window with the guard going from down to up,
        // and it must set LastPosition to that window's last position.
        expect(pick && was.dealCount == 0 && is.dealCount == 1 && last == lastPositionOf(action.window), [&] {
            return QString("a deal by %1 with DealCount %2 -> %3, LastPosition %4")
                .arg(action.describe())
                .arg(was.dealCount)
                .arg(is.dealCount)
                .arg(last);
        });
        // Positions past the spread's last one must be left exactly as they were.
        for (std::size_t i = std::size_t(last) + 1; i < is.drawn.size(); ++i) {
            expect(is.drawn[i] == was.drawn[i] && is.names[i] == was.names[i] &&
                       is.images[i] == was.images[i],
                   [&] { return QString("a deal to position %1 changed position %2").arg(last).arg(i); });
        }
        // A card the previous draw left at position k is not drawn before k.
        for (int i = 0; i <= last; ++i) {
            // A card the previous draw left at a later position k must not reappear at an earlier
            // position i. For example, with card 40 at position 3 before, the new deal may not put
            // 40 at positions 0, 1 or 2.
            for (int k = i + 1; k <= last; ++k) {
                expect(is.drawn[std::size_t(i)] != was.drawn[std::size_t(k)], [&] {
                    return QString("card %1 drawn at position %2 though the last draw left it at %3")
                        .arg(is.drawn[std::size_t(i)])
                        .arg(i)
                        .arg(k);
                });
            }
        }
        // Set before checkReadingState runs in this same call, so the distinct-cards test already
        // covers this deal.
        lastDealt_ = last;
        // The window that dealt shows the new cards.
        QWidget* window = action.window == "OneCard"      ? now.oneCard.data()
                          : action.window == "ThreeCards" ? now.threeCards.data()
                                                          : now.celticCross.data();
        if (window) {
            for (int i = 0; i <= last; ++i) {
                // Slots are named Picture1(i); name labels are OneCardLabel(i) on the one-card
                // window and Label1(i) on the others.
                const auto* slot = window->findChild<platform::PictureBox*>(QString("Picture1(%1)").arg(i));
                const auto* name = window->findChild<QLabel*>(
                    QString(action.window == "OneCard" ? "OneCardLabel(%1)" : "Label1(%1)").arg(i));
                expect(slot && name && slot->imageNumber() == is.images[std::size_t(i)] &&
                           name->text() == text(is.names[std::size_t(i)]),
                       [&] {
                           return QString("%1 does not show the card dealt at position %2")
                               .arg(action.window)
                               .arg(i);
                       });
            }
        }
    } else if (pick) {
        // Pick Your Cards may leave the cards alone only when the guard was already up.
        expect(was.dealCount >= 1,
               [&] { return "Pick Your Cards dealt nothing with the guard down: " + action.describe(); });
    }

    // A new spread window must lower the guard.
    const bool spreadMade = newlyMade(before_.oneCard, now.oneCard) ||
                            newlyMade(before_.threeCards, now.threeCards) ||
                            newlyMade(before_.celticCross, now.celticCross);
    if (spreadMade)
        expect(is.dealCount == 0,
               [&] { return QString("a new spread window left DealCount at %1").arg(is.dealCount); });
    // The guard may drop only when a spread window is made or the start-up window is on screen.
    if (was.dealCount != 0 && is.dealCount == 0)
        expect(spreadMade || now.visible.contains("OmvelisForm"),
               [&] { return "DealCount cleared by " + action.describe(); });
    // A newly made Three Card report sets LastPosition to 2.
    const bool reportMade = newlyMade(before_.tcRapport, now.tcRapport);
    if (reportMade)
        expect(is.lastPosition == 2, [&] {
            return QString("a new Three Card report left LastPosition at %1").arg(is.lastPosition);
        });
    // Otherwise LastPosition may change only through a deal or a new Three Card report.
    if (was.lastPosition != is.lastPosition)
        expect(dealt || reportMade, [&] { return "LastPosition changed by " + action.describe(); });
}

// The Identifier is browsed in its own window and, once chosen, never changes.
void Rules::checkIdentifier(const Action& action, const Snapshot& now)
{
    const Reading& is = now.state;
    // The first time the main menu appears it must have come from Choose with a card shown. That
    // moment fixes the Identifier for the rest of the run.
    if (!chosen_ && now.visible.contains("MainMenu")) {
        expect(action.pressed == "ChooseCom" && !is.signName.empty(),
               [&] { return "the main menu came before an Identifier was chosen: " + action.describe(); });
        chosen_ = Identifier{is.signIndex, is.signImage, is.signName, is.signKeywords, is.signDescription};
    }
    // Once chosen, all five Identifier fields stay as recorded, and the browsing rules below no
    // longer apply.
    if (chosen_) {
        expect(is.signIndex == chosen_->index && is.signImage == chosen_->image &&
                   is.signName == chosen_->name && is.signKeywords == chosen_->keywords &&
                   is.signDescription == chosen_->description,
               [&] {
                   return QString("the Identifier changed from %1 \"%2\" to %3 \"%4\" after Choose")
                       .arg(chosen_->index)
                       .arg(text(chosen_->name))
                       .arg(is.signIndex)
                       .arg(text(is.signName));
               });
        return;
    }
    const Reading& was = before_.state;
    const bool stepped =
        action.window == "Significateur" && (action.pressed == "ForwardCom" || action.pressed == "BackCom");
    if (stepped) {
        // Forward adds one and Back subtracts one, and anything outside 0 to 21 becomes 0. For
        // example, 21 forward gives 22, which becomes 0; 0 back gives -1, which also becomes 0.
        int wanted = was.signIndex + (action.pressed == "ForwardCom" ? 1 : -1);
        if (wanted > 21 || wanted < 0)
            wanted = 0;
        expect(is.signIndex == wanted, [&] {
            return QString("%1 on card %2 showed card %3")
                .arg(action.pressed)
                .arg(was.signIndex)
                .arg(is.signIndex);
        });
    } else {
        // No other action may change the browsed index.
        expect(is.signIndex == was.signIndex, [&] { return "SignIndex changed by " + action.describe(); });
    }
    const Significateur* window = platform::existingForm<Significateur>();
    // With no card browsed yet, the Identifier window shows the card back and an empty name.
    if (is.signName.empty()) {
        if (window)
            expect(window->SignPic->imageNumber() == deck::kCardBackImage &&
                       window->SignNameLabel->text().isEmpty(),
                   [] { return QStringLiteral("the Identifier window shows a card before any step"); });
        return;
    }
    // checkReadingState has already kept signIndex within 0 to 21, so it can index the catalogue.
    const deck::SignRow& sign = deck::signCatalogue()[std::size_t(is.signIndex)];
    expect(text(is.signName) == text(sign.name) && is.signImage == sign.image &&
               text(is.signKeywords) == text(sign.keywords) &&
               text(is.signDescription) == text(deck::signDescription(is.signIndex)),
           [&] { return QString("the Identifier lookup does not match card %1").arg(is.signIndex); });
    // The window, if it exists, must show the browsed card's picture, name and keywords.
    if (window)
        expect(window->SignPic->imageNumber() == is.signImage &&
                   window->SignNameLabel->text() == text(is.signName) &&
                   window->Text1->toPlainText() == text(is.signKeywords),
               [&] { return QString("the Identifier window does not show card %1").arg(is.signIndex); });
}

// Every window on screen is the one instance of its class; exactly one of the
// windows on the way from start to the readings is on screen; the print pages
// never are; there is no way back to the start.
void Rules::checkWindows(const Action& action, const Snapshot& now)
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        names << window->objectName();
        const auto* form = qobject_cast<platform::Form*>(window);
        // findForm, searched by the window's dynamic type, must return this very object. A second
        // instance of a class, or a window that is not a Form, fails.
        expect(form && platform::findForm(typeid(*form)) == form, [&] {
            return "a window on screen that is not the one instance of its class: " + window->objectName();
        });
        // Every question must be answered and closed within its action.
        expect(!qobject_cast<QMessageBox*>(window),
               [&] { return "a question still open after " + action.describe(); });
    }
    // removeDuplicates returns how many names it removed, so any count other than 0 means a window
    // is shown twice.
    expect(names.removeDuplicates() == 0,
           [&] { return "a window twice on screen: " + now.visible.join(", "); });
    // Exactly one of the main-line windows may be visible.
    int mainLine = 0;
    for (const QString& name : kMainLine)
        mainLine += now.visible.contains(name) ? 1 : 0;
    expect(mainLine == 1, [&] { return "windows on the main line: " + now.visible.join(", "); });
    for (const QString& page : kPrintPages)
        expect(!now.visible.contains(page), [&] { return page + " is on screen"; });

    // Latches on the first sight of the Identifier window; from then on the start-up window may
    // never return.
    if (!entered_ && now.visible.contains("Significateur"))
        entered_ = true;
    if (entered_)
        expect(!now.visible.contains("OmvelisForm"),
               [] { return QStringLiteral("the start-up window came back"); });
    // After the Identifier is chosen, its window may never return.
    if (chosen_)
        expect(!now.visible.contains("Significateur"),
               [] { return QStringLiteral("the Identifier window came back"); });
}

// What the navigation table promises for each button, and for the close box.
void Rules::checkNavigation(const Action& action, const Snapshot& now)
{
    // One table row per button: the window it is pressed in, and the windows that must then be on
    // screen and off screen.
    struct Move {
        const char* window;
        const char* button;
        QStringList shown;
        QStringList hidden;
    };
    // Windows not named in a row are not checked by it. Main Menu from ThreeCards must also put
    // TCRapport away.
    static const std::vector<Move> kMoves{
        {"OmvelisForm", "EnterButton", {"Significateur"}, {"OmvelisForm"}},
        {"MainMenu", "Lecture1Cmd", {"OneCard"}, {"MainMenu"}},
        {"MainMenu", "Lecture3Cmd", {"ThreeCards"}, {"MainMenu"}},
        {"MainMenu", "CC_Cmd", {"CelticCross"}, {"MainMenu"}},
        {"OneCard", "Command2", {"MainMenu"}, {"OneCard"}},
        {"ThreeCards", "Command2", {"MainMenu"}, {"ThreeCards", "TCRapport"}},
        {"CelticCross", "Command2", {"MainMenu"}, {"CelticCross"}},
        {"OneCard", "Command3", {"OneCard", "OCRapport"}, {}},
        {"ThreeCards", "Command3", {"ThreeCards", "TCRapport"}, {}},
        {"CelticCross", "Command3", {"CelticCross", "CCRapport"}, {}},
        {"About", "Command1", {}, {"About"}},
    };
    // Every row matching the pressed button and window is checked.
    for (const Move& move : kMoves) {
        if (action.window != move.window || action.pressed != move.button)
            continue;
        for (const QString& name : move.shown)
            expect(now.visible.contains(name),
                   [&] { return action.describe() + " left " + name + " off screen"; });
        for (const QString& name : move.hidden)
            expect(!now.visible.contains(name),
                   [&] { return action.describe() + " left " + name + " on screen"; });
    }
    // Main Menu of the Three Card window makes its report if need be, hidden.
    if (action.pressed == "Command2" && action.window == "ThreeCards")
        expect(bool(now.tcRapport),
               [] { return QStringLiteral("Main Menu of the Three Card window made no report"); });
    // Choose with a browsed card goes on to the main menu; without one, the Identifier window
    // stays on screen.
    if (action.window == "Significateur" && action.pressed == "ChooseCom") {
        const bool card = !before_.state.signName.empty();
        expect(now.visible.contains(card ? "MainMenu" : "Significateur") &&
                   !now.visible.contains(card ? "Significateur" : "MainMenu"),
               [&] { return "Choose left on screen: " + now.visible.join(", "); });
    }
    // The red square, or closing a window without a caption, with any answer
    // but Yes changes nothing.
    if (action.pressed == "PanicButton" || asksOnClose(action)) {
        // The sorted visible lists must be equal before and after the action.
        expect(now.visible == before_.visible,
               [&] { return "the red square changed the windows: " + now.visible.join(", "); });
        const Reading& was = before_.state;
        const Reading& is = now.state;
        // Of the reading state, only the drawn cards, the guard, LastPosition and signIndex are
        // compared.
        expect(was.drawn == is.drawn && was.dealCount == is.dealCount &&
                   was.lastPosition == is.lastPosition && was.signIndex == is.signIndex,
               [] { return QStringLiteral("the red square changed the reading state"); });
    }
    // A close request on the About window does what its OK does.
    if (action.kind == Kind::Close && action.target == kCloseRequest && action.window == "About")
        expect(!now.visible.contains("About") && platform::existingForm<About>(),
               [] { return QStringLiteral("a close request did not put About away"); });
    // A close box must always take its window off screen.
    if (action.kind == Kind::Close && action.target == kCloseBox) {
        expect(!now.visible.contains(action.window),
               [&] { return action.window + " still on screen after its close box"; });
        // A closed window is gone: the next request makes a new one.
        const QPointer<QWidget>* kept = action.window == "OCRapport"     ? &now.ocRapport
                                        : action.window == "TCRapport"   ? &now.tcRapport
                                        : action.window == "CCRapport"   ? &now.ccRapport
                                        : action.window == "CelticCross" ? &now.celticCross
                                                                         : nullptr;
        // The three reports and the Celtic Cross window must also be destroyed. For other windows,
        // being off screen is enough.
        if (kept)
            expect(kept->isNull(), [&] { return action.window + " survived its close box"; });
    }
}

// A picture box never goes blank: it shows a picture, and a card box the
// picture of its image number, the card back for anything else.
void Rules::checkPictures()
{
    // Only visible windows are scanned, and within them only visible picture boxes.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (const platform::PictureBox* box : window->findChildren<platform::PictureBox*>()) {
            // A picture box that holds other controls is a panel.
            if (!box->isVisible() || !box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
                continue;
            // Image 0 needs only some picture to be shown; any other number must be a valid image.
            const int image = box->imageNumber();
            const auto where = [&] { return window->objectName() + '.' + box->objectName(); };
            expect(!box->shownPicture().isNull(), [&] { return where() + " shows no picture"; });
            // Equal cache keys mean the box holds the image list's own picture for that number,
            // not merely one that looks alike.
            if (image != 0)
                expect(image >= 1 && image <= deck::kCardBackImage &&
                           box->shownPicture().cacheKey() == cards::imageList().image(image).cacheKey(),
                       [&] { return where() + QString(" does not show image %1").arg(image); });
        }
    }
}

// A spread window shows the card back and "Label1" in every slot until it
// deals, then distinct cards each named by its draw name, beside the
// Identifier; hidden or shown, it keeps them.
void Rules::checkSpreadWindows()
{
    // One entry per existing spread window: its number of positions, its name-label pattern, and
    // the controls showing the Identifier.
    struct Spread {
        QWidget* window;
        QString name;
        int positions;
        const char* label;
        platform::PictureBox* identifier;
        QLabel* identifierName;
    };
    std::vector<Spread> spreads;
    // The one-card and three-card windows show the Identifier in Picture1(3); the Celtic Cross
    // window uses its own picture box.
    if (auto* one = platform::existingForm<OneCard>())
        spreads.push_back({one, "OneCard", 1, "OneCardLabel(%1)", one->Picture1(3), one->SignLabel});
    if (auto* three = platform::existingForm<ThreeCards>())
        spreads.push_back({three, "ThreeCards", 3, "Label1(%1)", three->Picture1(3), three->SignLabel});
    if (auto* cross = platform::existingForm<CelticCross>())
        spreads.push_back({cross, "CelticCross", 10, "Label1(%1)", cross->CCSignPicture, cross->SignLabel});
    for (const Spread& spread : spreads) {
        int dealt = 0;
        std::set<int> cards;
        for (int i = 0; i < spread.positions; ++i) {
            const auto* slot =
                spread.window->findChild<platform::PictureBox*>(QString("Picture1(%1)").arg(i));
            const auto* name = spread.window->findChild<QLabel*>(QString(spread.label).arg(i));
            // A missing slot or label counts as one failure, and that position is skipped.
            if (!slot || !name) {
                expect(false, [&] { return QString("%1 has no slot %2").arg(spread.name).arg(i); });
                continue;
            }
            const int image = slot->imageNumber();
            // An undealt slot shows the card back labelled "Label1".
            if (image == deck::kCardBackImage) {
                expect(name->text() == "Label1", [&] {
                    return QString("%1 slot %2: card back named \"%3\"")
                        .arg(spread.name)
                        .arg(i)
                        .arg(name->text());
                });
                continue;
            }
            ++dealt;
            cards.insert(image);
            // A dealt slot shows a card from 1 to 77, labelled with that card's draw name.
            expect(image >= 1 && image <= 77 && name->text() == text(row(std::int16_t(image)).drawName), [&] {
                return QString("%1 slot %2: image %3 named \"%4\"")
                    .arg(spread.name)
                    .arg(i)
                    .arg(image)
                    .arg(name->text());
            });
        }
        // All or nothing: either no slot is dealt, or every slot is dealt with distinct images.
        // For example, a three-card window showing two cards fails.
        expect(dealt == 0 || (dealt == spread.positions && int(cards.size()) == dealt), [&] {
            return QString("%1 shows %2 distinct cards in %3 slots")
                .arg(spread.name)
                .arg(cards.size())
                .arg(spread.positions);
        });
        // What it shows changes only when it deals; a new window starts with
        // the card back in every slot.
        Filled& memory = spreadShown_[spread.name];
        const QStringList contents = contentsOf(spread.window);
        // spreadShown_ remembers each spread by name. A remembered object may change what it shows
        // only in the action where it dealt. An object not seen before must show no cards.
        if (memory.window == spread.window)
            expect(contents == memory.contents || dealtBy_ == spread.name,
                   [&] { return spread.name + " changed what it shows without a deal"; });
        else
            expect(dealt == 0, [&] { return "a new " + spread.name + " shows cards"; });
        // Remembers this window and its contents for the next action.
        memory = {spread.window, contents};
        // Once chosen, the Identifier must show in every spread window.
        if (chosen_)
            expect(spread.identifier->imageNumber() == chosen_->image &&
                       spread.identifierName->text() == text(chosen_->name),
                   [&] { return spread.name + " does not show the Identifier"; });
    }
}

// Reports and print pages are filled once, from the reading state of the
// moment they are made, and then keep what they show.
void Rules::checkFilledOnce(const QString& name, QWidget* window, const Snapshot& now)
{
    // filled_ is keyed by name, and a missing window resets its entry.
    Filled& memory = filled_[name];
    if (!window) {
        memory = {};
        return;
    }
    const QStringList contents = contentsOf(window);
    // The same object as before must show exactly what it showed then.
    if (memory.window == window) {
        expect(contents == memory.contents, [&] { return name + " changed what it shows"; });
        return;
    }
    // On first sight the window is remembered and checked against the current state. Since the
    // checks run after every action, that is the state of the moment the window was made.
    memory = {window, contents};
    const Reading& state = now.state;
    // Description of the card drawn at position p.
    const auto description = [&](int p) { return text(row(state.drawn[std::size_t(p)]).description); };
    if (auto* one = qobject_cast<OCRapport*>(window)) {
        expect(one->Label2->text() == text(state.names[0]) &&
                   one->SignLabel->text() == text(state.signName) && one->OCLabel->text() == description(0) &&
                   one->SignDescriptionLabel->text() == text(state.signDescription),
               [] { return QStringLiteral("the One Card report was not filled from the reading state"); });
    } else if (auto* three = qobject_cast<TCRapport*>(window)) {
        for (int p = 0; p < 3; ++p)
            expect(three->CardNameLabel(p)->text() == text(state.names[std::size_t(p)]) &&
                       three->DescriptionLabel(p)->text() == description(p),
                   [&] {
                       return QString(
                                  "the Three Card report's column %1 was not filled from the reading state")
                           .arg(p);
                   });
        expect(three->SignLabel->text() == text(state.signName) &&
                   three->SignDescriptionLabel->text() == text(state.signDescription),
               [] { return QStringLiteral("the Three Card report does not show the Identifier"); });
    } else if (auto* page = qobject_cast<CardPage*>(window)) {
        // CCPrintAll's slots read positions from 0, any other card page from 5; for example, slot
        // 2 of CCPrintAll2 reads position 7.
        const int first = name == "CCPrintAll" ? 0 : 5;
        for (int slot = 0; slot < CardPage::kSlots; ++slot) {
            const deck::CardRow& card = row(state.drawn[std::size_t(first + slot)]);
            expect(page->Label1[std::size_t(slot)]->text() == text(card.reportName) &&
                       page->Text1[std::size_t(slot)]->toPlainText() == text(card.description),
                   [&] {
                       return QString("%1 slot %2 does not show position %3")
                           .arg(name)
                           .arg(slot)
                           .arg(first + slot);
                   });
        }
    } else if (auto* identifier = qobject_cast<CCPrintAll3*>(window)) {
        // The Identifier page must show the Identifier's name, picture and description from the
        // reading state.
        expect(identifier->SignLabel->text() == text(state.signName) &&
                   identifier->CCSignPicture->imageNumber() == state.signImage &&
                   identifier->Text1->toPlainText() == text(state.signDescription),
               [] { return QStringLiteral("the Identifier page does not show the Identifier"); });
    }
}

// The Celtic Cross report: one red number box and one white title, both of
// the highlighted position; the arrows step it; the right part changes only
// when it steps, and then shows the reading state of that moment.
void Rules::checkCelticReport(const Action& action, const Snapshot& now)
{
    auto* report = platform::existingForm<CCRapport>();
    // With no report, the remembered right part is cleared, so the next report is treated as newly
    // made.
    if (!report) {
        right_ = {};
        return;
    }
    const int p = report->HighlightedPosition;
    // The function returns when p is out of range, since p indexes the boxes, titles and positions
    // below.
    expect(p >= 0 && p < CCRapport::kPositions, [&] { return QString("HighlightedPosition is %1").arg(p); });
    if (p < 0 || p >= CCRapport::kPositions)
        return;

    const QColor red = platform::toColor(platform::kRed);
    const QColor white = platform::toColor(platform::kWhite);
    const QColor grey = platform::toColor(platform::kGrey);
    const QColor face = platform::toColor(platform::kButtonFace);
    int reds = 0, whites = 0;
    for (int i = 0; i < CCRapport::kPositions; ++i) {
        const QColor box = filledWith(report->numberBox(i));
        const QColor title = filledWith(report->title(i));
        reds += box == red ? 1 : 0;
        whites += title == white ? 1 : 0;
        // The highlighted position's number box is red and every other box is white. Its title is
        // white and every other title is grey or button face.
        expect(box == (i == p ? red : white), [&] {
            return QString("number box %1 is %2 with position %3 highlighted")
                .arg(i + 1)
                .arg(box.name())
                .arg(p + 1);
        });
        expect(i == p ? title == white : (title == grey || title == face), [&] {
            return QString("title %1 is %2 with position %3 highlighted")
                .arg(i + 1)
                .arg(title.name())
                .arg(p + 1);
        });
    }
    // Exactly one red box and one white title overall.
    expect(reds == 1 && whites == 1,
           [&] { return QString("%1 red number boxes and %2 white titles").arg(reds).arg(whites); });
    if (chosen_)
        expect(report->SignLabel->text() == text(chosen_->name) &&
                   report->Picture1->imageNumber() == chosen_->image,
               [] { return QStringLiteral("the Celtic Cross report does not show the Identifier"); });

    const Shown shown{report->Picture2->imageNumber(), report->CardNameLabel->text(),
                      report->Text1->toPlainText()};
    // A report object other than the remembered one counts as new and must highlight the first
    // position.
    const bool made = right_.window != report;
    const bool stepped =
        action.window == "CCRapport" && (action.pressed == "UpCom" || action.pressed == "DownCom");
    if (made) {
        expect(p == 0,
               [&] { return QString("a new Celtic Cross report highlights position %1").arg(p + 1); });
    } else if (stepped) {
        const int was = before_.highlighted;
        // Up adds one and Down subtracts one, and anything outside 0 to 9 becomes 0. For example,
        // highlighted index 9 going Up gives 10, which becomes 0; index 0 going Down gives -1,
        // which becomes 0.
        int wanted = action.pressed == "UpCom" ? was + 1 : was - 1;
        if (wanted > 9 || wanted < 0)
            wanted = 0;
        expect(p == wanted, [&] {
            return QString("%1 from position %2 went to %3").arg(action.pressed).arg(was + 1).arg(p + 1);
        });
    } else {
        expect(p == before_.highlighted, [&] { return "the highlight moved by " + action.describe(); });
    }
    // After the report is made or stepped, the right part must match the reading state at p as it
    // is now. At any other time it must keep what it showed.
    if (made || stepped) {
        const Shown wanted = shownAt(now.state, p);
        expect(shown.image == wanted.image && shown.name == wanted.name && shown.text == wanted.text, [&] {
            return QString("the report shows image %1 \"%2\" at position %3, the reading holds %4 \"%5\"")
                .arg(shown.image)
                .arg(shown.name)
                .arg(p + 1)
                .arg(wanted.image)
                .arg(wanted.name);
        });
    } else {
        expect(shown.image == right_.image && shown.name == right_.name && shown.text == right_.text,
               [&] { return "the report's right part changed without a step: " + action.describe(); });
    }
    // Remembers the report and its right part for the next action.
    right_ = {report, shown.image, shown.name, shown.text};
}

} // namespace monkey
