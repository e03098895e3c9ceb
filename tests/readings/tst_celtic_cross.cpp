// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/celtic_fixture.h"
#include "support/reading_support.h"
#include "support/ui_support.h"

#include "deck/card_catalogue.h"
#include "deck/module1.h"
#include "platform/forms/colours.h"
#include "platform/forms/controls.h"
#include "platform/forms/geometry.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "platform/forms/text.h"
#include "readings/celtic_cross.h"
#include "reports/cc_rapport.h"
#include "shell/main_menu.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <set>

namespace {

// The way the user gets there: the main menu, then Celtic Cross Reading.
CelticCross& openFromMenu()
{
    // The menu is shown first so that clicking CC_Cmd goes the way a user would; the reading
    // window is looked up only after the click, and the assert stops the test if the click made
    // none.
    MainMenu& menu = platform::form<MainMenu>();
    menu.show();
    menu.CC_Cmd->click();
    CelticCross* window = platform::existingForm<CelticCross>();
    Q_ASSERT(window);
    return *window;
}

// What the ten slots show, to tell whether anything changed.
QStringList shown(const CelticCross& window)
{
    QStringList seen;
    // Two entries per slot, the label text then the image number, so two equal lists mean that no
    // label and no picture changed.
    for (int i = 0; i < CelticCross::kPositions; ++i) {
        seen << window.Label1(i)->text() << QString::number(window.Picture1(i)->imageNumber());
    }
    return seen;
}

// The undealt state of every slot: the caption "Label1", the card back as image number, and a
// picture that is actually loaded. It holds before any deal and after a refused one.
void verifyUndealt(const CelticCross& window)
{
    for (int i = 0; i < CelticCross::kPositions; ++i) {
        QCOMPARE(window.Label1(i)->text(), QString("Label1"));
        QCOMPARE(window.Picture1(i)->imageNumber(), int(deck::kCardBackImage));
        QVERIFY(!window.Picture1(i)->shownPicture().isNull());
    }
}

} // namespace

class TestCelticCross : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each case starts from a fresh program with The Tower chosen as Identifier.
        // windowAndIdentifierBlock and dealShowsTenDistinctCards rely on that when they expect
        // image 16.
        uitest::freshProgram();
        uitest::chooseTheTower();
    }

    // Each position has its slot and its name label; a deal fills both and
    // leaves the slot's size as it was.
    void slotsAndNames_data()
    {
        QTest::addColumn<int>("position");
        // One row per position, named by its index, 0 to kPositions - 1.
        for (int i = 0; i < CelticCross::kPositions; ++i)
            QTest::addRow("%d", i) << i;
    }

    void slotsAndNames()
    {
        QFETCH(int, position);
        CelticCross& window = openFromMenu();
        // The widgets are looked up by object name to prove that the Picture1 and Label1 accessors
        // return the controls named "Picture1(n)" and "Label1(n)".
        auto* picture = window.findChild<platform::PictureBox*>(QString("Picture1(%1)").arg(position));
        auto* label = window.findChild<QLabel*>(QString("Label1(%1)").arg(position));
        QCOMPARE(picture, window.Picture1(position));
        QCOMPARE(label, window.Label1(position));
        // The geometry is taken before the deal so the last compare can show that a new picture
        // leaves the slot's size and place as they were.
        const QRect slot = picture->geometry();

        window.Command1->click();
        // The deal fills slot n from entry n of Module1::CardNames and Module1::CardImages.
        const auto at = std::size_t(position);
        QCOMPARE(label->text(), QString::fromStdString(Module1::CardNames[at]));
        QCOMPARE(picture->imageNumber(), int(Module1::CardImages[at]));
        QCOMPARE(picture->geometry(), slot);
    }

    // 1 lies over the right part of 0; down the column each card lies over
    // the one above it. The user sees whichever is on top.
    void stacking_data()
    {
        QTest::addColumn<QPoint>("twipsPoint");
        QTest::addColumn<QString>("onTop");
        QTest::newRow("right part of 0 under 1") << QPoint(2700, 3000) << "Picture1(1)";
        QTest::newRow("left part of 0 shows") << QPoint(1900, 3000) << "Picture1(0)";
        QTest::newRow("7 over the foot of 6") << QPoint(8400, 2045) << "Picture1(7)";
        QTest::newRow("8 over the foot of 7") << QPoint(8400, 4085) << "Picture1(8)";
        QTest::newRow("9 over the foot of 8") << QPoint(8400, 6125) << "Picture1(9)";
    }

    void stacking()
    {
        QFETCH(QPoint, twipsPoint);
        QFETCH(QString, onTop);
        CelticCross& window = openFromMenu();
        // The twips point is converted one axis at a time. childAt returns the topmost child under
        // it, so overlapping slots report whichever is on top. The three column rows sit 2040
        // twips apart (2045, 4085, 6125), one per card down the column.
        const QPoint at(platform::twipsToPixels(twipsPoint.x()), platform::twipsToPixels(twipsPoint.y()));
        QWidget* hit = window.childAt(at);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), onTop);
    }

    void windowAndIdentifierBlock()
    {
        CelticCross& window = openFromMenu();
        QCOMPARE(window.objectName(), QString("CelticCross"));
        // The title is empty, and the reading's name is carried only by accessibleName.
        QCOMPARE(window.windowTitle(), QString());
        QCOMPARE(window.accessibleName(), QString("Celtic Cross Reading"));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        // Centring check: (1600 - 712) / 2 = 444 and (900 - 544) / 2 = 178, which is the frame
        // top-left expected just below.
        QCOMPARE(window.size(), QSize(712, 544));
        QCOMPARE(platform::backColor(&window), platform::kBlack);
        // Centred on the 1600 x 900 test screen.
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(444, 178));

        verifyUndealt(window);
        QCOMPARE(window.SignLabel->text(), QString("The Tower"));
        // Image 16 comes from chooseTheTower in init; the Identifier block shows it before any
        // deal.
        QCOMPARE(window.CCSignPicture->imageNumber(), 16);
    }

    void menuOpensTheReading()
    {
        CelticCross& window = openFromMenu();
        // Opening the reading hides the menu, so only CelticCross is on screen.
        QCOMPARE(uitest::visibleWindows(), QStringList{"CelticCross"});
        // Command2 hides the window rather than deleting it: the menu comes back and existingForm
        // still returns the same window.
        window.Command2->click();
        QCOMPARE(uitest::visibleWindows(), QStringList{"MainMenu"});
        QCOMPARE(platform::existingForm<CelticCross>(), &window);
    }

    void dealShowsTenDistinctCards()
    {
        CelticCross& window = openFromMenu();
        window.Command1->click();
        // One deal leaves LastPosition at 9, the last of ten positions counted from 0, and raises
        // DealCount to 1.
        QCOMPARE(Module1::LastPosition, std::int16_t(9));
        QCOMPARE(Module1::DealCount, std::int16_t(1));
        std::set<int> cards;
        for (std::size_t i = 0; i < CelticCross::kPositions; ++i) {
            const std::int16_t card = Module1::DrawnCards[i];
            // Every drawn card must lie in 1 to 77; the set's size of 10 at the end proves that no
            // card was drawn twice.
            QVERIFY(card >= 1 && card <= 77);
            cards.insert(card);
            // The slot's label and its picture's accessible name both use the draw name from the
            // catalogue row of the drawn card.
            const QString drawName = platform::text(deck::cardRow(card).drawName);
            QCOMPARE(window.Label1(int(i))->text(), drawName);
            QCOMPARE(window.Picture1(int(i))->imageNumber(), int(card));
            QCOMPARE(window.Picture1(int(i))->accessibleName(), drawName);
        }
        QCOMPARE(cards.size(), std::size_t(10));
        // The Identifier stays as it was.
        QCOMPARE(window.CCSignPicture->imageNumber(), 16);
    }

    // The guard is one counter for the three spread windows: this window
    // clears it when it loads, and deals only while it is clear.
    void dealGuard_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("second press in the same visit") << "";
        QTest::newRow("after Main Menu and back") << "menu";
        QTest::newRow("after a deal in another spread") << "other";
    }

    void dealGuard()
    {
        QFETCH(QString, between);
        // A nonzero count before opening lets the check just below prove that loading the window
        // resets the guard to 0.
        Module1::DealCount = 1; // an earlier deal elsewhere in the run
        CelticCross& window = openFromMenu();
        QCOMPARE(Module1::DealCount, std::int16_t(0));

        if (between == "other") {
            // Shown, left undealt, and another spread window deals meanwhile.
            window.Command2->click();
            // Raising the count here stands for a deal in another spread window. CC_Cmd then shows
            // the hidden window again without reloading it, so the count stays nonzero, Command1
            // is refused, and DrawnCards and the slots stay as they were.
            ++Module1::DealCount;
            platform::existingForm<MainMenu>()->CC_Cmd->click();
            const auto drawn = Module1::DrawnCards;
            window.Command1->click();
            QCOMPARE(Module1::DrawnCards, drawn);
            verifyUndealt(window);
            return;
        }

        // The first press deals. The second press further on must leave the slots, DrawnCards and
        // the count of 1 unchanged.
        window.Command1->click();
        const QStringList first = shown(window);
        const auto drawn = Module1::DrawnCards;
        if (between == "menu") {
            window.Command2->click();
            // Coming back from the menu shows the same window with its cards kept.
            platform::existingForm<MainMenu>()->CC_Cmd->click();
            QCOMPARE(platform::existingForm<CelticCross>(), &window);
            QCOMPARE(shown(window), first);
        }
        window.Command1->click();
        QCOMPARE(shown(window), first);
        QCOMPARE(Module1::DrawnCards, drawn);
        QCOMPARE(Module1::DealCount, std::int16_t(1));
    }

    // Closed through its close box, the window goes and the main menu comes
    // back; the next opening makes it anew, clear of cards and of the guard.
    void closeBoxLeadsBackToTheMenu()
    {
        CelticCross& window = openFromMenu();
        window.Command1->click();
        // The window is moved away from the centre so that the check on `again` shows a new window
        // is centred afresh, not placed where the old one was left.
        window.move(10, 10);
        QPointer<CelticCross> closed = &window;
        QVERIFY(window.close());
        QCOMPARE(uitest::visibleWindows(), QStringList{"MainMenu"});
        QVERIFY(!platform::existingForm<CelticCross>());
        // Closing only schedules deletion. Flushing DeferredDelete events lets the QPointer
        // confirm that the window was destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());

        CelticCross& again = openFromMenu();
        QCOMPARE(uitest::visibleWindows(), QStringList{"CelticCross"});
        // The new window's load reset the guard, so its deal a few lines down goes through and
        // fills slot 0.
        QCOMPARE(Module1::DealCount, std::int16_t(0));
        QCOMPARE(again.frameGeometry().topLeft(), QPoint(444, 178));
        verifyUndealt(again);
        again.Command1->click();
        QCOMPARE(again.Label1(0)->text(), QString::fromStdString(Module1::CardNames[0]));
    }

    // Ending the program from here closes nothing, so nothing comes back.
    void endingTheProgramBringsNoMenuBack()
    {
        CelticCross& window = openFromMenu();
        uitest::Question question;
        // The answer is registered before the click because the question is modal. Return presses
        // its default button, and the 0 returned shows that this answer ends the program.
        uitest::answerNextQuestion(question, Qt::Key_Return);
        QCOMPARE(uitest::runUntilProgramEnds([&] { window.PanicButton->click(); }), 0);
        QVERIFY(question.asked);
        // Nothing is shown after the program ends: the menu was not brought back.
        QCOMPARE(uitest::visibleWindows(), QStringList());
    }

    void readingReportBeforeAnyDeal()
    {
        CelticCross& window = openFromMenu();
        // Command3 opens the report beside the reading without hiding it. With nothing dealt, the
        // report's Picture2 shows the card back.
        window.Command3->click();
        QCOMPARE(uitest::visibleWindows(), (QStringList{"CCRapport", "CelticCross"}));
        QCOMPARE(platform::existingForm<CCRapport>()->Picture2->imageNumber(), int(deck::kCardBackImage));
    }
};

// QTEST_MAIN builds the application and runs each private slot in turn, with init before each one
// and each _data row as its own case.
QTEST_MAIN(TestCelticCross)
#include "tst_celtic_cross.moc"
