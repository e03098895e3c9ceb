// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/platform_support.h"

#include "platform/forms/colours.h"
#include "platform/forms/geometry.h"
#include "platform/forms/registry.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace uitest {
namespace {

// Polls the active modal widget through zero-delay timers until a QMessageBox shows, then records
// it in seen and answers it. The poll runs only while an event loop runs, so the helper must be
// called before the code that opens the box. seen is captured by reference and must outlive the
// box. After 200 empty retries the helper gives up and leaves seen untouched.
void whenQuestionShows(Question& seen, const std::function<void(QMessageBox*)>& answer, int triesLeft = 200)
{
    QTimer::singleShot(0, [&seen, answer, triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0)
                whenQuestionShows(seen, answer, triesLeft - 1);
            return;
        }
        seen = questionShown(box);
        answer(box);
    });
}

QString fontText(const QFont& font)
{
    // QString::number drops a zero fraction, so a 9-point font reads "Sans 9" and a bold italic
    // one "Sans 9 bold italic".
    QString described = font.family() + ' ' + QString::number(font.pointSizeF());
    if (font.bold())
        described += " bold";
    if (font.italic())
        described += " italic";
    return described;
}

QString colourText(std::uint32_t value)
{
    // Always eight hex digits, zero-padded: 255 gives "0x000000ff".
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

} // namespace

QString plain(QString text)
{
    // Removes every '&' mnemonic marker, so "&Yes" compares as "Yes".
    return text.remove('&');
}

void freshWindows()
{
    // Once a case has ended the program, every event loop refuses to run
    // until the application's own loop has started afresh.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // Returns at once, because the queued exit runs on the loop's first pass.
    QCoreApplication::exec();

    // Forms are destroyed and their deferred deletions flushed, so the next case starts with no
    // windows left over.
    platform::destroyAllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QAbstractButton*> buttonsLeftToRight(const QMessageBox* box)
{
    // Sorted by x so that the order matches what the user sees, whatever order buttons() returns.
    QList<QAbstractButton*> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    return buttons;
}

Question questionShown(const QMessageBox* box)
{
    Question seen;
    // A Question left with asked unset shows that no box appeared.
    seen.asked = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.hasIcon = box->icon() != QMessageBox::NoIcon;
    for (QAbstractButton* button : buttonsLeftToRight(box))
        seen.buttons << plain(button->text());
    if (box->defaultButton())
        seen.defaultButton = plain(box->defaultButton()->text());
    return seen;
}

void answerNextQuestion(Question& seen, int key)
{
    whenQuestionShows(seen, [key](QMessageBox* box) { QTest::keyClick(box, Qt::Key(key)); });
}

void answerNextQuestion(Question& seen, const QString& buttonText)
{
    whenQuestionShows(seen, [buttonText](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) {
            if (plain(button->text()) == buttonText) {
                button->click();
                return;
            }
        }
        // QFAIL here returns only from the lambda, while still recording the failure.
        QFAIL(qPrintable("no button " + buttonText));
    });
}

// Returns the code the program ended with when action ends it, since that exit stops this loop
// too; otherwise the loop is left with -1.
int runUntilProgramEnds(const std::function<void()>& action)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop, &action] {
        action();
        // Ending the program stops every running loop, this one included.
        if (loop.isRunning())
            loop.exit(-1);
    });
    return loop.exec();
}

QStringList focusChain(QWidget* window)
{
    QStringList names;
    // Goes once around the chain back to the window, keeping only direct children that can take
    // focus, so nested widgets are left out.
    for (QWidget* at = window->nextInFocusChain(); at != window; at = at->nextInFocusChain()) {
        if (at->parentWidget() == window && at->focusPolicy() != Qt::NoFocus)
            names << at->objectName();
    }
    return names;
}

QStringList visibleWindows()
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            names << window->objectName();
    }
    // Sorted so that the result does not depend on the order in which windows were made.
    names.sort();
    return names;
}

QRect pixels(const QRect& twips)
{
    return platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

// Gives the mean absolute difference per colour channel, from 0 to 255, walking a's size in b as
// well. For example, two pixels differing only by 30 in red give 30 / (3 × 2) = 5.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

QPalette darkPalette()
{
    QPalette dark;
    const QColor window(50, 50, 50);
    const QColor base(30, 30, 30);
    const QColor text(230, 230, 230);
    for (auto [role, colour] : {std::pair{QPalette::Window, window},
                                {QPalette::WindowText, text},
                                {QPalette::Base, base},
                                {QPalette::AlternateBase, window},
                                {QPalette::Text, text},
                                {QPalette::Button, QColor(60, 60, 60)},
                                {QPalette::ButtonText, text},
                                {QPalette::BrightText, QColor(Qt::white)},
                                {QPalette::ToolTipBase, window},
                                {QPalette::ToolTipText, text},
                                {QPalette::PlaceholderText, QColor(140, 140, 140)},
                                {QPalette::Light, QColor(90, 90, 90)},
                                {QPalette::Midlight, QColor(75, 75, 75)},
                                {QPalette::Mid, QColor(40, 40, 40)},
                                {QPalette::Dark, QColor(20, 20, 20)},
                                {QPalette::Shadow, QColor(Qt::black)},
                                {QPalette::Highlight, QColor(42, 130, 218)},
                                {QPalette::HighlightedText, QColor(Qt::white)}})
        dark.setColor(role, colour);
    return dark;
}

QString lookDifference(QWidget* window, const ControlLooks& looks)
{
    // Returns "missing" when no child has the name, an empty string when everything matches, and
    // otherwise the differences joined by commas.
    auto* control = window->findChild<QWidget*>(looks.control);
    if (!control)
        return "missing";
    QStringList differences;
    const QRect place = pixels(looks.twips);
    if (control->geometry() != place)
        differences << QStringLiteral("placed at %1,%2 %3x%4")
                           .arg(control->x())
                           .arg(control->y())
                           .arg(control->width())
                           .arg(control->height());
    const auto* label = qobject_cast<QLabel*>(control);
    const auto* button = qobject_cast<QAbstractButton*>(control);
    // A null text means the text is not checked, whereas an empty text must match an empty one.
    if (!looks.text.isNull()) {
        const QString shown = label ? label->text() : button ? button->text() : QString();
        if (shown != looks.text)
            differences << "text " + shown;
    }
    // kNotGiven marks a colour that is not checked.
    if (looks.back != kNotGiven && platform::backColor(control) != looks.back)
        differences << "back " + colourText(platform::backColor(control));
    // A text box writes in its Text colour, everything else in its foreground.
    const QPalette::ColorRole foreRole =
        qobject_cast<QAbstractScrollArea*>(control) ? QPalette::Text : control->foregroundRole();
    const QColor fore = control->palette().color(foreRole);
    if (looks.fore != kNotGiven && fore != platform::toColor(looks.fore))
        differences << "fore " + fore.name();
    if (!looks.font.isEmpty() && fontText(control->font()) != looks.font)
        differences << "font " + fontText(control->font());
    // Centring is checked only for labels.
    if (label && bool(label->alignment() & Qt::AlignHCenter) != looks.centred)
        differences << (looks.centred ? "not centred" : "centred");
    return differences.join(", ");
}

} // namespace uitest
