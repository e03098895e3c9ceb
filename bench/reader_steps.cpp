// SPDX-License-Identifier: GPL-3.0-or-later
// How long the GUI thread is held up at each step of a reading while a screen
// reader listens: the program starts as it always does, and this binary
// presses its buttons one step at a time (as a keyboard user's Space does),
// leaving a moment after each for the screen reader's questions. A timer
// that asks to run every millisecond measures the longest time the event
// loop went without turning, from the press until the next one: on the wall
// clock, and in the GUI thread's own processor time (which a loaded machine
// that holds the thread back does not add to). Prints one JSON object: the
// steps in order, each with its longest block in ms.

#include "longest_block.h"
#include "shell/program_start.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

// A window by its caption (or, for the start-up window that has none, the
// name a screen reader reads), a button in it by its text (or, for the
// arrows that have none, the name a screen reader reads).
struct Press {
    const char* window;
    const char* button;
};

// The keyboard journey's windows, deals and report steps.
constexpr Press kSteps[] = {
    {"Veltrano", "Enter"},
    {"Choose the Identifier", "Next Card"},
    {"Choose the Identifier", "Next Card"},
    {"Choose the Identifier", "Click here to choose the Identifier on the left......."},
    {"Main Menu", "One Card Reading"},
    {"One Card Reading", "Pick Your Cards"},
    {"One Card Reading", "Reading Report"},
    {"One Card Reading", "Main Menu"},
    {"Main Menu", "Three Card Reading"},
    {"Three Card Reading", "Pick Your Cards"},
    {"Three Card Reading", "Reading Report"},
    {"Three Card Reading", "Main Menu"},
    {"Main Menu", "Celtic Cross Reading"},
    {"Celtic Cross Reading", "Pick Your Cards"},
    {"Celtic Cross Reading", "Reading Report"},
    {"Report on Celtic Cross Reading", "Next position"},
    {"Report on Celtic Cross Reading", "Next position"},
    {"Report on Celtic Cross Reading", "Previous position"},
};

// Long enough for Orca to speak, flash the braille line and ask what it asks.
constexpr int kSettleMs = 1500;

QAbstractButton* findButton(const Press& press)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QLatin1String name(press.window);
        if (!window->isVisible() || (window->windowTitle() != name && window->accessibleName() != name))
            continue;
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            if (button->text() == QLatin1String(press.button) ||
                button->accessibleName() == QLatin1String(press.button))
                return button;
        }
    }
    return nullptr;
}

class Steps : public QObject {
public:
    Steps()
    {
        // The start-up window opening is the first step.
        QTimer::singleShot(kSettleMs * 2, this, [this] { close("start-up window"); });
    }

private:
    void close(const QString& name)
    {
        results_.append(QJsonObject{
            {"step", name}, {"longest_block_ms", block_.ms()}, {"longest_busy_ms", block_.workingMs()}});
        if (next_ == std::size(kSteps)) {
            std::printf("%s\n", QJsonDocument(QJsonObject{{"steps", results_}}).toJson().constData());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        const Press& press = kSteps[next_++];
        QAbstractButton* button = findButton(press);
        if (!button) {
            std::fprintf(stderr, "no button '%s' in a window '%s'\n", press.button, press.window);
            QCoreApplication::exit(1);
            return;
        }
        block_.restart();
        button->click();
        const QString step =
            QStringLiteral("%1: %2").arg(QLatin1String(press.window), QLatin1String(press.button));
        QTimer::singleShot(kSettleMs, this, [this, step] { close(step); });
    }

    bench::LongestBlock block_;
    std::size_t next_ = 0;
    QJsonArray results_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    shell::startProgram();
    Steps steps;
    return QApplication::exec();
}
