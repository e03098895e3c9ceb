#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a Wayland session, in a private weston.

    dbus-run-session -- /usr/bin/python3 wayland.py VELTRANO_BINARY xwayland|native

xwayland: weston with XWayland, the session as a Wayland desktop announces
it; the program must go through X11 (its windows appear on the X display)
and centre its start-up window itself.
native: no X for the program (weston itself draws into a private Xvfb); the
program runs on Wayland, and the journey from the start-up window through
the Identifier and the menu to a deal and back to the exit works, seen and
driven as a screen reader does.
"""

import os
import shutil
import sys
import time

from veltrano_testing.accessibility_bus import skip_unless_screen_reader, start_bus
from veltrano_testing.checks import check, skip, skip_unless_installed, step
from veltrano_testing.program import check_ended, launch
from veltrano_testing.veltrano_windows import SIZES
from veltrano_testing.wayland_sessions import Weston
from veltrano_testing.x_desktop import SCREEN

binary, mode = sys.argv[1], sys.argv[2]

if shutil.which("weston") is None:
    skip("weston is not installed")
if not os.path.exists("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so"):
    skip("qt6-wayland is not installed")
if mode == "xwayland":
    skip_unless_installed(["Xwayland", "xdotool", "xwininfo", "xprop"])
else:
    skip_unless_installed(["Xvfb"])
    skip_unless_screen_reader()
    from veltrano_testing.screen_reader import deal_one_card, is_open, press, window


def through_xwayland(weston):
    step("with XWayland the program runs on X11")
    program = launch(weston, binary)
    start = weston.wait_for_window(program.pid, SIZES["OmvelisForm"], "the start-up window on the X display")
    window_id, x, y, width, height = start
    pid = weston.run(["xprop", "-id", window_id, "_NET_WM_PID"]).stdout
    check(str(program.pid) in pid, "the window to be the program's", pid.strip())

    step("the start-up window is centred on the screen")
    wanted = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)

    # The compositor's own placement would put it anywhere; the program's
    # puts it in the middle, give or take a frame the window manager adds.
    seen = [(x, y)]

    def centred():
        found = [w for w in weston.windows(program.pid) if w[0] == window_id]
        if found:
            seen.append(found[0][1:3])
        return abs(seen[-1][0] - wanted[0]) <= 8 and abs(seen[-1][1] - wanted[1]) <= 16

    deadline = time.monotonic() + 10
    while not centred() and time.monotonic() < deadline:
        time.sleep(0.1)
    check(centred(), "the window near %s" % (wanted,), "it at %s" % (seen[-1],))
    if seen[0] != seen[-1]:
        print("   first mapped at %s, then moved to %s" % (seen[0], seen[-1]))
    program.terminate()
    program.wait(timeout=15)


def natively(weston):
    launcher = start_bus(weston)
    step("without X the program runs on Wayland")
    program = launch(weston, binary, accessible=True)

    step("Enter, the Magician as Identifier, the main menu, a One Card Reading dealt, back to the menu")
    one = deal_one_card()
    press(one, "Main Menu")
    menu = window("Main Menu")
    check(not is_open("One Card Reading"), "the reading window gone", "still open")

    step("the red square's question, answered Yes, ends the program")
    press(menu, "End the program")
    press(window("Exit???"), "Yes")
    check_ended(program)
    output = program.stdout.read()
    check("xcb" not in output.lower(), "no word of X11 from the program", output.strip())
    launcher.terminate()


with Weston(mode == "xwayland") as weston:
    try:
        if mode == "xwayland":
            through_xwayland(weston)
        else:
            natively(weston)
    except SystemExit:
        print("weston's log ends: " + weston.log_tail(Weston.LOG))
        raise
print("PASS: the program on weston, %s" % mode)
