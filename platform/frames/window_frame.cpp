// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frames/window_frame.h"

#include "window_frame_watch_p.h"

#include <QWidget>

namespace platform {

Qt::WindowFlags windowFlagsFor(Frame frame)
{
    switch (frame) {
    case Frame::NoTitleBar:
        // The customize hint with no title hint drops the caption and its boxes; the resizable
        // border is asked of the window manager by applyFrameHints.
        return Qt::Window | Qt::CustomizeWindowHint;
    case Frame::Titled:
        return Qt::Window;
    case Frame::TitledNoMinimise:
        // The customize hint means only the listed hints apply, so of the usual boxes just
        // minimise is left out.
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    case Frame::FixedDialog:
        // Title only: without the system menu hint there is no close, minimise or maximise box.
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case Frame::None:
        return Qt::Window | Qt::FramelessWindowHint;
    }
    // Reached only by a value outside the enum.
    return Qt::Window;
}

void watchWindowFrames()
{
    // Making the watch sends the frame requests at once; the answers arrive later through the
    // event loop.
    FrameWatch::instance();
}

void applyFrameHints(QWidget& window, Frame frame)
{
    FrameWatch* watch = FrameWatch::instance();
    // Off X11 there is no watch, and without a native window there is no id to set hints on.
    if (!watch || !window.windowHandle())
        return;
    watch->watch(window, frame);
    const bool titled =
        frame == Frame::Titled || frame == Frame::TitledNoMinimise || frame == Frame::FixedDialog;
    if (titled && window.windowTitle().isEmpty())
        watch->setBlankTitle(window);
}

QMargins expectedFrame(const QWidget& window, Frame frame)
{
    // On X11, empty margins when the window manager has not yet answered for this kind; Qt's
    // geometry is not consulted there.
    if (const FrameWatch* watch = FrameWatch::instance())
        return watch->expected(frame).value_or(QMargins());
    // Elsewhere each margin is the gap between outer and inner rectangles: outer left 90 and inner
    // left 100 give a left margin of 10.
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void moveFrame(QWidget& window, QPoint corner)
{
    FrameWatch* watch = FrameWatch::instance();
    // Hidden windows are moved directly; shown ones ask the window manager, which moves the
    // frame's corner rather than the client area's.
    if (watch && window.isVisible()) {
        watch->moveFrame(window, corner);
        return;
    }
    // A top-level window's position is its frame's: before it is mapped, the
    // window manager is asked to put the frame's corner there.
    window.move(corner);
}

FrameEvent::FrameEvent(Kind kind, std::optional<QMargins> margins)
    : QEvent(eventType())
    , kind_(kind)
    , margins_(margins)
{
}

QEvent::Type FrameEvent::eventType()
{
    // Registered once, on the first call, so every FrameEvent shares one type.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace platform
