// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ui_support.h"

#include "deck/module1.h"
#include "platform/forms/geometry.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/registry.h"
#include "shell/main_menu.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before every test function and before each of its data rows. Each case
    // therefore starts from uitest::freshProgram, and no form state carries over from an earlier
    // case.
    void init() { uitest::freshProgram(); }

    // The upper and lower rows are picture buttons: the face above, the
    // caption under it.
    void pictureButtons_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name :
             {"LectureCmd", "HistoireCmd", "CartesCmd", "Lecture1Cmd", "Lecture3Cmd", "CC_Cmd"})
            QTest::newRow(name) << QString(name);
    }

    void pictureButtons()
    {
        QFETCH(QString, name);
        auto* face = platform::form<MainMenu>().findChild<QToolButton*>(name);
        QVERIFY(face);
        QVERIFY(!face->icon().isNull());
        QCOMPARE(face->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }

    // Exit asks nothing: the program ends at once, whatever is open or dealt.
    void exitEndsAtOnce()
    {
        MainMenu& menu = platform::form<MainMenu>();
        menu.show();
        Module1::DealCount = 1;
        uitest::Question question;
        uitest::answerNextQuestion(question, Qt::Key_Escape);
        // The Escape answer is queued so that a question, had one come up, could not hold the run
        // open. question.asked staying false proves none was asked, and 0 is the end code expected
        // when the program ends.
        QCOMPARE(uitest::runUntilProgramEnds([&] { menu.SortirCmd->click(); }), 0);
        QVERIFY(!question.asked);
        QCOMPARE(uitest::visibleWindows(), QStringList());
    }

    void placedOnceAndKept()
    {
        MainMenu& menu = platform::form<MainMenu>();
        menu.show();
        menu.move(30, 40);
        menu.hide();
        // Showing it again through platform::form must not place it anew: the position set by
        // move, 30 by 40, survives the hide.
        platform::form<MainMenu>().show();
        QCOMPARE(menu.pos(), QPoint(30, 40));
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
