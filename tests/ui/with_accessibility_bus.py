#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a test program with Qt's accessibility bridge on, as a screen reader
meets the program: on a private X server (Xvfb, 1600 x 900 as the offscreen
screen of the other window tests) with a private AT-SPI bus. (The offscreen
platform has no accessibility bridge at all.)

    dbus-run-session -- /usr/bin/python3 with_accessibility_bus.py COMMAND...

Exits with the command's code; 77, saying why, where Xvfb, the AT-SPI bus or
a D-Bus session is missing. Ends what it started by process id."""

import subprocess
import sys

from veltrano_testing.accessibility_bus import BRIDGE_ON, skip_unless_bus, start_bus
from veltrano_testing.checks import skip_unless_installed
from veltrano_testing.x_desktop import Desktop


def main(command):
    skip_unless_installed(["Xvfb"])
    skip_unless_bus()
    with Desktop(window_manager=None, screen=(1600, 900)) as desktop:
        start_bus(desktop)
        return subprocess.run(command, env=dict(desktop.env, **BRIDGE_ON)).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
