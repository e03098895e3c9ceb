#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a test program with Qt's accessibility bridge on, as a screen reader
meets the program: on a private X server (Xvfb, 1600 x 900 as the offscreen
screen of the other window tests) with a private AT-SPI bus. (The offscreen
platform has no accessibility bridge at all.)

    dbus-run-session -- /usr/bin/python3 with_accessibility_bus.py COMMAND...

Exits with the command's code; 77, saying why, where Xvfb, the AT-SPI bus or
a D-Bus session is missing. Ends what it started by process id."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def skip(why):
    print("SKIP: " + why, flush=True)
    sys.exit(SKIP)


def bus_ready(env):
    ask = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
           "org.a11y.Bus.GetAddress"]
    return subprocess.run(ask, env=env, capture_output=True).returncode == 0


def main(command):
    if shutil.which("Xvfb") is None or shutil.which("dbus-send") is None or not os.path.exists(LAUNCHER):
        skip("needs Xvfb, dbus and at-spi2-core")
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        skip("needs a D-Bus session of its own (run under dbus-run-session)")
    started = []
    runtime = tempfile.mkdtemp(prefix="veltrano-a11y-")
    try:
        read_fd, write_fd = os.pipe()
        started.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x900x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            display = pipe.readline().strip()
        if not display:
            print("FAIL: Xvfb did not start", flush=True)
            return 1
        os.chmod(runtime, 0o700)
        env = dict(os.environ, DISPLAY=":" + display, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        started.append(subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + 30
        while not bus_ready(env):
            if time.monotonic() > deadline:
                print("FAIL: the AT-SPI bus did not start", flush=True)
                return 1
            time.sleep(0.1)
        return subprocess.run(command, env=env).returncode
    finally:
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
