// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_frame_watch_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform {
namespace {

constexpr std::uint32_t kFunctions = 1, kDecorations = 2;                                   // flags
constexpr std::uint32_t kResize = 2, kMove = 4, kMinimise = 8, kMaximise = 16, kClose = 32; // functions
constexpr std::uint32_t kBorder = 2, kResizeHandle = 4, kTitle = 8, kMenu = 16, kMinimiseBox = 32,
                        kMaximiseBox = 64; // decorations

struct FrameHints {
    Frame frame;
    std::uint32_t functions;
    std::uint32_t decorations;
};

// A border alone: openbox draws a thin frame that resizes, with no title. A
// caption-less window still takes a close request (Alt+F4), which asks
// before the program ends. The fixed dialog can only be moved.
constexpr FrameHints kFrameHints[] = {
    {Frame::NoTitleBar, kResize | kMove | kClose, kBorder},
    {Frame::Titled, kResize | kMove | kMinimise | kMaximise | kClose,
     kBorder | kResizeHandle | kTitle | kMenu | kMinimiseBox | kMaximiseBox},
    {Frame::TitledNoMinimise, kResize | kMove | kMaximise | kClose,
     kBorder | kResizeHandle | kTitle | kMenu | kMaximiseBox},
    {Frame::FixedDialog, kMove, kBorder | kTitle},
};

const FrameHints* hintsFor(Frame frame)
{
    for (const FrameHints& hints : kFrameHints) {
        if (hints.frame == frame)
            return &hints;
    }
    return nullptr;
}

constexpr const char* kAtomNames[] = {"_NET_FRAME_EXTENTS",     "_NET_REQUEST_FRAME_EXTENTS",
                                      "_NET_MOVERESIZE_WINDOW", "_MOTIF_WM_HINTS",
                                      "_NET_WM_NAME",           "UTF8_STRING"};

// _NET_MOVERESIZE_WINDOW: the corner the position names, which coordinates
// it sets, and who asks.
constexpr std::uint32_t kNorthWestGravity = 1, kSetX = 1u << 8, kSetY = 1u << 9, kFromApplication = 1u << 12;

QPointer<FrameWatch>& theWatch()
{
    static QPointer<FrameWatch> watch;
    return watch;
}

} // namespace

// Most window managers draw either a whole frame, title included, or none; a
// few draw a border alone. An answer with a title bar for a border says the
// window manager is one of the first kind. So does an answer of no frame at
// all: mutter 48 gives it for a window it has not framed yet, and then draws
// its title bar round any window that asks for a border.
bool drawsBorderAlone(const QMargins& answer)
{
    return !answer.isNull() && answer.top() <= answer.bottom();
}

FrameWatch* FrameWatch::instance()
{
    QPointer<FrameWatch>& watch = theWatch();
    if (watch)
        return watch;
    // Other platforms may answer for X11 too, without a connection.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    watch = new FrameWatch(connection);
    return watch;
}

FrameWatch::FrameWatch(xcb_connection_t* connection)
    : QObject(QCoreApplication::instance())
    , connection_(connection)
    , root_(xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root)
{
    xcb_intern_atom_cookie_t cookies[AtomCount];
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] =
            xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(kAtomNames[i])), kAtomNames[i]);
    for (int i = 0; i < AtomCount; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookies[i], nullptr);
        atoms_[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    ask();
}

FrameWatch::~FrameWatch()
{
    for (const Probe& probe : probes_)
        xcb_destroy_window(connection_, probe.id);
    xcb_flush(connection_);
}

// One small window of our own for each kind of frame, never mapped, with the
// frame's hints: the window manager's answer to the frame request for it is
// what it would draw round a window with those hints.
void FrameWatch::ask()
{
    for (const FrameHints& kind : kFrameHints) {
        const xcb_window_t id = xcb_generate_id(connection_);
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, id, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        setHints(id, MotifHints{kFunctions | kDecorations, kind.functions, kind.decorations, 0, 0});
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = id;
        request.type = atoms_[RequestFrameExtents];
        xcb_send_event(connection_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&request));
        probes_.push_back({id, kind.decorations});
    }
    xcb_flush(connection_);
}

// The answers that are there already, read once, when the first window is
// about to be shown: a window manager that answers at once gives the first
// window its frame from the start. Later answers come as events.
void FrameWatch::collectAnswers()
{
    if (collected_)
        return;
    collected_ = true;
    for (const Probe& probe : std::vector<Probe>(probes_)) {
        if (const std::optional<QMargins> frame = readExtents(probe.id))
            answered(probe, *frame);
    }
}

std::optional<QMargins> FrameWatch::readExtents(xcb_window_t id)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection_, 0, id, atoms_[FrameExtents], XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection_, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom.
    return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
}

void FrameWatch::answered(const Probe& probe, const QMargins& frame)
{
    frames_[probe.decorations] = frame;
    xcb_destroy_window(connection_, probe.id);
    std::erase_if(probes_, [&](const Probe& asked) { return asked.id == probe.id; });
    xcb_flush(connection_);
    if (probe.decorations != kBorder || borderAlone_)
        return;
    borderAlone_ = drawsBorderAlone(frame);
    if (!*borderAlone_)
        return;
    // The caption-less windows shown so far went without a border; they get
    // it now, and find their place again once it is drawn.
    for (auto& [id, watched] : watched_) {
        if (!watched.window || watched.frame != Frame::NoTitleBar)
            continue;
        setHints(id, *hints(Frame::NoTitleBar));
        if (watched.window->isVisible()) {
            watched.changed = true;
            QCoreApplication::postEvent(watched.window,
                                        new FrameEvent(FrameEvent::Kind::HintsChanged, frame));
        }
    }
    xcb_flush(connection_);
}

void FrameWatch::drawn(xcb_window_t id, const QMargins& frame)
{
    const auto at = watched_.find(id);
    if (at == watched_.end())
        return;
    if (!at->second.window) {
        watched_.erase(at);
        return;
    }
    if (!at->second.changed) {
        if (const std::optional<MotifHints> asked = hints(at->second.frame))
            frames_[asked->decorations] = frame;
    }
    QCoreApplication::postEvent(at->second.window, new FrameEvent(FrameEvent::Kind::Drawn, frame));
}

std::optional<MotifHints> FrameWatch::hints(Frame frame) const
{
    const FrameHints* kind = hintsFor(frame);
    if (!kind)
        return std::nullopt;
    MotifHints motif{kFunctions | kDecorations, kind->functions, kind->decorations, 0, 0};
    if (frame == Frame::NoTitleBar && !borderAlone_.value_or(false))
        motif.decorations = 0;
    return motif;
}

std::optional<QMargins> FrameWatch::expected(Frame frame) const
{
    const std::optional<MotifHints> asked = hints(frame);
    if (!asked)
        return std::nullopt;
    const auto at = frames_.find(asked->decorations);
    if (at != frames_.end())
        return at->second;
    // No decorations: no frame, whatever the window manager.
    if (asked->decorations == 0)
        return QMargins();
    return std::nullopt;
}

void FrameWatch::watch(QWidget& window, Frame frame)
{
    collectAnswers();
    const auto id = xcb_window_t(window.winId());
    Watched& watched = watched_[id];
    if (watched.window != &window)
        watched = Watched{&window, frame};
    if (const std::optional<MotifHints> motif = hints(frame))
        setHints(id, *motif);
    xcb_flush(connection_);
}

void FrameWatch::moveFrame(const QWidget& window, QPoint corner)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window.winId());
    request.type = atoms_[MoveResizeWindow];
    request.data.data32[0] = kNorthWestGravity | kFromApplication | kSetX | kSetY;
    request.data.data32[1] = std::uint32_t(corner.x());
    request.data.data32[2] = std::uint32_t(corner.y());
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
}

void FrameWatch::setBlankTitle(const QWidget& window)
{
    // Qt names a window with an empty caption after the application; the
    // caption stays empty (and the accessible name as it is), only the title
    // bar the window manager draws reads blank.
    static constexpr char kBlank[] = " ";
    const auto id = xcb_window_t(window.winId());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, atoms_[WmName], atoms_[Utf8String], 8, 1,
                        kBlank);
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1,
                        kBlank);
    xcb_flush(connection_);
}

void FrameWatch::setHints(xcb_window_t id, const MotifHints& hints)
{
    // The window managers read the property only with its own type.
    const xcb_atom_t type = atoms_[WmHints];
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, id, type, type, 32, 5, &hints);
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->atom != atoms_[FrameExtents] || change->state != XCB_PROPERTY_NEW_VALUE)
        return false;
    // Qt reads the frame too: the event goes on to it in any case.
    const auto probe = std::find_if(probes_.begin(), probes_.end(),
                                    [&](const Probe& asked) { return asked.id == change->window; });
    if (probe == probes_.end() && !watched_.contains(change->window))
        return false;
    const std::optional<QMargins> frame = readExtents(change->window);
    if (!frame)
        return false;
    if (probe != probes_.end())
        answered(Probe(*probe), *frame);
    else
        drawn(change->window, *frame);
    return false;
}

} // namespace platform
