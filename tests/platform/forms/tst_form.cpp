// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/centering.h"
#include "platform/forms/form.h"
#include "platform/forms/geometry.h"
#include "platform/forms/registry.h"

#include <QScreen>
#include <QtTest>
#include <optional>
#include <vector>

namespace {

// A window that counts what happens to it.
class Probe : public platform::Form {
public:
    // Each construction bumps the shared counter, so a test can tell whether form<Probe>() built a
    // new window or handed back the one it already had; init sets it back to zero before every
    // test.
    Probe()
        : Form("Probe", platform::Frame::Titled, QSize(3000, 1500))
    {
        ++made;
    }
    void Form_Load() override
    {
        // Counting loads lets the tests check that a window returned again by form<Probe>() is not
        // loaded a second time.
        ++loads;
        centre();
    }
    // The activation tests expect none before the first show and at least one after it.
    void Form_Activate() override { ++activations; }

    int loads = 0;
    int activations = 0;
    // Being static, the count outlives a closed and deleted Probe, which is why the close-box test
    // can see it reach 2.
    static inline int made = 0;
};

// A window far larger than any screen here.
class Giant : public platform::Form {
public:
    Giant()
        : Form("Giant", platform::Frame::NoTitleBar, QSize(60000, 45000))
    {
    }
    // Centring a window bigger than the screen gives its frame a negative left and top, which
    // largerThanTheScreenIsNotClamped checks.
    void Form_Load() override { centre(); }
};

// One thing the window manager tells a window about its frame.
struct Told {
    platform::FrameEvent::Kind kind;
    // With HintsChanged, nullopt means the new frame was not said, so whichever frame is drawn
    // next is the one to place for.
    std::optional<QMargins> frame;
};
using Telling = std::vector<Told>;

Told drawn(QMargins frame)
{
    return {platform::FrameEvent::Kind::Drawn, frame};
}

Told newHints(std::optional<QMargins> frame)
{
    return {platform::FrameEvent::Kind::HintsChanged, frame};
}

// Where the centring rule puts the outer corner of a window of this client
// size with this frame.
QPoint centredCorner(const QRect& screen, QSize client, QMargins frame)
{
    // The outer size adds the margins to the client size, e.g. client 800x600 with margins (4, 30,
    // 4, 4) gives 808x634.
    const QSize outer = client.grownBy(frame);
    // Both sides are scaled by 15 before centredOffset and brought back by twipsToPixels, the same
    // path largerThanTheScreenIsNotClamped uses; e.g. screen width 1920 against outer 808 gives
    // 28800 and 12120, an offset of 8340 before conversion.
    return {screen.x() + platform::twipsToPixels(
                             platform::centredOffset(float(screen.width() * 15), float(outer.width() * 15))),
            screen.y() + platform::twipsToPixels(platform::centredOffset(float(screen.height() * 15),
                                                                         float(outer.height() * 15)))};
}

} // namespace

// QTest::addColumn and QFETCH only take types known to the meta-type system.
Q_DECLARE_METATYPE(Telling)
Q_DECLARE_METATYPE(std::optional<QMargins>)

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Forms are kept in a registry across tests, so each test would otherwise find windows
        // left by the one before.
        platform::destroyAllForms();
        Probe::made = 0;
    }

    void madeOnceLoadedOnce()
    {
        Probe& first = platform::form<Probe>();
        Probe& again = platform::form<Probe>();
        // Asking twice gives the same object, built once.
        QCOMPARE(&first, &again);
        QCOMPARE(Probe::made, 1);
        QCOMPARE(first.loads, 1);
        // The object name comes from the name given to the Form constructor.
        QCOMPARE(first.objectName(), QString("Probe"));
    }

    void existingFormDoesNotMake()
    {
        // existingForm only looks things up: it returns null and builds nothing when no Probe
        // exists.
        QVERIFY(!platform::existingForm<Probe>());
        Probe& made = platform::form<Probe>();
        QCOMPARE(platform::existingForm<Probe>(), &made);
        QCOMPARE(Probe::made, 1);
    }

    void hideKeepsTheWindow()
    {
        Probe& window = platform::form<Probe>();
        window.show();
        window.move(10, 20);
        // Hiding does not destroy the window, so the next form<Probe>() returns it with its
        // position and load count unchanged.
        window.hide();
        Probe& again = platform::form<Probe>();
        QCOMPARE(&again, &window);
        QCOMPARE(again.loads, 1);
        again.show();
        QCOMPARE(again.pos(), QPoint(10, 20));
    }

    void closeBoxDestroysAndTheNextUseLoadsAnew()
    {
        // A QPointer becomes null when the closed window is deleted, which the test waits for
        // further down.
        QPointer<Probe> first = &platform::form<Probe>();
        first->show();
        first->move(5, 5);
        QVERIFY(first->close());
        // The next use makes a new window at once, even before the old one
        // is deleted.
        Probe& second = platform::form<Probe>();
        QVERIFY(&second != first.data());
        QCOMPARE(second.loads, 1);
        QCOMPARE(Probe::made, 2);
        // Deletion happens later, so the test waits for it with QTRY rather than checking at once.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(platform::existingForm<Probe>(), &second);
        // The new window is centred by its own load, so it is not at the old window's (5, 5).
        QVERIFY(second.pos() != QPoint(5, 5));
    }

    void activationFollowsTheFirstShow()
    {
        Probe& window = platform::form<Probe>();
        QCOMPARE(window.activations, 0);
        window.show();
        // Activation arrives through the event loop after show, so the test polls for it.
        QTRY_VERIFY(window.activations >= 1);
    }

    void centredOffset_data()
    {
        QTest::addColumn<float>("screen");
        QTest::addColumn<float>("window");
        QTest::addColumn<float>("offset");
        // The offset is half the difference: (24000 - 7110) / 2 = 8445.
        QTest::newRow("even difference") << 24000.0f << 7110.0f << 8445.0f;
        // (24000 - 7111) / 2 = 8444.5, so the half is not rounded away.
        QTest::newRow("odd difference keeps half a twip") << 24000.0f << 7111.0f << 8444.5f;
        QTest::newRow("window as large as the screen") << 12000.0f << 12000.0f << 0.0f;
        // A window larger than the screen gets a negative offset: (12000 - 15001) / 2 = -1500.5.
        QTest::newRow("window larger than the screen") << 12000.0f << 15001.0f << -1500.5f;
    }

    void centredOffset()
    {
        QFETCH(float, screen);
        QFETCH(float, window);
        QFETCH(float, offset);
        QCOMPARE(platform::centredOffset(screen, window), offset);
    }

    void windowIsCentredOnTheWholeScreen()
    {
        Probe& window = platform::form<Probe>();
        const QRect screen = window.screen()->geometry();
        const QRect outer = window.frameGeometry();
        // One pixel is allowed either way for the rounding of a half offset.
        QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= 1);
    }

    // A window centred before its frame was known finds its place from the
    // first frame drawn, once; a frame drawn for hints it no longer has does
    // not count.
    void placeFollowsTheFirstFrameDrawn_data()
    {
        // Margins are left, top, right, bottom; none is all zero.
        const QMargins titled(4, 30, 4, 4), border(1, 1, 1, 1), none;
        QTest::addColumn<Telling>("telling");
        QTest::addColumn<std::optional<QMargins>>("placedFor"); // none: where the load put it
        QTest::newRow("nothing told") << Telling{} << std::optional<QMargins>();
        QTest::newRow("a frame drawn") << Telling{drawn(titled)} << std::optional(titled);
        QTest::newRow("moves once, not again")
            << Telling{drawn(titled), drawn(border)} << std::optional(titled);
        QTest::newRow("new hints: the frame for them")
            << Telling{drawn(none), newHints(border), drawn(border)} << std::optional(border);
        QTest::newRow("new hints: a frame for the old ones passed over")
            << Telling{newHints(border), drawn(none), drawn(border)} << std::optional(border);
        QTest::newRow("new hints, frame unsaid: the next one drawn")
            << Telling{drawn(none), newHints(std::nullopt), drawn(titled)} << std::optional(titled);
    }

    void placeFollowsTheFirstFrameDrawn()
    {
        QFETCH(Telling, telling);
        QFETCH(std::optional<QMargins>, placedFor);
        Probe& window = platform::form<Probe>();
        // The position after load is what rows with no placedFor expect the window to keep.
        const QPoint loaded = window.pos();
        window.show();
        for (const Told& told : telling) {
            platform::FrameEvent event(told.kind, told.frame);
            // sendEvent delivers at once, so the position can be checked right after the loop
            // without waiting.
            QCoreApplication::sendEvent(&window, &event);
        }
        // The window's client size and the chosen margins go through the same centring rule that
        // the form is expected to follow.
        const QPoint wanted =
            placedFor ? centredCorner(window.screen()->geometry(), window.size(), *placedFor) : loaded;
        QCOMPARE(window.pos(), wanted);
    }

    void largerThanTheScreenIsNotClamped()
    {
        Giant& window = platform::form<Giant>();
        const QRect screen = window.screen()->geometry();
        QVERIFY(window.frameGeometry().width() > screen.width());
        QVERIFY(window.frameGeometry().x() < 0);
        QVERIFY(window.frameGeometry().y() < 0);
        const int expectedLeft = platform::twipsToPixels(
            platform::centredOffset(float(screen.width() * 15), float(window.frameGeometry().width() * 15)));
        QCOMPARE(window.frameGeometry().x(), expectedLeft);
    }
};

// A full application object is needed because these tests make real windows.
QTEST_MAIN(TestForm)
#include "tst_form.moc"
