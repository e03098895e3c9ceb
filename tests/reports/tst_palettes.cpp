// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/celtic_fixture.h"
#include "support/reading_support.h"
#include "support/ui_support.h"

#include "platform/forms/colours.h"
#include "platform/forms/geometry.h"
#include "platform/printing/window_printing.h"
#include "readings/celtic_cross.h"
#include "reports/cc_rapport.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <map>

namespace {

// The style's own standard palette serves as the light scheme. cleanup also restores it, so a dark
// scheme cannot leak into the next test.
QPalette lightPalette()
{
    return QApplication::style()->standardPalette();
}

enum class Scheme { Light, Dark };

// Data rows store the scheme as an int and cast it back with Scheme(scheme) before calling this.
QPalette paletteOf(Scheme scheme)
{
    return scheme == Scheme::Dark ? uitest::darkPalette() : lightPalette();
}

// How to bring each window on screen with something in it.
using Opener = std::function<QWidget*()>;

// uitest::window(name) looks the window up by name, and this only shows it. Tables use it for
// windows that fill themselves when made, so nothing needs pressing.
QWidget* shown(const QString& name)
{
    QWidget* window = uitest::window(name);
    window->show();
    return window;
}

// The keys are played from the main menu, and the spread current afterwards is returned. If a step
// cannot be played, null is returned, so the caller's QVERIFY fails instead of dereferencing a bad
// window.
QWidget* spreadAfter(const QString& steps)
{
    uitest::startAtMainMenu();
    if (!uitest::play(steps))
        return nullptr;
    return uitest::currentSpread();
}

// After the steps, the report is found among top-level widgets by object name. Null means the
// steps failed or no window had that name.
QWidget* reportAfter(const QString& steps, const char* report)
{
    uitest::startAtMainMenu();
    if (!uitest::play(steps))
        return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(report))
            return window;
    }
    return nullptr;
}

QWidget* celticReport()
{
    uitest::chooseTheTower();
    uitest::layCelticCross(uitest::kRenamedFirst);
    // The deal is laid before the report is shown, so it has real cards to highlight.
    auto* report = static_cast<CCRapport*>(shown("CCRapport"));
    // Two steps on: a red box and a white title, a grey title left behind,
    // and plain system-coloured titles beside them.
    report->UpCom->click();
    report->UpCom->click();
    return report;
}

// A known Identifier and deal are set before the page shows, so it has card text and colours to
// check.
QWidget* printPage(const QString& name)
{
    uitest::chooseTheTower();
    uitest::layCelticCross(uitest::kRenamedFirst);
    return shown(name);
}

const std::map<QString, Opener>& openers()
{
    // The table is built once, by an immediately invoked lambda, on the first call and kept for
    // the run. Both data functions iterate it, so every key becomes a light and a dark row.
    static const std::map<QString, Opener> table = [] {
        std::map<QString, Opener> openers{
            {"OneCard", [] { return spreadAfter("1p"); }},
            {"ThreeCards", [] { return spreadAfter("3p"); }},
            {"CelticCross",
             [] {
                 uitest::chooseTheTower();
                 auto* spread = static_cast<CelticCross*>(shown("CelticCross"));
                 spread->Command1->click();
                 return static_cast<QWidget*>(spread);
             }},
            {"OCRapport", [] { return reportAfter("1pr", "OCRapport"); }},
            {"TCRapport", [] { return reportAfter("3pr", "TCRapport"); }},
            {"CCRapport", celticReport},
        };
        // The windows that show what they show as soon as they are made.
        for (const QString name : {"OmvelisForm", "Significateur", "MainMenu", "LectureDesc", "HistoireDesc",
                                   "CartesDesc", "About"})
            openers.emplace(name, [name] { return shown(name); });
        // Each print page gets a laid deal before it is shown.
        for (const QString page : {"CCPrintAll", "CCPrintAll2", "CCPrintAll3"})
            openers.emplace(page, [page] { return printPage(page); });
        return openers;
    }();
    return table;
}

// The colour behind a widget: its own fill, or that of the nearest
// ancestor that fills itself.
QColor backgroundBehind(const QWidget* widget)
{
    // The loop climbs parents until a widget fills its own background. A window counts as filled,
    // so the search stops at the window at the latest. The application palette is returned if the
    // loop finds nothing.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return QApplication::palette().color(QPalette::Window);
}

// Text and the colour it is drawn on, for every control of a window that
// shows text, keyed by its path of object names.
struct Shown {
    QColor fore, back;
    QString text;
    // The defaulted == compares both colours and the text. printedAsOnPaper uses it to compare
    // whole maps at once.
    bool operator==(const Shown&) const = default;
};

// The path runs from just below the window down to the widget, joined with '/'. An unnamed widget
// falls back to its class name, so two unnamed siblings of one class share a path, and the later
// one found overwrites the earlier in the map.
QString pathOf(const QWidget* widget, const QWidget* window)
{
    QStringList names;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    return names.join('/');
}

// It is declared ahead because opened() waits on it.
std::map<QString, Shown> textControls(QWidget* window);

// A window brought on screen and active, once it shows text: the start-up
// window shows its button only when activated.
QWidget* opened(const QString& name)
{
    // at() throws on a name that has no opener.
    QWidget* window = openers().at(name)();
    if (!window)
        return nullptr;
    // Activation comes before the wait because of the start-up window. A timeout after 5000 ms
    // only warns, so the caller's own checks report the failure.
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return !textControls(window).empty(); }, 5000))
        qWarning("%s shows no text", qPrintable(name));
    return window;
}

std::map<QString, Shown> textControls(QWidget* window)
{
    std::map<QString, Shown> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Visibility is judged relative to the window, so hidden children are skipped even when
        // the window itself is not yet shown.
        if (!widget->isVisibleTo(window))
            continue;
        Shown seen;
        // A label is read as its foreground colour on whatever fills behind it. A button is read
        // as its own ButtonText on Button pair, and a text box as Text on Base. Only the first 40
        // characters are kept, which keeps failure messages short.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            seen = {label->palette().color(label->foregroundRole()), backgroundBehind(label), label->text()};
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            seen = {button->palette().color(QPalette::ButtonText), button->palette().color(QPalette::Button),
                    button->text()};
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            seen = {box->palette().color(QPalette::Text), box->palette().color(QPalette::Base),
                    box->toPlainText().left(40)};
        } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
            seen = {rich->palette().color(QPalette::Text), rich->palette().color(QPalette::Base),
                    rich->toPlainText().left(40)};
        } else {
            // Any other kind of widget is not examined.
            continue;
        }
        // A control whose text is empty or only whitespace is left out, since there is nothing to
        // read on it.
        if (!seen.text.trimmed().isEmpty())
            found[pathOf(widget, window)] = seen;
    }
    return found;
}

QString describe(const QColor& colour)
{
    // QColor::name gives the '#rrggbb' form used in failure messages.
    return colour.name();
}

} // namespace

class TestPalettes : public QObject {
    Q_OBJECT

private slots:
    void init() { uitest::freshProgram(); }
    // The light palette is restored after every test, so a dark scheme set by one test does not
    // carry into the next.
    void cleanup()
    {
        uitest::freshProgram();
        QApplication::setPalette(lightPalette());
    }

    void contrastOfColours_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // Black on white gives the largest ratio, 21, and equal colours the smallest, 1. In the
        // relative-luminance ratio, pure red's luminance 0.2126 gives (0.2126 + 0.05) / 0.05 =
        // 5.25 against black.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("equal") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("red on black") << QColor(255, 0, 0) << QColor(Qt::black) << 5.25;
        // Grey #767676 sits just above 4.5 against white.
        QTest::newRow("grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }

    void contrastOfColours()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // A tolerance of 0.01 allows for the two-decimal rounding of the expected values, and the
        // failure message prints the actual ratio.
        QVERIFY2(qAbs(platform::contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(platform::contrastRatio(a, b))));
    }

    // Fixed colours stay as given, readable or not; a system colour keeps the
    // palette's value where it reads, and gives way only to a fixed partner.
    void systemColourGivesWay_data()
    {
        using namespace platform;
        QTest::addColumn<int>("scheme");
        QTest::addColumn<uint>("back");
        QTest::addColumn<uint>("fore");
        QTest::addColumn<QColor>("shownBack");
        QTest::addColumn<QColor>("shownFore");
        const QPalette dark = uitest::darkPalette();
        const QPalette light = lightPalette();
        const auto d = int(Scheme::Dark);
        const auto l = int(Scheme::Light);
        // Under the dark scheme, white, grey and yellow are fixed light backgrounds, so the system
        // text colour beside them resolves to black.
        QTest::newRow("dark: system text on white")
            << d << uint(kWhite) << uint(kButtonText) << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("dark: system text on grey")
            << d << uint(kGrey) << uint(kButtonText) << QColor(0xC0, 0xC0, 0xC0) << QColor(Qt::black);
        QTest::newRow("dark: system text on yellow")
            << d << uint(kYellow) << uint(kWindowText) << QColor(Qt::yellow) << QColor(Qt::black);
        // On fixed black, the dark palette's own text colour is kept, since it reads there.
        QTest::newRow("dark: system text on black")
            << d << uint(kBlack) << uint(kWindowText) << QColor(Qt::black) << dark.color(QPalette::Text);
        // When both colours are system colours, both keep their palette values unchanged.
        QTest::newRow("dark: system pair")
            << d << uint(kButtonFace) << uint(kButtonText) << dark.color(QPalette::Button)
            << dark.color(QPalette::ButtonText);
        // Here the fixed partner is the text. The system face gives way instead and resolves to
        // white behind the fixed black.
        QTest::newRow("dark: fixed text on system face")
            << d << uint(kButtonFace) << uint(kBlack) << QColor(Qt::white) << QColor(Qt::black);
        // White on white stays as given. The fixed colours are not adjusted even though nothing
        // can be read.
        QTest::newRow("dark: fixed pair")
            << d << uint(kWhite) << uint(kWhite) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("light: system text on white")
            << l << uint(kWhite) << uint(kButtonText) << QColor(Qt::white)
            << light.color(QPalette::ButtonText);
        // This mirrors the dark case: under the light scheme, system text on fixed black resolves
        // to white.
        QTest::newRow("light: system text on black")
            << l << uint(kBlack) << uint(kWindowText) << QColor(Qt::black) << QColor(Qt::white);
        // kWindowBackground is expected to resolve to the palette's Base colour here, and
        // kWindowText to Text.
        QTest::newRow("light: system pair") << l << uint(kWindowBackground) << uint(kWindowText)
                                            << light.color(QPalette::Base) << light.color(QPalette::Text);
    }

    void systemColourGivesWay()
    {
        QFETCH(int, scheme);
        QFETCH(uint, back);
        QFETCH(uint, fore);
        QFETCH(QColor, shownBack);
        QFETCH(QColor, shownFore);
        // resolvePair gives different answers per scheme, so the application palette must be set
        // before it is called.
        QApplication::setPalette(paletteOf(Scheme(scheme)));
        const platform::ColourPair pair = platform::resolvePair(back, fore);
        QCOMPARE(pair.back, shownBack);
        QCOMPARE(pair.fore, shownFore);
    }

    void everyWindowReads_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("scheme");
        // Adding a window to openers() adds it to this test and to themeChangeWhileOpen.
        for (const auto& [name, open] : openers()) {
            QTest::newRow(qPrintable(name + " light")) << name << int(Scheme::Light);
            QTest::newRow(qPrintable(name + " dark")) << name << int(Scheme::Dark);
        }
    }

    // Every text on every window stands out from what it is drawn on.
    void everyWindowReads()
    {
        QFETCH(QString, window);
        QFETCH(int, scheme);
        // The palette is set before opening, so the window is built under the scheme being tested.
        QApplication::setPalette(paletteOf(Scheme(scheme)));
        QWidget* shownWindow = opened(window);
        QVERIFY(shownWindow);
        const std::map<QString, Shown> controls = textControls(shownWindow);
        QVERIFY(!controls.empty());
        QStringList unreadable;
        for (const auto& [path, seen] : controls) {
            const double ratio = platform::contrastRatio(seen.fore, seen.back);
            // Failures are collected instead of stopping at the first, so one run lists every
            // unreadable control with its colours and ratio.
            if (ratio < platform::kReadableContrast)
                unreadable << QString("%1 (%2 on %3: %4)")
                                  .arg(path, describe(seen.fore), describe(seen.back))
                                  .arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
    }

    void themeChangeWhileOpen_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        for (const auto& [name, open] : openers()) {
            QTest::newRow(qPrintable(name + " to dark")) << name << int(Scheme::Light) << int(Scheme::Dark);
            QTest::newRow(qPrintable(name + " to light")) << name << int(Scheme::Dark) << int(Scheme::Light);
        }
    }

    // A window open while the desktop's scheme changes ends up exactly as
    // one opened under the new scheme: nothing keeps the old colours.
    void themeChangeWhileOpen()
    {
        QFETCH(QString, window);
        QFETCH(int, from);
        QFETCH(int, to);

        // First comes the reference: the window opened fresh under the target scheme.
        QApplication::setPalette(paletteOf(Scheme(to)));
        QWidget* fresh = opened(window);
        QVERIFY(fresh);
        const std::map<QString, Shown> expected = textControls(fresh);
        const QColor expectedFill = fresh->palette().color(fresh->backgroundRole());

        // The program is reset between the two openings, so the second one starts from the same
        // state as the first.
        uitest::freshProgram();
        QApplication::setPalette(paletteOf(Scheme(from)));
        QWidget* open = opened(window);
        QVERIFY(open);
        // The palette is switched with the window open. processEvents delivers the resulting
        // change events before the colours are read.
        QApplication::setPalette(paletteOf(Scheme(to)));
        QCoreApplication::processEvents();
        const std::map<QString, Shown> after = textControls(open);

        // Sizes are compared before each path, so a control that appears or vanishes is caught as
        // well as a recoloured one. Only colours are compared, not text.
        QCOMPARE(after.size(), expected.size());
        for (const auto& [path, seen] : expected) {
            QVERIFY2(after.count(path), qPrintable(path));
            const Shown& now = after.at(path);
            QVERIFY2(now.fore == seen.fore && now.back == seen.back,
                     qPrintable(QString("%1: %2 on %3, opened afresh %4 on %5")
                                    .arg(path, describe(now.fore), describe(now.back), describe(seen.fore),
                                         describe(seen.back))));
        }
        // The window's own fill follows too.
        QCOMPARE(open->palette().color(open->backgroundRole()), expectedFill);
    }

    void printedAsOnPaper_data()
    {
        QTest::addColumn<QString>("window");
        // These are the pages and reports whose rendering is compared across schemes.
        for (const char* page : {"CCPrintAll", "CCPrintAll2", "CCPrintAll3", "OCRapport", "TCRapport"})
            QTest::newRow(page) << QString(page);
    }

    // Paper is white whatever the desktop's scheme: a page prints under a dark
    // scheme as under a light one, and the window on screen keeps the dark.
    void printedAsOnPaper()
    {
        QFETCH(QString, window);
        QApplication::setPalette(lightPalette());
        QWidget* light = opened(window);
        QVERIFY(light);
        // Both schemes render at the same screen resolution, so the two images can be compared
        // pixel for pixel.
        const QImage onLight = platform::renderWindow(light).image(platform::kScreenDpi);

        uitest::freshProgram();
        QApplication::setPalette(uitest::darkPalette());
        QWidget* dark = opened(window);
        QVERIFY(dark);
        const std::map<QString, Shown> onScreen = textControls(dark);
        const QColor fill = dark->palette().color(dark->backgroundRole());
        const QImage onDark = platform::renderWindow(dark).image(platform::kScreenDpi);

        // Rendering under the dark scheme matches the light one exactly. The on-screen colours and
        // fill read afterwards are still those captured before rendering.
        QCOMPARE(onDark, onLight);
        QVERIFY(textControls(dark) == onScreen);
        QCOMPARE(dark->palette().color(dark->backgroundRole()), fill);
    }
};

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
