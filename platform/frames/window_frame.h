// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QMargins>
#include <QPoint>
#include <Qt>
#include <optional>

class QWidget;

namespace platform {

// How a window's frame looks. Windows without a caption have no title bar at
// all; the print pages have no frame either.
enum class Frame {
    NoTitleBar,       // sizable border, no caption, no control box
    Titled,           // caption, close, minimise and maximise boxes
    TitledNoMinimise, // caption, close and maximise boxes
    FixedDialog,      // caption only, fixed size, no control box
    None,             // no border, no title bar
};

Qt::WindowFlags windowFlagsFor(Frame frame);

// Starts learning, without waiting, what the X11 window manager draws round
// each kind of frame; the answers come through the event loop. Call when the
// first window is made; does nothing on other platforms.
void watchWindowFrames();

// Tells the X11 window manager what the frame offers, where Qt's flags
// cannot: a border with resize handles but no title, or a title bar without
// the boxes the window does not have; and a blank title bar where the
// caption is empty. Call once the native window exists and before it is
// mapped; does nothing on other platforms.
void applyFrameHints(QWidget& window, Frame frame);

// The frame round a window not yet shown, as far as it can be known before
// it is: on X11 what the window manager drew round an earlier window of the
// same kind or answered for one, if it did; elsewhere what Qt says.
QMargins expectedFrame(const QWidget& window, Frame frame);

// Puts the outer corner of a window's frame at `corner`. A window not yet
// shown is placed before it is mapped; a shown one is moved by the window
// manager, frame and all.
void moveFrame(QWidget& window, QPoint corner);

// What the X11 window manager tells a window about its frame, in the order
// it tells it.
class FrameEvent : public QEvent {
public:
    enum class Kind {
        Drawn,        // the frame it draws round the window now
        HintsChanged, // the window asks for another frame; the drawn one follows
    };

    FrameEvent(Kind kind, std::optional<QMargins> margins);

    Kind kind() const { return kind_; }
    // Drawn: the frame. HintsChanged: the frame the window manager said it
    // draws for the new hints, if it said.
    const std::optional<QMargins>& margins() const { return margins_; }

    static QEvent::Type eventType();

private:
    Kind kind_;
    std::optional<QMargins> margins_;
};

} // namespace platform
