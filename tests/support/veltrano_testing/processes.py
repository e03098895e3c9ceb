# SPDX-License-Identifier: GPL-3.0-or-later
"""Ending what a run started: always by its process id, never by name, so
that nothing of the user's (their own screen reader, window manager or
printer scheduler) is touched."""

import signal
import subprocess
import sys


def end(process, grace=5):
    """Ends a process we started, by its id: asked first, killed if it will not go."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def end_all(processes):
    """Ends the processes, the last started first."""
    for process in reversed(processes):
        end(process)


def end_when_terminated():
    """Stopped from outside (a test's time limit): the script still runs its
    `with` blocks' ends, which stop what it started."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))


class Started:
    """Something a run starts for a `with` block (start) and ends after it
    (__exit__). What start() had started before it failed is ended all the
    same."""

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self
