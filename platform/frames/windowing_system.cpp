// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/frames/windowing_system.h"

#include <QtGlobal>
#include <cstring>

namespace platform {

// A platform the user chose, through QT_QPA_PLATFORM or a -platform argument, is left to Qt by
// returning empty. Otherwise a Wayland session with DISPLAY also set yields "xcb;wayland", and one
// without DISPLAY yields plain "wayland".
QByteArray preferredPlatform(const Session& session)
{
    if (!session.qpaPlatform.isEmpty() || session.platformArgument)
        return {};
    // Either sign of Wayland suffices: a set WAYLAND_DISPLAY, or XDG_SESSION_TYPE equal to
    // "wayland".
    const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == "wayland";
    if (!wayland)
        return {};
    // Wayland stays the fallback: an X server that will not answer must not
    // keep the program from starting.
    return session.display.isEmpty() ? QByteArray("wayland") : QByteArray("xcb;wayland");
}

Session currentSession(int argc, const char* const* argv)
{
    Session session{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
                    qgetenv("XDG_SESSION_TYPE")};
    // argv[0] is the program itself; only the presence of the flag matters, not the plugin named
    // after it.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            session.platformArgument = true;
    }
    return session;
}

void choosePlatform(int argc, const char* const* argv)
{
    const QByteArray platform = preferredPlatform(currentSession(argc, argv));
    // Nothing is written when the answer is empty, so Qt's own choice stands.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace platform
