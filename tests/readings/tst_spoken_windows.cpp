// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows say to a screen reader: built from what they show, in the
// order a reader of the screen takes it in.
#include "support/celtic_fixture.h"
#include "support/reading_support.h"
#include "support/ui_support.h"

#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "deck/sign_catalogue.h"
#include "platform/forms/registry.h"
#include "platform/speech/announcer.h"
#include "readings/celtic_cross.h"
#include "readings/one_card.h"
#include "readings/significateur.h"
#include "readings/spoken.h"
#include "readings/three_cards.h"
#include "reports/cc_rapport.h"
#include "reports/oc_rapport.h"
#include "reports/tc_rapport.h"
#include "shell/about.h"
#include "shell/omvelis_form.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The text the window's announcer holds; it is empty when nothing has been spoken.
QString said(QWidget* window)
{
    return platform::Announcer::of(window).text();
}

QString text(std::string_view held)
{
    // The length is passed explicitly because a string_view need not end in a null.
    return QString::fromUtf8(held.data(), qsizetype(held.size()));
}

QString description(std::int16_t card)
{
    return text(deck::cardRow(card).description);
}

// The Identifier of these tests, The Tower, with its own description.
const QString kTower = "The Tower";
QString towerDescription()
{
    // The Identifier's own description from the sign catalogue, kept apart from the card-row
    // description returned by description().
    return text(deck::signDescription(16));
}

} // namespace

class TestSpokenWindows : public QObject {
    Q_OBJECT

private slots:
    void keywordWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("words");
        // Rules shown by these rows: each run of asterisks separates keywords, which are joined by
        // ", ". Underscores become spaces, and an underscore at a keyword's end is dropped. A line
        // with no asterisks stays as it is. Asterisks alone, or an empty line, give an empty
        // result.
        QTest::newRow("runs of asterisks and underscores")
            << "********SILENT_FORCE********INNOCENT***********ELEMENT_AIR*****"
            << "SILENT FORCE, INNOCENT, ELEMENT AIR";
        QTest::newRow("no closing run") << "*****OLD_IDEAS_TO_NEW_IDEAS****SPONTANAIETY"
                                        << "OLD IDEAS TO NEW IDEAS, SPONTANAIETY";
        QTest::newRow("a keyword of two words, brackets") << "***THOUGHT***ATTACHES EASILY*****SIGN_(LEO)***"
                                                          << "THOUGHT, ATTACHES EASILY, SIGN (LEO)";
        QTest::newRow("an underscore at a keyword's end") << "*****DESTRUCTIVE_ACTIVITES_****PRESSURE"
                                                          << "DESTRUCTIVE ACTIVITES, PRESSURE";
        QTest::newRow("no asterisks") << "PLAIN WORDS"
                                      << "PLAIN WORDS";
        QTest::newRow("asterisks alone") << "**********"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void keywordWords()
    {
        QFETCH(QString, line);
        QFETCH(QString, words);
        QCOMPARE(readings::keywordWords(line), words);
    }

    // The instructions on opening; after each step the card now shown, while
    // the screen keeps the keyword line as it is.
    void identifierWindow_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("words");
        QTest::newRow("Next Card")
            << "N"
            << "Magician. MASCULINE, SIMPLE, PHALLUS(CARD NO 1), STRONG WILL, ELEMENT AIR, "
               "ANALITIC, CREATIVITY, WARRIOR.";
        QTest::newRow("Back to the Fool") << "NB"
                                          << "Fool. SILENT FORCE, INNOCENT, ELEMENT AIR, INFANTILE, SELDOM "
                                             "TALKS, SEEKER, NATURAL, SURPRISING.";
        QTest::newRow("the last of several")
            << "NNN"
            << "Empress. NATURAL, REBIRTH, MOTHER, SEXUALITY, ELEMENT EARTH, "
               "SEXUAL DESIRE, ENERGY, CREATIVITY.";
    }
    void identifierWindow()
    {
        QFETCH(QString, steps);
        QFETCH(QString, words);
        uitest::freshProgram();
        Significateur& window = platform::form<Significateur>();
        window.show();
        // The opening words hold the instructions without their trailing newline. Nothing is
        // spoken on opening, so said() is still empty.
        QVERIFY(window.openingWords().startsWith("You must choose an Identifier among the cards"));
        QVERIFY(window.openingWords().endsWith("Have fun!"));
        QCOMPARE(said(&window), QString());
        for (const QChar step : steps)
            (step == 'N' ? window.ForwardCom : window.BackCom)->click();
        // After the steps, only the card now shown is spoken: its name, a period, then its
        // keywords joined by commas and ending in a period. "NNN" speaks only the Empress.
        QCOMPARE(said(&window), words);
        // The screen keeps the raw asterisk line while the spoken words are cleaned up.
        QVERIFY(window.Text1->toPlainText().startsWith("****"));
    }

    void dealtCards_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("words");
        // With no titles the names are spoken alone; otherwise each entry is "title: name.",
        // separated by a space.
        QTest::newRow("one card, no title") << QStringList() << QStringList{"The Tower"} << "The Tower.";
        QTest::newRow("titled positions")
            << QStringList{"Present Situation", "The Past", "The Future"}
            << QStringList{"Death", "Ace of Cups", "Star"}
            << "Present Situation: Death. The Past: Ace of Cups. The Future: Star.";
        QTest::newRow("a title that begins with its number")
            << QStringList{"1 - Main Reason", "2 -Offsetting Card"} << QStringList{"Death", "Aeon"}
            << "1 - Main Reason: Death. 2 -Offsetting Card: Aeon.";
    }
    void dealtCards()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, names);
        QFETCH(QString, words);
        QCOMPARE(readings::dealtCards(titles, names), words);
    }

    // The Identifier beside the spread when the window opens; after Pick
    // Your Cards the cards dealt, in position order, with their titles; the
    // cards as well when the window opens again.
    void spreadWindows_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("One Card") << "1" << QStringList();
        QTest::newRow("Three Card") << "3" << QStringList{"Present Situation", "The Past", "The Future"};
    }
    void spreadWindows()
    {
        QFETCH(QString, open);
        QFETCH(QStringList, titles);
        uitest::startAtMainMenu();
        QVERIFY(uitest::play(open));
        // currentSpread is cast to SpreadWindow to reach openingWords.
        auto* spread = static_cast<readings::SpreadWindow*>(uitest::currentSpread());
        QCOMPARE(spread->openingWords(), QString("Identifier: The Tower."));
        QVERIFY(uitest::play("p"));
        QString cards;
        // qMax makes One Card, which has no titles, still take its one card. Each entry ends in ".
        // ", and chop removes the last space, giving for instance "The Tower." or "Present
        // Situation: X. The Past: Y. The Future: Z.".
        for (qsizetype i = 0; i < qMax<qsizetype>(1, titles.size()); ++i) {
            const QString name = QString::fromStdString(Module1::CardNames[std::size_t(i)]);
            cards += (titles.isEmpty() ? name : titles[i] + ": " + name) + ". ";
        }
        cards.chop(1);
        QCOMPARE(said(spread), cards);
        // After a deal, the opening words give the Identifier and then the same card list.
        QCOMPARE(spread->openingWords(), "Identifier: The Tower. " + cards);
    }

    // A deal the guard refuses says nothing: nothing changed.
    void aRefusedDealSaysNothing()
    {
        uitest::startAtMainMenu();
        QVERIFY(uitest::play("1p"));
        auto* spread = uitest::currentSpread();
        // The spy counts said signals; the first deal makes exactly one announcement.
        QSignalSpy said(&platform::Announcer::of(spread), &platform::Announcer::said);
        QTRY_COMPARE(said.size(), 1);
        QVERIFY(uitest::play("p"));
        // The wait is four times the announcer's quiet interval, so a late announcement from the
        // refused deal would have been counted.
        QTest::qWait(platform::Announcer::kQuietMs * 4);
        QCOMPARE(said.size(), 1);
    }

    void celticCrossDeal()
    {
        uitest::startAtMainMenu();
        CelticCross& cross = platform::form<CelticCross>();
        cross.show();
        QCOMPARE(cross.openingWords(), QString("Identifier: The Tower."));
        cross.Command1->click();
        QString cards;
        // One entry per title in kCelticCrossTitles, pairing each title with the card name at the
        // same index.
        for (std::size_t i = 0; i < deck::kCelticCrossTitles.size(); ++i) {
            cards +=
                QString("%1: %2. ")
                    .arg(text(deck::kCelticCrossTitles[i]), QString::fromStdString(Module1::CardNames[i]));
        }
        cards.chop(1);
        // Guards the expected string itself: the first title is "1 - Main Reason" and the list
        // reaches "10 - Final Result".
        QVERIFY(cards.startsWith("1 - Main Reason: ") && cards.contains(". 10 - Final Result: "));
        QCOMPARE(said(&cross), cards);
    }

    // One Card: the Identifier's column, then the card's.
    void oneCardReport()
    {
        uitest::startAtMainMenu();
        // "1pr" opens One Card, picks the card, then opens its report.
        QVERIFY(uitest::play("1pr"));
        auto* report = platform::existingForm<OCRapport>();
        QVERIFY(report);
        const std::int16_t card = Module1::DrawnCards[0];
        const QString name = QString::fromStdString(Module1::CardNames[0]);
        // The Identifier comes first with its sign description, then the card with its card
        // description.
        QCOMPARE(report->openingWords(), "Identifier: " + kTower + ". " + towerDescription() +
                                             " One Card: " + name + ". " + description(card));
    }

    // Three Card: each position's title, card and description, left to
    // right, then the Identifier.
    void threeCardReport()
    {
        uitest::startAtMainMenu();
        QVERIFY(uitest::play("3pr"));
        auto* report = platform::existingForm<TCRapport>();
        QVERIFY(report);
        QString expected;
        const char* titles[] = {"Present Situation", "The Past", "The Future"};
        for (std::size_t i = 0; i < 3; ++i) {
            expected += QString("%1: %2. %3 ")
                            .arg(titles[i], QString::fromStdString(Module1::CardNames[i]),
                                 description(Module1::DrawnCards[i]));
        }
        // The Identifier comes last, after the three positions, each of which ends in a space.
        expected += "Identifier: " + kTower + ". " + towerDescription();
        QCOMPARE(report->openingWords(), expected);
    }

    // Celtic Cross: the highlighted position by its title (on screen only its
    // colour tells it), its card and description; the Identifier on opening.
    void celticCrossReport_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("title");
        // U past the tenth position wraps to 0, while D on the first stays at 0. Nine Us then a D
        // give 8.
        QTest::newRow("forwards") << "U" << 1 << "2 -Offsetting Card";
        QTest::newRow("forwards twice") << "UU" << 2 << "3 - Past Occurence";
        QTest::newRow("backwards on the first") << "D" << 0 << "1 - Main Reason";
        QTest::newRow("forwards past the tenth") << "UUUUUUUUUU" << 0 << "1 - Main Reason";
        QTest::newRow("back from the tenth") << "UUUUUUUUUD" << 8 << "9 - Expectations";
    }
    void celticCrossReport()
    {
        QFETCH(QString, steps);
        QFETCH(int, position);
        QFETCH(QString, title);
        uitest::freshProgram();
        // SignInfo is called after setting SignIndex so the Identifier data match card 16 without
        // going through the Significateur window.
        Module1::SignIndex = 16;
        Module1::SignInfo();
        // The cards are laid from kRenamedFirst, so each position's spoken card can be checked
        // against that table further down.
        uitest::layCelticCross(uitest::kRenamedFirst);
        platform::form<CelticCross>().show();
        platform::form<CelticCross>().Command3->click();
        CCRapport& report = *platform::existingForm<CCRapport>();

        // The Tower is the first card as well: its draw name and description.
        QCOMPARE(report.openingWords(),
                 "1 - Main Reason: The Tower. " + description(16) + " Identifier Card: " + kTower + ".");
        // After the arrows, the highlighted position is spoken: its title, the card's draw name
        // and its description.
        for (const QChar arrow : steps)
            (arrow == 'U' ? report.UpCom : report.DownCom)->click();
        const auto at = std::size_t(position);
        const std::int16_t card = uitest::kRenamedFirst[at];
        QCOMPARE(said(&report), title + ": " + text(deck::cardRow(card).drawName) + ". " + description(card));
    }

    // The start-up window's credit line and About's lines are labels of a
    // frame, which screen readers do not read by themselves.
    void startUpAndAbout()
    {
        uitest::freshProgram();
        OmvelisForm& start = platform::form<OmvelisForm>();
        start.show();
        // QTRY_COMPARE retries until the announcement has been made after showing.
        QTRY_COMPARE(said(&start),
                     QString("The cards of the Veltrano deck were drawn for this program: the "
                             "Major Arcana, the court cards and the pips of Wands, Cups, Swords "
                             "and Stones are all its own illustrations."));

        // About's opening words are read from the form without showing it.
        QCOMPARE(platform::form<About>().openingWords(),
                 QString("Veltrano Version 1.0. For Windows 95/98 and Windows NT. Made by the Veltrano team. "
                         "https://veltrano.example.org."));
    }
};

QTEST_MAIN(TestSpokenWindows)
#include "tst_spoken_windows.moc"
