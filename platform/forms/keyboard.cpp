// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/forms/keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

namespace platform {
namespace {

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // Return with Shift, Ctrl or Alt passes on untouched; the keypad flag alone is allowed,
        // since the keypad's Enter carries it.
        if (!enter || !button || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // A held key clicks once; its repeats are still swallowed, so none reach the button.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void pressOnReturn(QAbstractButton* button)
{
    // The filter is the button's child, so it is deleted with the button.
    button->installEventFilter(new ReturnPresses(button));
}

void drawFocusFrame(QPainter& painter, const QWidget& control)
{
    if (!control.hasFocus())
        return;
    painter.save();
    painter.setPen(QPen(control.palette().color(control.foregroundRole()), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Right and bottom take 4 because a one-pixel pen outlines a rectangle one pixel wider and
    // taller than it: on a 75-pixel-wide control the lines fall at columns 3 and 71, three in from
    // each side.
    painter.drawRect(control.rect().adjusted(3, 3, -4, -4));
    painter.restore();
}

} // namespace platform
