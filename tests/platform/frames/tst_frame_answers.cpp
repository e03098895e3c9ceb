// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_frame_watch_p.h"

#include <QtTest>

// What the window managers answered, when asked what they would draw round a
// window that asks for a border and no title bar.
class TestFrameAnswers : public QObject {
    Q_OBJECT

private slots:
    void borderAlone_data()
    {
        QTest::addColumn<QMargins>("answer");
        QTest::addColumn<bool>("borderAlone");
        QTest::newRow("a thin border all round (openbox)") << QMargins(1, 1, 1, 1) << true;
        QTest::newRow("a border thicker below") << QMargins(2, 2, 2, 5) << true;
        QTest::newRow("a title bar alone (mutter 43)") << QMargins(0, 37, 0, 0) << false;
        QTest::newRow("a title bar over a border") << QMargins(4, 30, 4, 4) << false;
        QTest::newRow("no frame at all (mutter 48)") << QMargins() << false;
    }

    void borderAlone()
    {
        QFETCH(QMargins, answer);
        QFETCH(bool, borderAlone);
        QCOMPARE(platform::drawsBorderAlone(answer), borderAlone);
    }
};

QTEST_GUILESS_MAIN(TestFrameAnswers)
#include "tst_frame_answers.moc"
