// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_support.h"

#include "deck/module1.h"
#include "platform/forms/colours.h"
#include "platform/forms/controls.h"
#include "platform/forms/geometry.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "readings/significateur.h"
#include "shell/main_menu.h"
#include "shell/omvelis_form.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// The windows that carry the red square.
const QStringList kWindowsWithTheSquare{"CelticCross", "MainMenu",      "OmvelisForm",
                                        "OneCard",     "Significateur", "ThreeCards"};

// Shows the window the name gives and waits for it to become active. If it never does, only a
// warning is logged and the caller goes on, so a later check reports the failure.
QWidget* showWindow(const QString& name)
{
    QWidget* window = uitest::window(name);
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s never became active", qPrintable(name));
    return window;
}

// The red square is found by its object name, PanicButton, and findChild gives nullptr for a
// window that has none. Callers click the result unchecked, so only windows from
// kWindowsWithTheSquare are passed.
QAbstractButton* squareOf(QWidget* window)
{
    return window->findChild<QAbstractButton*>("PanicButton");
}

} // namespace

class TestStartAndExit : public QObject {
    Q_OBJECT

private slots:
    void init() { uitest::freshProgram(); }

    void beforeActivation()
    {
        // Before the form is ever shown, Enter and the label are hidden and all three pictures
        // carry image 79, which the activation test names Card back.
        OmvelisForm& start = platform::form<OmvelisForm>();
        QVERIFY(!start.findChild<QPushButton*>("EnterButton")->isVisibleTo(&start));
        QVERIFY(!start.findChild<QLabel*>("OmvelisFormLabel1")->isVisibleTo(&start));
        for (int i : {0, 1, 2})
            QCOMPARE(start.Picture1(i)->imageNumber(), 79);
        // Indexes the control array does not have name no control.
        for (int i : {-1, 3, 5})
            QCOMPARE(start.Picture1(i), nullptr);
        QCOMPARE(start.size(), QSize(474, 364));
    }

    void activationShowsThePicturesThenEnter()
    {
        // A nonzero DealCount beforehand lets the last check show that showing the start form
        // resets it to 0.
        Module1::DealCount = 3;
        OmvelisForm& start = platform::form<OmvelisForm>();
        start.show();
        // QTRY_VERIFY polls up to its default timeout, because Enter may turn visible only after
        // the events that follow show() are processed.
        QTRY_VERIFY(start.findChild<QPushButton*>("EnterButton")->isVisible());
        QVERIFY(start.findChild<QLabel*>("OmvelisFormLabel1")->isVisible());
        // Only the outer pictures change, to 78 and 48 on either side, while the middle one keeps
        // 79.
        const int expected[3] = {78, 79, 48};
        const char* names[3] = {"Fool", "Card back", "Ace of Cups"};
        for (int i : {0, 1, 2}) {
            QCOMPARE(start.Picture1(i)->imageNumber(), expected[i]);
            QVERIFY(!start.Picture1(i)->shownPicture().isNull());
            QCOMPARE(start.Picture1(i)->accessibleName(), QString(names[i]));
            // What a screen reader hears: an image named after its card.
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(start.Picture1(i));
            // The accessibility layer must report each picture as a Graphic whose Name matches the
            // widget's accessible name.
            QCOMPARE(seen->role(), QAccessible::Graphic);
            QCOMPARE(seen->text(QAccessible::Name), QString(names[i]));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(&start)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(&start)->text(QAccessible::Name), QString("Veltrano"));
        QCOMPARE(Module1::DealCount, std::int16_t(0));
    }

    void enterLeadsToTheIdentifierWindow()
    {
        OmvelisForm& start = platform::form<OmvelisForm>();
        start.show();
        auto* enter = start.findChild<QPushButton*>("EnterButton");
        QTRY_VERIFY(enter->isVisible());
        enter->click();
        // Enter leaves Significateur as the only visible window, with the deal count and the sign
        // index both at 0.
        QCOMPARE(uitest::visibleWindows(), QStringList{"Significateur"});
        QCOMPARE(Module1::DealCount, std::int16_t(0));
        QCOMPARE(Module1::SignIndex, std::int16_t(0));
        // Hidden, not gone: it keeps what it showed.
        QCOMPARE(platform::existingForm<OmvelisForm>(), &start);
        QCOMPARE(start.Picture1(2)->imageNumber(), 48);
    }

    // Where each square stands and its colour are the layout table's.
    void squareIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : kWindowsWithTheSquare)
            QTest::newRow(qPrintable(name)) << name;
    }

    void squareIsNamed()
    {
        QFETCH(QString, window);
        QAbstractButton* square = squareOf(showWindow(window));
        QCOMPARE(square->accessibleName(), QString("End the program"));
    }

    void notYesChangesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("answer");
        for (const QString& name : kWindowsWithTheSquare) {
            const QByteArray window = name.toLatin1();
            // Three rows per window, named like "MainMenu, No": 6 windows by 3 answers give 18
            // rows.
            QTest::addRow("%s, No", window.constData()) << name << "No";
            QTest::addRow("%s, Cancel", window.constData()) << name << "Cancel";
            QTest::addRow("%s, Escape", window.constData()) << name << "Escape";
        }
    }

    void notYesChangesNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, answer);
        QWidget* shown = showWindow(window);
        // Reading state that no activation touches.
        Module1::SignIndex = 7;
        Module1::DrawnCards[0] = 12;
        const QRect placeBefore = shown->frameGeometry();
        const QStringList windowsBefore = uitest::visibleWindows();

        uitest::Question question;
        // Escape is sent as a key press; No and Cancel are chosen by their button text.
        if (answer == "Escape")
            uitest::answerNextQuestion(question, Qt::Key_Escape);
        else
            uitest::answerNextQuestion(question, answer);
        // ended is -1 when the program carried on, which is what every row here expects.
        const int ended = uitest::runUntilProgramEnds([&] { squareOf(shown)->click(); });

        QVERIFY(question.asked);
        QCOMPARE(question.title, QString("Exit???"));
        // The start form asks in its own words; every other window shares one wording.
        QCOMPARE(question.text,
                 QString(window == "OmvelisForm" ? "This action will end the program. Are you sure?"
                                                 : "This will end the program. Are you sure?"));
        QCOMPARE(question.buttons, (QStringList{"Yes", "No", "Cancel"}));
        // Yes is the default button, which is why the Return rows of yesEndsTheProgram end the
        // program.
        QCOMPARE(question.defaultButton, QString("Yes"));
        QVERIFY(!question.hasIcon);

        QCOMPARE(ended, -1);
        QCOMPARE(uitest::visibleWindows(), windowsBefore);
        QCOMPARE(shown->frameGeometry(), placeBefore);
        QCOMPARE(Module1::SignIndex, std::int16_t(7));
        QCOMPARE(Module1::DrawnCards[0], std::int16_t(12));
    }

    void yesEndsTheProgram_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("byReturnKey");
        for (const QString& name : kWindowsWithTheSquare) {
            const QByteArray window = name.toLatin1();
            // Two rows per window, one by the Yes button and one by the Return key: 12 rows in
            // all.
            QTest::addRow("%s, Yes", window.constData()) << name << false;
            QTest::addRow("%s, Return", window.constData()) << name << true;
        }
    }

    void yesEndsTheProgram()
    {
        QFETCH(QString, window);
        QFETCH(bool, byReturnKey);
        // Other windows open, hidden ones too: all of them go.
        platform::form<MainMenu>().show();
        platform::form<OmvelisForm>();
        QWidget* shown = showWindow(window);

        uitest::Question question;
        if (byReturnKey)
            uitest::answerNextQuestion(question, Qt::Key_Return);
        else
            uitest::answerNextQuestion(question, QString("Yes"));
        // 0 is the end code a Yes gives, and no window may stay visible after it.
        QCOMPARE(uitest::runUntilProgramEnds([&] { squareOf(shown)->click(); }), 0);
        QVERIFY(question.asked);
        QCOMPARE(uitest::visibleWindows(), QStringList());
    }
};

QTEST_MAIN(TestStartAndExit)
#include "tst_start_and_exit.moc"
