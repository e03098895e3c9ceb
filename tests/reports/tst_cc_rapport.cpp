// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/celtic_fixture.h"
#include "support/reading_support.h"
#include "support/ui_support.h"

#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "deck/random_source.h"
#include "platform/forms/colours.h"
#include "platform/forms/geometry.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "platform/forms/text.h"
#include "readings/celtic_cross.h"
#include "reports/cc_rapport.h"
#include "shell/main_menu.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

using platform::backColor;

// "U" presses the up arrow, "D" the down arrow.
void step(CCRapport& report, const QString& steps)
{
    // Each character is one click, taken in order. Any character other than 'U' presses the down
    // arrow, and an empty string clicks nothing, so the report stays as it opened.
    for (const QChar arrow : steps)
        (arrow == 'U' ? report.UpCom : report.DownCom)->click();
}

// The right part shows position p as the reading state holds it now.
void verifyShows(const CCRapport& report, int p)
{
    // The expected picture and name are read from Module1's arrays at index p, so the check
    // follows whatever deal is current rather than a fixed list. p must be a valid index into
    // those arrays.
    const auto at = std::size_t(p);
    QCOMPARE(int(report.HighlightedPosition), p);
    QCOMPARE(report.Picture2->imageNumber(), int(Module1::CardImages[at]));
    QCOMPARE(report.CardNameLabel->text(), QString::fromStdString(Module1::CardNames[at]));
    // The description is looked up in the catalogue through the drawn card's number, while the
    // name and picture come from the reading state's own arrays.
    QCOMPARE(report.Text1->toPlainText(), platform::text(deck::cardRow(Module1::DrawnCards[at]).description));
}

} // namespace

// Every test starts from a fresh program with The Tower chosen as Identifier. That is why the
// later checks expect SignLabel to read The Tower and Picture1 to show image 16.
class TestCCRapport : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        uitest::freshProgram();
        uitest::chooseTheTower();
    }

    // The diagram is the cross and a column read from the bottom up; each
    // place carries its number and its title.
    void diagramAndTitles_data()
    {
        QTest::addColumn<int>("position");
        // There is one row per position. Rows are tagged 1 to 10 for reading, while the column
        // holds the zero-based index that numberBox and title take.
        for (int i = 0; i < 10; ++i)
            QTest::addRow("%d", i + 1) << i;
    }

    // Where each box and title stands is the layout table's; here, that the
    // report reaches them by position.
    void diagramAndTitles()
    {
        QFETCH(int, position);
        CCRapport& report = uitest::openCelticReport();
        // Object names are one-based: position 0 is Label1 and Rep1, and position 9 is Label10 and
        // Rep10.
        const QString number = QString::number(position + 1);
        QLabel* numberBox = report.SSPanel1->findChild<QLabel*>("Label" + number);
        QLabel* titleLabel = report.SSPanel1->findChild<QLabel*>("Rep" + number);
        // Comparing pointers proves that the accessors return the very children found by name
        // inside SSPanel1.
        QCOMPARE(numberBox, report.numberBox(position));
        QCOMPARE(titleLabel, report.title(position));
    }

    void panelAndRightPart()
    {
        CCRapport& report = uitest::openCelticReport();
        QCOMPARE(report.windowTitle(), QString("Report on Celtic Cross Reading"));
        QCOMPARE(report.size(), QSize(614, 429));
        // Box 2 lies across the middle of box 1 and is drawn over it.
        QCOMPARE(report.SSPanel1->childAt(report.numberBox(0)->geometry().center()), report.numberBox(1));
        QVERIFY(report.Text1->isReadOnly());
    }

    void arrowsSayWhereTheyGo_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("says");
        QTest::newRow("UpCom") << true << "Next position";
        QTest::newRow("DownCom") << false << "Previous position";
    }

    void arrowsSayWhereTheyGo()
    {
        QFETCH(bool, up);
        QFETCH(QString, says);
        CCRapport& report = uitest::openCelticReport();
        QPushButton* arrow = up ? report.UpCom : report.DownCom;
        // The arrows carry an icon and no caption, so the accessible name and tooltip are the only
        // words saying which way each one steps.
        QVERIFY(arrow->text().isEmpty());
        QVERIFY(!arrow->icon().isNull());
        QCOMPARE(arrow->accessibleName(), says);
        QCOMPARE(arrow->toolTip(), says);
    }

    // Boxes: R red, W white. Titles: W white, G grey, F the button face they
    // were designed with. Only the two positions of a step are recoloured.
    void stepping_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("titles");
        // Just opened, position 0 is highlighted. Its title is white and every other title still
        // has the button face it was designed with, since no step has touched them yet.
        QTest::newRow("just opened") << "" << 0 << "RWWWWWWWWW"
                                     << "WFFFFFFFFF";
        QTest::newRow("one forwards") << "U" << 1 << "WRWWWWWWWW"
                                      << "GWFFFFFFFF";
        // UUD steps 0 to 1, 1 to 2, then 2 to 1. Each step greys the title it leaves and whitens
        // the one it reaches, so titles 0 and 2 end grey and title 1 white.
        QTest::newRow("forwards and back") << "UUD" << 1 << "WRWWWWWWWW"
                                           << "GWGFFFFFFF";
        // Down on position 0 stays at 0, yet title 1 still turns grey, as the other position of
        // that step.
        QTest::newRow("back on the first stays") << "D" << 0 << "RWWWWWWWWW"
                                                 << "WGFFFFFFFF";
        QTest::newRow("forwards 8 to 9") << QString(9, 'U') << 9 << "WWWWWWWWWR"
                                         << "GGGGGGGGGW";
        // Ten ups go 1, 2 … 9 and then wrap to 0. Every title but the first has been left once and
        // is grey.
        QTest::newRow("ten forwards wrap to 0") << QString(10, 'U') << 0 << "RWWWWWWWWW"
                                                << "WGGGGGGGGG";
        QTest::newRow("back from 9 to 8") << QString(9, 'U') + "D" << 8 << "WWWWWWWWRW"
                                          << "GGGGGGGGWG";
        // Nine downs bring 9 back to 0 and the tenth stays there, as in the D row. Title 0 ends
        // white and all others grey.
        QTest::newRow("back all the way and one more")
            << QString(9, 'U') + QString(10, 'D') << 0 << "RWWWWWWWWW"
            << "WGGGGGGGGG";
    }

    void stepping()
    {
        QFETCH(QString, steps);
        QFETCH(int, position);
        QFETCH(QString, boxes);
        QFETCH(QString, titles);
        // A known deal gives verifyShows real cards to compare against.
        uitest::layCelticCross(uitest::kRenamedFirst);
        CCRapport& report = uitest::openCelticReport();
        step(report, steps);
        verifyShows(report, position);

        // at() throws on a letter outside this map, so a typo in a data row stops the test instead
        // of passing silently.
        const std::map<QChar, std::uint32_t> colour = {{'R', platform::kRed},
                                                       {'W', platform::kWhite},
                                                       {'G', platform::kGrey},
                                                       {'F', platform::kButtonFace}};
        // Every position is checked, not only the two stepped, so a recolouring outside the step
        // is caught.
        for (int p = 0; p < CCRapport::kPositions; ++p) {
            QCOMPARE(backColor(report.numberBox(p)), colour.at(boxes[p]));
            QCOMPARE(backColor(report.title(p)), colour.at(titles[p]));
        }
    }

    // Draw names under the picture; the description from the catalogue.
    void namesAreDrawNames()
    {
        uitest::layCelticCross(uitest::kRenamedFirst);
        CCRapport& report = uitest::openCelticReport();
        QCOMPARE(report.CardNameLabel->text(), QString("The Tower"));
        QCOMPARE(report.Picture2->accessibleName(), QString("The Tower"));
        // Four steps up reach position 4.
        step(report, "UUUU");
        QCOMPARE(report.CardNameLabel->text(), QString("Two of Cups"));
        // The reading state holds the catalogue spelling, with a lowercase 'cups', while the label
        // shows the draw name. The label therefore is not simply filled from CardName.
        QCOMPARE(QString::fromStdString(Module1::CardName), QString("Two of cups"));
    }

    // A later deal shows from the next step on; the Identifier part keeps
    // what it showed when the report was made.
    void laterDealShowsFromTheNextStep()
    {
        // The timer and state are pinned so the deal is repeatable. The QVERIFY2 below guards
        // against the second deal drawing the same card 0, which would make the checks
        // meaningless.
        deck::drawRandomSource().setTimer([] { return std::uint64_t(7); });
        deck::drawRandomSource().setState(42);
        CelticCross& reading = platform::form<CelticCross>();
        reading.show();
        reading.Command1->click();
        CCRapport& report = uitest::openCelticReport();
        const QString earlierCard = report.CardNameLabel->text();
        const int earlierImage = report.Picture2->imageNumber();

        // Closing the reading and opening it again clears the guard.
        reading.close();
        platform::existingForm<MainMenu>()->CC_Cmd->click();
        platform::existingForm<CelticCross>()->Command1->click();
        deck::drawRandomSource().setTimer({});
        QVERIFY2(QString::fromStdString(Module1::CardNames[0]) != earlierCard,
                 "the fixed seed repeats card 0");
        // The Identifier values are overwritten, so a report that read them again would show
        // something other than The Tower.
        Module1::SignName = "Someone else";
        Module1::SignImage = 3;

        platform::existingForm<CelticCross>()->Command3->click();
        // Command3 reuses the existing report, which still shows the earlier card until it is
        // stepped.
        QCOMPARE(platform::existingForm<CCRapport>(), &report);
        QCOMPARE(report.CardNameLabel->text(), earlierCard);
        QCOMPARE(report.Picture2->imageNumber(), earlierImage);

        // Up and then back down returns to position 0, but each step reads the reading state
        // afresh, so the new deal's card now appears.
        step(report, "U");
        verifyShows(report, 1);
        step(report, "D");
        verifyShows(report, 0);
        // The Identifier part is left as it was made, despite the changed SignName and SignImage.
        QCOMPARE(report.SignLabel->text(), QString("The Tower"));
        QCOMPARE(report.Picture1->imageNumber(), 16);
    }

    // Before any deal of the run no position holds a card: the picture box
    // shows the card back and no card's text pretends to be the reading.
    void beforeAnyDeal_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::newRow("opened") << "";
        QTest::newRow("stepped") << "UUU";
        QTest::newRow("after a one-card deal, beyond it") << "U";
    }

    void beforeAnyDeal()
    {
        QFETCH(QString, steps);
        // Only this row deals first, one card at position 0, so position 1, reached by 'U', holds
        // no card.
        if (QTest::currentDataTag() == QByteArray("after a one-card deal, beyond it")) {
            Module1::LastPosition = 0;
            Module1::DrawCards(Module1::LastPosition);
        }
        CCRapport& report = uitest::openCelticReport();
        step(report, steps);
        // The same card back shows whether no deal happened at all or the position lies beyond the
        // last one dealt.
        QCOMPARE(report.Picture2->imageNumber(), int(deck::kCardBackImage));
        QVERIFY(!report.Picture2->shownPicture().isNull());
        QCOMPARE(report.Picture2->accessibleName(), QString("Card back"));
        QCOMPARE(report.CardNameLabel->text(), QString());
        QCOMPARE(report.Text1->toPlainText(), QString());
        QCOMPARE(report.SignLabel->text(), QString("The Tower"));
    }

    void openingAgainOnlyBringsItForward()
    {
        uitest::layCelticCross(uitest::kRenamedFirst);
        CCRapport& report = uitest::openCelticReport();
        step(report, "UU");
        // Moving the report lets the check below tell a reopening that repositions the window from
        // one that only raises it.
        report.move(5, 5);
        platform::existingForm<CelticCross>()->Command3->click();
        QCOMPARE(platform::existingForm<CCRapport>(), &report);
        QCOMPARE(report.HighlightedPosition, std::int16_t(2));
        QCOMPARE(report.pos(), QPoint(5, 5));
    }

    void closeBoxDestroysIt()
    {
        uitest::layCelticCross(uitest::kRenamedFirst);
        CCRapport& report = uitest::openCelticReport();
        step(report, "UU");
        QPointer<CCRapport> closed = &report;
        // Deletion after close is deferred. Flushing the DeferredDelete events lets the QPointer
        // show that the window is really gone.
        QVERIFY(report.close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(uitest::visibleWindows(), QStringList{"CelticCross"});

        // The new report starts over at position 0 with its design colours. Box 2 is white and
        // title 1 is back to button face, so nothing carries over from the destroyed one.
        CCRapport& again = uitest::openCelticReport();
        verifyShows(again, 0);
        QCOMPARE(backColor(again.numberBox(2)), platform::kWhite);
        QCOMPARE(backColor(again.title(1)), platform::kButtonFace);
    }
};

QTEST_MAIN(TestCCRapport)
#include "tst_cc_rapport.moc"
