// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/accessibility.h"

#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace platform {
namespace {

// Returns an interface with the Graphic role for a PictureBox and the Window role for a Form; for
// any other object it returns nullptr, so Qt falls back to its own interfaces.
QAccessibleInterface* describe(const QString&, QObject* object)
{
    if (auto* picture = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* window = qobject_cast<Form*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

// Nothing on screen changes with the focus: the widgets this is for draw no
// focus frame and no caret.
class ReadingStop : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static void set(QWidget* text, bool on) { text->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); }

protected:
    // Runs on each Show of the watched widget, so the focus policy follows whether a screen reader
    // is active at that moment; returning false still lets the widget handle the show.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            set(static_cast<QWidget*>(watched), QAccessible::isActive());
        return false;
    }
};

} // namespace

void stopForReading(QWidget* text)
{
    text->installEventFilter(new ReadingStop(text));
}

void setReadingStops(QWidget* window, bool on)
{
    // The stops are found through their filter objects, which stopForReading parents to the text
    // widget, so each filter's parent is the widget to switch.
    for (auto* stop : window->findChildren<ReadingStop*>())
        ReadingStop::set(static_cast<QWidget*>(stop->parent()), on);
}

void installAccessibility()
{
    // The static initialiser runs once, so later calls install no second factory.
    static const bool installed = (QAccessible::installFactory(describe), true);
    (void)installed;
}

} // namespace platform

#include "accessibility.moc"
