#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Veltrano under the desktops most users have, one run of the program each:
the X11 window managers openbox (set not to focus new windows), xfwm4, mutter
and KWin in Xvfb, and the Wayland compositors mutter and KWin, headless, with
the program on their XWayland as a Wayland session starts it.

For every window: its client size, the frame the window manager draws, the
actions it offers, its outer frame centred on the screen by the program's
rule (a window whose frame is told only once it is shown may move once, and
must end there), and what a close request from the window manager does (the
exit question on the windows without a caption, answered No or Cancel, after
which the window is still there; About put away; the others closed). Also:
the blank title bar of the Celtic Cross window, the main menu where it was
after a reading, the order of the exit question's buttons, Return on a
focused button, and (where the screen can be photographed) the instructions
of the Identifier window without a scroll bar. Run it inside a private D-Bus
session:

    dbus-run-session -- /usr/bin/python3 desktop_placement.py VELTRANO_BINARY DESKTOP [SCREENSHOT_FOLDER]

DESKTOP is one of the names in veltrano_testing.window_managers.DESKTOPS.
"""

import os
import shutil
import sys
import tempfile
import time

from veltrano_testing.accessibility_bus import skip_unless_screen_reader, start_bus
from veltrano_testing.checks import check, skip, step, wait_until
from veltrano_testing.pictures import mean_colour
from veltrano_testing.program import check_ended, launch
from veltrano_testing.veltrano_windows import SIZES, TITLES, region
from veltrano_testing.wayland_sessions import Compositor
from veltrano_testing.window_managers import DESKTOPS
from veltrano_testing.x_desktop import Desktop, skip_unless_tools

SCREEN = (1600, 1000)
CAPTIONLESS = ["OmvelisForm", "Significateur", "MainMenu", "OneCard", "ThreeCards"]


def actions_never(case, name):
    """The actions a window must not offer under this desktop."""
    if name in CAPTIONLESS:
        return [] if case.minimises_everything else ["MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"]
    if name == "About":
        return (["RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"] + ([] if case.minimises_everything else ["MINIMIZE"])
                + ([] if case.closes_without_close_box else ["CLOSE"]))
    if name == "CelticCross":
        return [] if case.minimises_everything else ["MINIMIZE"]
    return []


def actions_always(name):
    if name in CAPTIONLESS:
        return ["RESIZE", "MOVE"]
    if name == "About":
        return ["MOVE"]
    return ["RESIZE", "MOVE", "CLOSE"] + (["MINIMIZE"] if name != "CelticCross" else [])


def lround(value):
    """Half away from zero, as the program rounds twips to pixels."""
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


def centred(screen, outer):
    """The outer corner the centring rule gives: in twips, halves kept."""
    return lround((screen * 15 - outer * 15) / 2.0 / 15)


def buttons_left_to_right(dialog):
    found = controls(dialog, "push button")
    found.sort(key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x)
    return [n.name.replace("&", "") for n in found]


class Run:
    """One run of the program under one desktop, with what it saw of each
    window's place."""

    def __init__(self, case, desktop, program):
        self.case, self.desktop, self.program = case, desktop, program
        self.places = []

    def prop(self, window_id, name):
        out = self.desktop.run(["xprop", "-id", window_id, name], check=False).stdout.strip()
        return out.split("=", 1)[1].strip() if "=" in out else None

    def extents(self, window_id):
        value = self.prop(window_id, "_NET_FRAME_EXTENTS")
        return tuple(int(v) for v in value.split(",")) if value else None

    def allowed_actions(self, window_id):
        value = self.prop(window_id, "_NET_WM_ALLOWED_ACTIONS") or ""
        return {a.strip().replace("_NET_WM_ACTION_", "") for a in value.split(",") if a.strip()}

    def frame_of(self, name, window_id):
        """The frame drawn round a window: left, right, top, bottom. A window
        manager that draws none may not say so."""
        if name in CAPTIONLESS and not self.case.border_alone:
            time.sleep(0.2)
            return self.extents(window_id) or (0, 0, 0, 0)
        return wait_until(lambda: self.extents(window_id), "the frame of %s" % name)

    def check_window(self, name):
        """The window on screen with its client size, frame, actions and
        place; its (id, x, y, width, height)."""
        window = self.desktop.wait_for_window(self.program.pid, SIZES[name], name)
        window_id = window[0]
        if name in CAPTIONLESS and self.case.border_alone:
            # Its border may come a moment after the window.
            wait_until(lambda: (self.extents(window_id) or (0,))[0] >= 1, "a border round %s" % name)
        frame = self.frame_of(name, window_id)
        left, right, top, bottom = frame
        if name in CAPTIONLESS:
            check(top == bottom, "%s: no title bar" % name, frame)
            if self.case.border_alone:
                check(min(frame) >= 1, "%s: a border on every side" % name, frame)
            else:
                check(frame == (0, 0, 0, 0), "%s: no frame where a border comes only with a title" % name, frame)
        else:
            check(top > bottom + 10, "%s: a title bar" % name, frame)
        actions = self.allowed_actions(window_id)
        for action in actions_always(name):
            check(action in actions, "%s allows %s" % (name, action), sorted(actions))
        for action in actions_never(self.case, name):
            check(action not in actions, "%s does not allow %s" % (name, action), sorted(actions))
        return self.check_place(name, window)

    def check_place(self, name, window):
        """The outer frame where the centring rule puts it, once settled."""
        window_id, width, height = window[0], window[3], window[4]
        first = window[1:3]
        seen = {}

        def settled():
            frame = self.extents(window_id) or (0, 0, 0, 0)
            left, right, top, bottom = frame
            found = [w for w in self.desktop.windows(self.program.pid) if w[0] == window_id]
            if not found:
                return None
            x, y = found[0][1:3]
            wanted = (centred(SCREEN[0], width + left + right) + left, centred(SCREEN[1], height + top + bottom) + top)
            seen.update(at=(x, y), wanted=wanted, frame=frame)
            return (x, y) == wanted and found[0]

        placed = None
        deadline = time.monotonic() + 10
        while not placed and time.monotonic() < deadline:
            placed = settled()
            if not placed:
                time.sleep(0.1)
        check(placed, "%s centred with its frame %s: client at %s" % (name, seen.get("frame"), seen.get("wanted")),
              "it at %s" % (seen.get("at"),))
        frame = seen["frame"]
        self.places.append((name, frame, seen["at"], seen["wanted"], first))
        return placed

    def close_asks(self, name, window, answer, order):
        """A close request from the window manager asks the exit question; the
        answer leaves the window as it was."""
        self.desktop.run(["wmctrl", "-i", "-c", window[0]])
        question = accessible("Exit???")
        seen = buttons_left_to_right(question)
        check(seen == order, "the exit question's buttons %s" % order, seen)
        press(question, answer)
        wait_until(lambda: not is_open("Exit???"), "the exit question to go")
        time.sleep(0.3)
        check(self.program.poll() is None, "the program still running after %s on %s" % (answer, name), "it ended")
        check(is_open(TITLES[name]), "%s still on screen after %s" % (name, answer), "it went")
        self.desktop.wait_for_window(self.program.pid, SIZES[name], name)

    def close(self, name, window):
        """A close request from the window manager closes a window with a close box."""
        self.desktop.run(["wmctrl", "-i", "-c", window[0]])
        self.desktop.wait_gone(self.program.pid, SIZES[name], name)

    def window_manager(self):
        """The name the window manager gives itself."""
        out = self.desktop.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout.split()
        if not out or not out[-1].startswith("0x"):
            return None
        return self.prop(out[-1], "_NET_WM_NAME")

    def report(self):
        print("   under %s" % self.window_manager())
        print("   %-13s %-16s %-11s %-11s %s" % ("window", "frame l,r,t,b", "client at", "centred at",
                                                  "first seen at"))
        for name, frame, at, wanted, first in self.places:
            print("   %-13s %-16s %-11s %-11s %s" % (name, "%d,%d,%d,%d" % frame, "%d,%d" % at, "%d,%d" % wanted,
                                                      "%d,%d" % first))


def journey(run, keep, name_of_desktop):
    desktop, program = run.desktop, run.program
    order = ["Yes", "No", "Cancel"]

    step("%s: the start-up window; Enter shows once it is active" % name_of_desktop)
    start = run.check_window("OmvelisForm")
    accessible_start = accessible(TITLES["OmvelisForm"])
    _, x, y, width, height = start
    # Openbox is set not to hand new windows the focus: a click does.
    if desktop.pointer:
        desktop.click(x + 20, y + height - 20)
    enter = wait_until(lambda: showing(control(accessible_start, "push button", "Enter"))
                       and control(accessible_start, "push button", "Enter"), "Enter once the start-up window is active")
    run.close_asks("OmvelisForm", start, "Cancel", order)

    step("%s: Return on the focused Enter button" % name_of_desktop)
    if desktop.pointer:
        desktop.click(x + 20, y + height - 20)
    enter.queryComponent().grabFocus()
    wait_until(lambda: enter.getState().contains(pyatspi.STATE_FOCUSED), "focus on Enter")
    desktop.run(["xdotool", "key", "Return"])
    identifier = run.check_window("Significateur")

    if desktop.screenshots:
        step("%s: the instructions whole, without a scroll bar" % name_of_desktop)
        time.sleep(0.5)
        shot = desktop.screenshot("identifier.png")
        # The last 16 pixels across the box, where a scroll bar would be: black.
        strip = mean_colour(shot, *region(identifier, 240 + 6135 - 240, 2760 + 60, 200, 2175 - 120))
        check(max(strip) < 40, "black where a scroll bar would be", strip)
        if keep:
            shutil.copy(shot, os.path.join(keep, "identifier-%s.png" % name_of_desktop))
    run.close_asks("Significateur", identifier, "No", order)
    sign = accessible(TITLES["Significateur"])
    press(sign, "Next Card")
    press(sign, "Click here to choose the Identifier on the left.......")

    step("%s: the main menu; About put away" % name_of_desktop)
    menu_window = run.check_window("MainMenu")
    run.close_asks("MainMenu", menu_window, "Cancel", order)
    menu = accessible(TITLES["MainMenu"])
    press(menu, "Info")
    about = run.check_window("About")
    if run.case.closes_without_close_box:
        run.close("About", about)
    else:
        press(accessible(TITLES["About"]), "OK")
        desktop.wait_gone(program.pid, SIZES["About"], "About")
    check(is_open(TITLES["MainMenu"]), "the main menu still on screen", "it went")

    step("%s: the three documents, each closed by a close request" % name_of_desktop)
    for name, opener in [("LectureDesc", "Readings"), ("HistoireDesc", "History of Tarot"),
                         ("CartesDesc", "The Cards")]:
        press(menu, opener)
        run.close(name, run.check_window(name))

    for name, opener, report in [("OneCard", "One Card Reading", "OCRapport"),
                                 ("ThreeCards", "Three Card Reading", "TCRapport")]:
        step("%s: %s, dealt, its report, back to the menu where it was" % (name_of_desktop, name))
        press(menu, opener)
        reading = run.check_window(name)
        run.close_asks(name, reading, "No", order)
        spread = accessible(TITLES[name])
        press(spread, "Pick Your Cards")
        time.sleep(0.3)
        press(spread, "Reading Report")
        run.close(report, run.check_window(report))
        press(spread, "Main Menu")
        back = desktop.wait_for_window(program.pid, SIZES["MainMenu"], "MainMenu")
        check(back[1:3] == menu_window[1:3], "the main menu where it was, at %s" % (menu_window[1:3],),
              "it at %s" % (back[1:3],))

    step("%s: the Celtic Cross window, its title bar blank, its report, closed back to the menu" % name_of_desktop)
    press(menu, "Celtic Cross Reading")
    celtic = run.check_window("CelticCross")
    title = run.prop(celtic[0], "_NET_WM_NAME")
    check(title is not None and title.strip('"').strip() == "", "a blank title", title)
    check(is_open(TITLES["CelticCross"]), "the accessible name kept", "none")
    cross = accessible(TITLES["CelticCross"])
    press(cross, "Pick Your Cards")
    time.sleep(0.3)
    press(cross, "Reading Report")
    run.close("CCRapport", run.check_window("CCRapport"))
    if keep and desktop.screenshots:
        shutil.copy(desktop.screenshot("celtic.png"), os.path.join(keep, "celtic-%s.png" % name_of_desktop))
    run.close("CelticCross", celtic)
    desktop.wait_for_window(program.pid, SIZES["MainMenu"], "MainMenu")

    step("%s: Exit ends the program" % name_of_desktop)
    press(accessible(TITLES["MainMenu"]), "Exit")
    check_ended(program)


def session(case, name, tmp):
    if case.compositor:
        return Compositor(case.compositor, screen=SCREEN, wm_env=case.env)
    window_manager = case.window_manager
    if name == "openbox":
        # Set not to focus new windows: the program must not rely on being
        # handed focus when it maps a window.
        config = os.path.join(tmp, "openbox.xml")
        with open(config, "w") as rc:
            rc.write('<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc">'
                     '<focus><focusNew>no</focusNew></focus></openbox_config>\n')
        window_manager = window_manager + ["--config-file", config]
    return Desktop(window_manager, screen=SCREEN, wm_env=case.env)


def main(binary, name, keep):
    case = DESKTOPS[name]
    tmp = tempfile.mkdtemp(prefix="veltrano-desktops-")
    try:
        with session(case, name, tmp) as desktop:
            start_bus(desktop)
            program = launch(desktop, binary, accessible=True, env=case.env)
            run = Run(case, desktop, program)
            try:
                journey(run, keep, name)
            except SystemExit:
                if isinstance(desktop, Compositor):
                    print("the compositor's log ends: " + desktop.log_tail("compositor.log"))
                raise
            finally:
                step("%s: where each window stood" % name)
                run.report()
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print("PASS")


if __name__ == "__main__":
    skip_unless_tools(extra=DESKTOPS[sys.argv[2]].tools + ["wmctrl", "xprop"])
    missing = DESKTOPS[sys.argv[2]].missing()
    if missing:
        skip("not installed: " + missing)
    skip_unless_screen_reader()
    import pyatspi  # noqa: E402
    from veltrano_testing.screen_reader import control, controls, is_open, press, showing  # noqa: E402
    from veltrano_testing.screen_reader import window as accessible  # noqa: E402
    main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
