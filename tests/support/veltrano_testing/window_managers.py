# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktops most users have, as the runs start them: X11 window managers
in Xvfb, and Wayland compositors, headless, with XWayland. What each needs
installed, the session it announces, and what holds under it that is the
window manager's doing."""

import glob
from dataclasses import dataclass, field

OPENBOX = ["openbox", "--sm-disable"]
# xfwm4 keeps its settings in xfconf, which it reaches over the session bus;
# it stays off the accessibility bus, which may belong to an earlier run.
XFWM4 = ["env", "NO_AT_BRIDGE=1", "xfwm4", "--compositor=off", "--sm-client-disable"]
# In a private X server, --replace has only its own display to take over.
MUTTER = ["mutter", "--x11", "--replace", "--sm-disable"]
KWIN = ["kwin_x11", "--replace"]

# Wayland compositors that run headless and start XWayland, by name: how to
# start one on a socket of ours, a screen size and a program it launches.
COMPOSITORS = {
    "mutter": lambda socket, size, child: [
        "mutter", "--wayland", "--headless", "--virtual-monitor", "%dx%d" % size, "--wayland-display", socket,
        "--", child],
    "kwin": lambda socket, size, child: [
        "kwin_wayland", "--virtual", "--xwayland", "--width", str(size[0]), "--height", str(size[1]),
        "--socket", socket, child],
}

# KWin draws no frames without a decoration; Breeze is KDE's own. Plasma 5
# keeps it as a Qt 5 plugin under org.kde.kdecoration2; KWin 6 has it as a
# Qt 6 plugin, its folder named after the decoration library's version.
BREEZE_DECORATIONS = "/usr/lib/*/qt[56]/plugins/org.kde.kdecoration*/*breeze*.so"


def breeze_decoration():
    """Where KDE's Breeze decoration is installed, or None."""
    found = sorted(glob.glob(BREEZE_DECORATIONS))
    return found[0] if found else None


@dataclass
class Case:
    """A desktop, and what holds under it that is the window manager's doing."""
    tools: list                       # what must be installed, else the run skips
    window_manager: list = None       # an X11 window manager in Xvfb, or
    compositor: str = None            # a Wayland compositor with XWayland
    env: dict = field(default_factory=dict)  # the session's, for the window manager and the program
    border_alone: bool = False        # draws a border without a title bar
    minimises_everything: bool = False  # offers minimise whatever the hints say
    closes_without_close_box: bool = True  # a close request reaches a window without one
    needs_breeze: bool = False        # draws frames only with KDE's decoration

    def missing(self):
        """What else this desktop needs that is not installed, or None."""
        if self.needs_breeze and breeze_decoration() is None:
            return "KDE's Breeze window decoration (%s)" % BREEZE_DECORATIONS
        return None


# The session as each desktop announces it; Qt lays out dialog buttons by it.
GNOME = {"XDG_CURRENT_DESKTOP": "GNOME"}
KDE = {"XDG_CURRENT_DESKTOP": "KDE"}
DESKTOPS = {
    "openbox": Case(["openbox"], window_manager=OPENBOX, border_alone=True, minimises_everything=True),
    "xfwm4": Case(["xfwm4"], window_manager=XFWM4, env=GNOME),
    "mutter": Case(["mutter"], window_manager=MUTTER, env=GNOME),
    "kwin": Case(["kwin_x11"], window_manager=KWIN, env=KDE, minimises_everything=True,
                 closes_without_close_box=False, needs_breeze=True),
    "mutter-wayland": Case(["mutter", "Xwayland"], compositor="mutter", env=GNOME),
    "kwin-wayland": Case(["kwin_wayland", "Xwayland"], compositor="kwin", env=KDE, minimises_everything=True,
                         closes_without_close_box=False, needs_breeze=True),
}
