# SPDX-License-Identifier: GPL-3.0-or-later
"""The AT-SPI bus a screen reader and the program meet on: started for one
run inside its private D-Bus session, and waited for by asking it its
address until it answers (never by sleeping)."""

import os
import shutil
import subprocess

from .checks import fail, skip, wait_until

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The program's side: Qt's accessibility bridge on from the start.
BRIDGE_ON = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}


def unavailable():
    """Why no bus of our own can be started, or None when it can."""
    if not os.path.exists(LAUNCHER) or shutil.which("dbus-send") is None:
        return "needs at-spi2-core and dbus"
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        return "needs a D-Bus session of its own (run under dbus-run-session)"
    return None


def skip_unless_bus():
    why = unavailable()
    if why:
        skip(why)


def skip_unless_screen_reader():
    """The screen-reader checks need pyatspi besides the bus."""
    try:
        import pyatspi  # noqa: F401 (screen_reader uses it)
    except ImportError:
        skip("python3-pyatspi is not installed")
    skip_unless_bus()


def answers(env):
    """Whether our launcher holds the bus's name and gives its address. The
    name is asked after first: a call to a name nobody holds would have D-Bus
    start a second launcher of its own."""
    def ask(destination, path, method, *arguments):
        return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=" + destination, path, method]
                              + list(arguments), env=env, capture_output=True, text=True)
    held = ask("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
               "string:org.a11y.Bus")
    return ("boolean true" in held.stdout
            and ask("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress").returncode == 0)


def start_bus(desktop, timeout=30):
    """The bus, launched as a process of the desktop's (ended with it), once
    it gives its address."""
    launcher = desktop.launch([LAUNCHER, "--launch-immediately"])
    wait_until(lambda: launcher.poll() is not None or answers(desktop.env), "the AT-SPI bus", timeout=timeout,
               interval=0.1)
    if launcher.poll() is not None:
        fail("the AT-SPI bus launcher ended at start (code %d): %s" % (launcher.returncode, launcher.stdout.read()))
    return launcher
