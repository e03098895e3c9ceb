#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in a real X session: the start-up window centred with its
three pictures and its Enter button, then clicks through the Identifier window
to the main menu, and Exit ends the program with exit code 0.

usage: startup_to_menu.py VELTRANO_BINARY CARD_PICTURE_FOLDER [SCREENSHOT_FOLDER]
"""

import os
import sys

from veltrano_testing.checks import check, step, wait_until
from veltrano_testing.pictures import crop, crop_difference, trimmed_box
from veltrano_testing.program import check_ended, launch
from veltrano_testing.veltrano_windows import (BACK, CHOOSE, ENTER, EXIT, SIZES, enter_shown, point, region,
                                               wait_for)
from veltrano_testing.x_desktop import SCREEN, Desktop, skip_unless_tools

binary, cards = sys.argv[1], sys.argv[2]
keep = sys.argv[3] if len(sys.argv) > 3 else None
skip_unless_tools()


def card(image):
    return os.path.join(cards, "%02d.jpg" % image)


def shows_card(shot, window, left, top, width, height, image):
    return crop_difference(shot, *region(window, left, top, width, height), card(image))


with Desktop() as desktop:
    step("start the program")
    program = launch(desktop, binary)
    start = wait_for(desktop, program, "OmvelisForm")

    step("the start-up window is centred, with its pictures and the Enter button")
    _, x, y, width, height = start
    wanted = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
    check(abs(x - wanted[0]) <= 1 and abs(y - wanted[1]) <= 1, "the window at %s" % (wanted,), (x, y))

    shot = wait_until(lambda: enter_shown(desktop, start), "the Enter button to appear")
    box = trimmed_box(shot)
    check(abs(box[0] - wanted[0]) <= 1 and abs(box[1] - wanted[1]) <= 1, "nothing drawn outside the window",
          box)
    for left, image in ((1000, 78), (2200, 79), (3400, 48)):
        difference = shows_card(shot, start, left, 1440, 1130, 2000, image)
        check(difference < 0.05, "picture %d at %d twips (difference < 0.05)" % (image, left), difference)
    desktop.keep(crop(shot, x, y, width, height, os.path.join(desktop.tmp, "startup-window.png")), keep)

    step("Enter leads to the Identifier window")
    desktop.click(*point(start, *ENTER))
    identifier = wait_for(desktop, program, "Significateur")
    desktop.wait_gone(program.pid, SIZES["OmvelisForm"], "the start-up window")

    step("Back shows the Fool; Choose leads to the main menu")
    desktop.click(*point(identifier, *BACK))

    def fool_shown():
        shot = desktop.screenshot("identifier.png")
        return shot if shows_card(shot, identifier, 840, 120, 1170, 2055, 78) < 0.05 else None

    shot = wait_until(fool_shown, "the Fool in the Identifier window")
    _, ix, iy, iw, ih = identifier
    desktop.keep(crop(shot, ix, iy, iw, ih, os.path.join(desktop.tmp, "identifier-window.png")), keep)
    desktop.click(*point(identifier, *CHOOSE))
    menu = wait_for(desktop, program, "MainMenu")
    desktop.wait_gone(program.pid, SIZES["Significateur"], "the Identifier window")
    _, mx, my, mw, mh = menu
    shot = desktop.screenshot("menu.png")
    desktop.keep(crop(shot, mx, my, mw, mh, os.path.join(desktop.tmp, "main-menu.png")), keep)

    step("Exit ends the program at once")
    desktop.click(*point(menu, *EXIT))
    check_ended(program)
    print("PASS: start-up to main menu and Exit")
