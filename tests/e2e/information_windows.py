#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The information windows in a real X session: from the main menu, Readings,
History of Tarot, The Cards and Info each open a window beside the menu,
centred with its frame, with its caption; the card back lies over the Cards
list; OK puts About away and Info brings it back where it was left.

usage: information_windows.py VELTRANO_BINARY CARD_PICTURE_FOLDER [SCREENSHOT_FOLDER]
"""

import os
import sys

from veltrano_testing.checks import check, step
from veltrano_testing.pictures import crop, crop_difference
from veltrano_testing.program import check_ended, launch
from veltrano_testing.veltrano_windows import BACK, EXIT, SIZES, open_main_menu, point, region
from veltrano_testing.x_desktop import SCREEN, Desktop, skip_unless_tools

binary, cards = sys.argv[1], sys.argv[2]
keep = sys.argv[3] if len(sys.argv) > 3 else None
skip_unless_tools(extra=["xwininfo", "xprop"])


def client_origin(desktop, window_id):
    """Where the client area really is: xdotool counts a frame's offset twice."""
    info = desktop.run(["xwininfo", "-id", window_id]).stdout
    values = {}
    for line in info.splitlines():
        if "Absolute upper-left" in line:
            key, value = line.split(":")
            values[key.strip()[-1]] = int(value)
    return values["X"], values["Y"]


def outer_box(desktop, window_id, width, height):
    """The whole window with the frame the window manager put round it."""
    x, y = client_origin(desktop, window_id)
    extents = desktop.run(["xprop", "-id", window_id, "_NET_FRAME_EXTENTS"]).stdout
    left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
    return x - left, y - top, width + left + right, height + top + bottom


def title_of(desktop, window_id):
    return desktop.run(["xdotool", "getwindowname", window_id]).stdout.strip()


with Desktop() as desktop:
    step("start the program and go to the main menu")
    program = launch(desktop, binary)
    menu = open_main_menu(desktop, program, browse=BACK)

    windows = [
        # button on the menu, caption, client size, screenshot
        ((1200, 1560, 1695, 2535), "Readings", SIZES["LectureDesc"], "readings-window.png"),
        ((3000, 1560, 1695, 2535), "The History of Tarot", SIZES["HistoireDesc"], "history-window.png"),
        ((4800, 1560, 1695, 2535), "The Cards", SIZES["CartesDesc"], "cards-window.png"),
        ((6600, 4920, 855, 855), "About Veltrano", SIZES["About"], "about-window.png"),
    ]
    corners = [(0, 0), (SCREEN[0] - 427, 0), (0, SCREEN[1] - 471), None]
    for (button, caption, size, picture), corner in zip(windows, corners):
        step("%s opens beside the menu, centred" % caption)
        desktop.click(*point(menu, *button))
        opened = desktop.wait_for_window(program.pid, size, caption)
        window_id = opened[0]
        check(title_of(desktop, window_id) == caption, "the caption %r" % caption, title_of(desktop, window_id))
        check(any(w[3:] == SIZES["MainMenu"] for w in desktop.windows(program.pid)), "the main menu still shown",
              desktop.windows(program.pid))
        box = outer_box(desktop, window_id, *size)
        middle = (box[0] + box[2] / 2, box[1] + box[3] / 2)
        check(abs(middle[0] - SCREEN[0] / 2) <= 1 and abs(middle[1] - SCREEN[1] / 2) <= 1,
              "the framed window centred on the screen", box)
        shot = desktop.screenshot("shot-" + picture)
        desktop.keep(crop(shot, *box, os.path.join(desktop.tmp, picture)), keep)

        if caption == "The Cards":
            cx, cy = client_origin(desktop, window_id)
            difference = crop_difference(shot, *region((window_id, cx, cy, 0, 0), 5280, 1440, 1215, 2055),
                                         os.path.join(cards, "79.jpg"))
            check(difference < 0.05, "the card back over the list (difference < 0.05)", difference)
        if corner:
            # Out of the way of the menu's buttons; openbox keeps it on screen.
            desktop.run(["xdotool", "windowmove", window_id, str(corner[0]), str(corner[1])])

    step("OK puts About away; Info brings the same window back where it was left")
    about_id = opened[0]
    desktop.run(["xdotool", "windowmove", "--sync", about_id, "900", "600"])
    moved = client_origin(desktop, about_id)
    desktop.click(*point((about_id,) + moved + SIZES["About"], 2160, 1560, 615, 375))
    desktop.wait_gone(program.pid, SIZES["About"], "About")
    desktop.click(*point(menu, 6600, 4920, 855, 855))
    back = desktop.wait_for_window(program.pid, SIZES["About"], "About again")
    check(back[0] == about_id, "the same window", back[0])
    check(client_origin(desktop, about_id) == moved, "About at %s" % (moved,), client_origin(desktop, about_id))

    step("Exit ends the program with the windows open")
    desktop.click(*point(menu, *EXIT))
    check_ended(program)
    print("PASS: the information windows beside the main menu")
