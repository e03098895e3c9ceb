// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/frames/window_frame.h"

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace platform {

// Whether the window manager that gave this answer for a window asking for a
// border and no title draws just that.
bool drawsBorderAlone(const QMargins& answer);

// The Motif hints that X11 window managers read, as five 32-bit fields.
struct MotifHints {
    std::uint32_t flags = 0;
    std::uint32_t functions = 0;
    std::uint32_t decorations = 0;
    std::uint32_t inputMode = 0;
    std::uint32_t status = 0;
};

// What the X11 window manager draws round windows, learnt without waiting
// for it. It is asked what it would draw round a window of each kind of
// frame, on small windows of our own that are never shown, and it tells the
// frame of every window it draws; both answers arrive as changes of the
// windows' _NET_FRAME_EXTENTS, which the event loop hands here. A window
// manager that never answers, or none at all, only leaves the answers unknown.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    // The watch of this X11 connection, made on first use; null on other
    // platforms.
    static FrameWatch* instance();

    ~FrameWatch() override;

    // The Motif hints a window of this frame asks for now. A window without
    // a caption asks for a border only once the window manager has said it
    // draws one without a title bar: most draw a title bar with any border.
    std::optional<MotifHints> hints(Frame frame) const;

    // The frame the window manager draws for those hints, if known.
    std::optional<QMargins> expected(Frame frame) const;

    // Sets the window's hints and follows what the window manager says of
    // its frame from now on (FrameEvent).
    void watch(QWidget& window, Frame frame);

    // Asks the window manager to put the outer corner of a shown window's
    // frame at `corner`.
    void moveFrame(const QWidget& window, QPoint corner);

    void setBlankTitle(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    enum Atom { FrameExtents, RequestFrameExtents, MoveResizeWindow, WmHints, WmName, Utf8String, AtomCount };

    struct Probe {
        xcb_window_t id;
        std::uint32_t decorations;
    };
    struct Watched {
        QPointer<QWidget> window;
        Frame frame;
        // Its hints changed while it was shown: a frame it tells may have
        // been drawn for the old ones.
        bool changed = false;
    };

    explicit FrameWatch(xcb_connection_t* connection);
    void ask();
    void collectAnswers();
    std::optional<QMargins> readExtents(xcb_window_t id);
    void answered(const Probe& probe, const QMargins& frame);
    void drawn(xcb_window_t id, const QMargins& frame);
    void setHints(xcb_window_t id, const MotifHints& hints);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t atoms_[AtomCount] = {};
    std::vector<Probe> probes_;
    bool collected_ = false;
    std::optional<bool> borderAlone_;
    std::map<std::uint32_t, QMargins> frames_; // by the decorations asked for
    std::map<xcb_window_t, Watched> watched_;
};

} // namespace platform
