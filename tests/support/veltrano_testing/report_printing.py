# SPDX-License-Identifier: GPL-3.0-or-later
"""A spread's report open in the program, reached by clicks as a user
reaches it, with a CUPS scheduler of our own as its only printer."""

import contextlib

from .checks import step
from .printing import Scheduler, skip_unless_printing
from .program import launch
from .veltrano_windows import TITLES, open_main_menu, open_report
from .x_desktop import Desktop, skip_unless_tools


@contextlib.contextmanager
def report_open(binary, spread, paper):
    """(scheduler, desktop, report window) once the report is on screen; the
    queue's default paper is `paper`. Skips where printing cannot be tested."""
    skip_unless_tools()
    skip_unless_printing()
    with Scheduler(paper) as scheduler, Desktop() as desktop:
        step("to the %s, deal, and open the report" % TITLES[spread])
        program = launch(desktop, binary, env={"CUPS_SERVER": scheduler.socket})
        menu = open_main_menu(desktop, program)
        yield scheduler, desktop, open_report(desktop, program, menu, spread)
