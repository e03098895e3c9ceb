// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/form.h"
#include "platform/forms/registry.h"
#include "platform/speech/announcer.h"
#include "platform/speech/spoken_text.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

namespace {

using platform::Announcer;

// Longer than any gathering of texts said in a burst.
void quietFor()
{
    QTest::qWait(Announcer::kQuietMs * 4);
}

QStringList texts(const QSignalSpy& said)
{
    QStringList all;
    for (const QList<QVariant>& arguments : said)
        all << arguments.at(0).toString();
    return all;
}

class Speaking : public platform::Form {
public:
    Speaking()
        : Form("Speaking", platform::Frame::Titled, QSize(3000, 1500))
    {
    }
    QString openingWords() const override { return words; }

    QString words = QStringLiteral("What the window shows.");
};

bool activate(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestAnnouncer : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::destroyAllForms(); }

    // Keys pressed in a burst: only the state they end on is said, once.
    void aBurstSaysItsLastText()
    {
        QWidget window;
        window.show();
        QSignalSpy said(&Announcer::of(&window), &Announcer::said);
        for (const char* text : {"Magician.", "High Priestess.", "Empress."})
            platform::say(&window, QString::fromLatin1(text));
        QCOMPARE(Announcer::of(&window).text(), QString("Empress."));
        QTRY_COMPARE(texts(said), QStringList{"Empress."});
        quietFor();
        QCOMPARE(texts(said), QStringList{"Empress."});

        platform::say(&window, QStringLiteral("Emperor."));
        QTRY_COMPARE(texts(said), (QStringList{"Empress.", "Emperor."}));
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // A screen reader finds a notice in a status bar of the window (and so
    // reads it without calling it a notification); neither is a widget:
    // nothing on screen, no control for the keyboard or the mouse. The words
    // stand in a line inside the notice, where Orca looks for what it puts on
    // the braille line, and nowhere above it: a name of the notice holding
    // them would keep the line from the braille display.
    void theNoticeIsInAStatusBarOfTheWindow()
    {
        QWidget window;
        auto* control = new QWidget(&window);
        window.show();
        Announcer& announcer = Announcer::of(control);
        QCOMPARE(&Announcer::of(&window), &announcer);
        QSignalSpy said(&announcer, &Announcer::said);
        platform::say(control, QStringLiteral("Said from a control."));
        QTRY_COMPARE(said.size(), 1);
        QCOMPARE(window.findChildren<QWidget*>(), QList<QWidget*>{control});

        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&announcer);
        QVERIFY(bar);
        QCOMPARE(bar->role(), QAccessible::StatusBar);
        QCOMPARE(bar->parent(), QAccessible::queryAccessibleInterface(&window));
        QCOMPARE(bar->childCount(), 1);
        QAccessibleInterface* notice = bar->child(0);
        QVERIFY(notice);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->parent(), bar);
        QCOMPARE(bar->indexOfChild(notice), 0);
        QCOMPARE(notice->childCount(), 1);
        QAccessibleInterface* line = notice->child(0);
        QVERIFY(line);
        QCOMPARE(line->role(), QAccessible::StaticText);
        QCOMPARE(line->parent(), notice);
        QCOMPARE(notice->indexOfChild(line), 0);
        QCOMPARE(line->text(QAccessible::Name), QString("Said from a control."));
        QVERIFY(line->relations().isEmpty());
        for (QAccessibleInterface* unseen : {bar, notice, line}) {
            QVERIFY(unseen->rect().isEmpty());
            QVERIFY(!unseen->state().invisible && !unseen->state().disabled);
            QVERIFY(!unseen->state().focusable);
        }
        for (QAccessibleInterface* above : {bar, notice})
            QVERIFY(above->text(QAccessible::Name).isEmpty());

        platform::say(control, QStringLiteral("Said again."));
        QTRY_COMPARE(said.size(), 2);
        QCOMPARE(line->text(QAccessible::Name), QString("Said again."));
    }
#endif

    // A window left before its text is said says nothing after it; an
    // empty text says nothing.
    void nothingFromAHiddenWindowOrAnEmptyText()
    {
        QWidget window;
        window.show();
        QSignalSpy said(&Announcer::of(&window), &Announcer::said);
        platform::say(&window, QStringLiteral("Too late."));
        window.hide();
        quietFor();
        window.show();
        platform::say(&window, QString());
        quietFor();
        QVERIFY2(said.isEmpty(), qPrintable(texts(said).join(" / ")));
    }

    // A window destroyed with a text waiting takes it along.
    void aWindowGoneWithItsTextWaiting()
    {
        auto* window = new QWidget;
        window->show();
        platform::say(window, QStringLiteral("Never said."));
        delete window;
        quietFor();
    }

    // A window's opening words follow its activation: on its first showing,
    // when shown again, and when brought to the front for the user; not when
    // the user merely comes back to it.
    void openingWordsEachTimeTheWindowOpens()
    {
        Speaking& window = platform::form<Speaking>();
        QSignalSpy said(&Announcer::of(&window), &Announcer::said);
        window.show();
        QVERIFY(activate(window));
        QTRY_COMPARE(texts(said), QStringList{"What the window shows."});

        QWidget other;
        other.show();
        QVERIFY(activate(other));
        QVERIFY(activate(window));
        quietFor();
        QCOMPARE(said.size(), 1);

        window.words = QStringLiteral("Shown again.");
        window.hide();
        QVERIFY(activate(other));
        window.show();
        QVERIFY(activate(window));
        QTRY_COMPARE(said.size(), 2);
        QCOMPARE(texts(said).last(), QString("Shown again."));

        QVERIFY(activate(other));
        window.words = QStringLiteral("Brought to the front.");
        platform::showInFront(window);
        QTRY_COMPARE(said.size(), 3);
        QCOMPARE(texts(said).last(), QString("Brought to the front."));

        window.words.clear();
        QVERIFY(activate(other));
        platform::showInFront(window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        quietFor();
        QCOMPARE(said.size(), 3);
    }

    // The texts the windows build: sentences from what they show.
    void sentences_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("said");
        QTest::newRow("all three") << "Identifier"
                                   << "Magician"
                                   << "A figure at a table. Number 1."
                                   << "Identifier: Magician. A figure at a table. Number 1.";
        QTest::newRow("a description without a full stop") << "The Past"
                                                           << "Death"
                                                           << "An end"
                                                           << "The Past: Death. An end.";
        QTest::newRow("no name yet") << "1 - Main Reason"
                                     << ""
                                     << ""
                                     << "1 - Main Reason.";
        QTest::newRow("no heading") << ""
                                    << "The Tower"
                                    << ""
                                    << "The Tower.";
        QTest::newRow("wrapped and padded") << " Identifier "
                                            << "  The\nSun "
                                            << "Line one\r\nline two.\n"
                                            << "Identifier: The Sun. Line one line two.";
        QTest::newRow("a question ends a sentence") << ""
                                                    << "Why?"
                                                    << "Because!"
                                                    << "Why? Because!";
        QTest::newRow("nothing at all") << ""
                                        << ""
                                        << ""
                                        << "";
    }
    void sentences()
    {
        QFETCH(QString, heading);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, said);
        QCOMPARE(platform::entry(heading, name, description), said);
    }

    void sentencesJoinParts()
    {
        QCOMPARE(platform::sentences({"Present Situation: The Tower", "", "The Past: Death."}),
                 QString("Present Situation: The Tower. The Past: Death."));
        QCOMPARE(platform::sentences({}), QString());
    }
};

QTEST_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
