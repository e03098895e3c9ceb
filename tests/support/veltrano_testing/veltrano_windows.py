# SPDX-License-Identifier: GPL-3.0-or-later
"""What the runs know of Veltrano's windows: their client sizes in pixels and
the titles a screen reader gives them, controls' places in twips, and the
way by clicks from the start to the main menu and on to a report."""

import os

from .checks import wait_until
from .pictures import mean_colour


def _windows():
    """Object name: (title, client area in pixels, twips / 15), from windows.tsv."""
    with open(os.path.join(os.path.dirname(__file__), "windows.tsv")) as table:
        rows = [line.rstrip("\n").split("\t") for line in table if not line.startswith("#")]
    return {name: (title, (int(width), int(height))) for name, width, height, title in rows}


WINDOWS = _windows()
TITLES = {name: title for name, (title, _) in WINDOWS.items()}
SIZES = {name: size for name, (_, size) in WINDOWS.items()}

# Controls the runs click, placed in twips: left, top, width, height.
ENTER = (5400, 2040, 1215, 855)
BACK = (2160, 480, 975, 615)
NEXT_CARD = (2160, 1200, 975, 615)
CHOOSE = (3480, 600, 2895, 1095)
EXIT = (240, 4920, 855, 855)


def twips(value):
    return round(value / 15)


def point(window, left, top, width, height):
    """The screen point in the middle of a control placed in twips."""
    _, x, y, _, _ = window
    return x + twips(left + width / 2), y + twips(top + height / 2)


def region(window, left, top, width, height):
    """A control's screen rectangle (x, y, w, h) from its place in twips."""
    _, x, y, _, _ = window
    return x + twips(left), y + twips(top), twips(width), twips(height)


def wait_for(desktop, program, name):
    return desktop.wait_for_window(program.pid, SIZES[name], name)


def enter_shown(desktop, start):
    """A screenshot once the start-up window shows its Enter button, else None."""
    shot = desktop.screenshot("start.png")
    return shot if sum(mean_colour(shot, *region(start, *ENTER))) > 300 else None


def open_main_menu(desktop, program, browse=NEXT_CARD):
    """From program start: Enter, Next Card (the Magician) or Back (the
    Fool), Choose."""
    start = wait_for(desktop, program, "OmvelisForm")
    wait_until(lambda: enter_shown(desktop, start), "the Enter button to appear")
    desktop.click(*point(start, *ENTER))
    identifier = wait_for(desktop, program, "Significateur")
    desktop.click(*point(identifier, *browse))
    desktop.click(*point(identifier, *CHOOSE))
    return wait_for(desktop, program, "MainMenu")


# The way from the main menu to a spread's report, places in twips: the
# menu's button, the spread window's Pick Your Cards and Reading Report, and
# the report window.
SPREADS = {
    "ThreeCards": ((3000, 4200, 1695, 2535), (2040, 600, 2055, 615), (2040, 1800, 2055, 615), "TCRapport"),
    "CelticCross": ((4800, 4200, 1695, 2535), (5520, 6120, 2055, 615), (5520, 7320, 2055, 615), "CCRapport"),
}


def open_report(desktop, program, menu, spread):
    """From the main menu: the spread window, a deal, and its report."""
    button, pick, report, report_window = SPREADS[spread]
    desktop.click(*point(menu, *button))
    window = wait_for(desktop, program, spread)
    desktop.click(*point(window, *pick))
    desktop.click(*point(window, *report))
    return wait_for(desktop, program, report_window)
