# SPDX-License-Identifier: GPL-3.0-or-later
"""The program under test: launched on a desktop of ours, as a user starts
it or with Qt's accessibility bridge on for a screen reader's checks, and
its end."""

import subprocess

from .accessibility_bus import BRIDGE_ON
from .checks import check, fail


def launch(desktop, binary, accessible=False, env=None):
    """The program, a process of the desktop's; `accessible` turns Qt's
    accessibility bridge on whether or not a screen reader listens."""
    return desktop.launch([binary], env=dict(BRIDGE_ON if accessible else {}, **(env or {})))


def check_ended(program, timeout=15):
    """The program ends within `timeout` seconds with exit code 0; what it
    wrote is shown when it ends otherwise."""
    try:
        code = program.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        fail("the program still running %d s on" % timeout)
    if code != 0 and program.stdout:
        print(program.stdout.read())
    check(code == 0, "exit code 0", code)
