# SPDX-License-Identifier: GPL-3.0-or-later
"""How a run reports: skipped (saying why), failed (what was expected and
what was seen), its steps; and waiting for a condition by polling it."""

import shutil
import subprocess
import sys
import time

SKIP = 77  # ctest's SKIP_RETURN_CODE for these scripts


def skip(why):
    print("SKIP: " + why, flush=True)
    sys.exit(SKIP)


def skip_unless_installed(tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        skip("not installed: " + ", ".join(missing))


def fail(message):
    print("FAIL: " + message, flush=True)
    raise SystemExit(1)


def check(condition, expected, seen):
    if not condition:
        fail("expected %s, saw %s" % (expected, seen))


def step(text):
    print("-- " + text, flush=True)


def wait_until(predicate, what, timeout=15.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    fail("timed out after %.0f s waiting for %s" % (timeout, what))


def run(command, env, check=True):
    """Runs a command to its end; with `check`, a failure fails the test."""
    result = subprocess.run(command, env=env, capture_output=True, text=True)
    if check and result.returncode != 0:
        fail("%s failed: %s" % (" ".join(command), result.stderr.strip()))
    return result
