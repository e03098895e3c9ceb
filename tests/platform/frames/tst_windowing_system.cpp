// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frames/windowing_system.h"

#include <QtTest>

// Each row of preferredPlatform is a session, described by four values plus whether a platform
// argument was given; chosen is the platform string expected for it, and an empty one means no
// choice is made.
class TestWindowingSystem : public QObject {
    Q_OBJECT

private slots:
    void preferredPlatform_data()
    {
        QTest::addColumn<QByteArray>("qpaPlatform");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<bool>("argument");
        QTest::addColumn<QByteArray>("chosen");

        QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray("x11")
                                     << false << QByteArray();
        // With both a Wayland display and an X display, both names are given, xcb first.
        QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                               << QByteArray("wayland") << false << QByteArray("xcb;wayland");
        // A Wayland display name alone is enough, even with no session type.
        QTest::newRow("Wayland display without session type")
            << QByteArray() << QByteArray("wayland-1") << QByteArray(":1") << QByteArray() << false
            << QByteArray("xcb;wayland");
        // A Wayland session type is enough, even with no Wayland display name.
        QTest::newRow("Wayland session type, default socket")
            << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray("wayland") << false
            << QByteArray("xcb;wayland");
        // Without an X display, xcb is left out of the list.
        QTest::newRow("Wayland only") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                      << QByteArray("wayland") << false << QByteArray("wayland");
        // A platform the user already chose, whatever it is, leaves the choice empty.
        QTest::newRow("user chose wayland")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland")
            << false << QByteArray();
        QTest::newRow("user chose offscreen") << QByteArray("offscreen") << QByteArray("wayland-0")
                                              << QByteArray() << QByteArray() << false << QByteArray();
        // A platform argument on the command line also leaves the choice empty.
        QTest::newRow("-platform on the command line")
            << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray("wayland") << true
            << QByteArray();
        QTest::newRow("no display at all")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << false << QByteArray();
        // An X display in a session that is neither X11 nor Wayland still yields no choice.
        QTest::newRow("tty session with X display")
            << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray("tty") << false << QByteArray();
    }

    void preferredPlatform()
    {
        QFETCH(QByteArray, qpaPlatform);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, sessionType);
        QFETCH(bool, argument);
        QFETCH(QByteArray, chosen);
        // The brace list fills the session in the same order as the columns.
        QCOMPARE(platform::preferredPlatform({qpaPlatform, waylandDisplay, display, sessionType, argument}),
                 chosen);
    }

    void platformArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("found");
        QTest::newRow("none") << QStringList{"veltrano"} << false;
        QTest::newRow("-platform") << QStringList{"veltrano", "-platform", "wayland"} << true;
        QTest::newRow("--platform") << QStringList{"veltrano", "--platform", "xcb"} << true;
        // The first argument is the program name and is not read as an option.
        QTest::newRow("program name only looks alike") << QStringList{"-platform"} << false;
        // Only an option name counts; the same word given as a value does not.
        QTest::newRow("a value, not the option") << QStringList{"veltrano", "-style", "platform"} << false;
    }

    void platformArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, found);
        // held owns the bytes that argv points into and must outlive the call to currentSession.
        std::vector<QByteArray> held;
        std::vector<const char*> argv;
        for (const QString& argument : arguments)
            held.push_back(argument.toLocal8Bit());
        // argv is filled only after held is complete, so held does not grow while its pointers are
        // being taken.
        for (const QByteArray& argument : held)
            argv.push_back(argument.constData());
        QCOMPARE(platform::currentSession(int(argv.size()), argv.data()).platformArgument, found);
    }
};

// No windows are made here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestWindowingSystem)
#include "tst_windowing_system.moc"
