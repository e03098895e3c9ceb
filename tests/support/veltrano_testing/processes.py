# SPDX-License-Identifier: GPL-3.0-or-later
"""Ending what a run started: always by its process id, never by name, so
that nothing of the user's (their own screen reader, window manager or
printer scheduler) is touched."""

import signal
import subprocess
import sys
import threading


def end(process, grace=5):
    """Ends a process we started, by its id: asked first, killed if it will not go."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Output:
    """What a process writes, read as it comes: a pipe nobody reads fills
    after 64 KiB, and the process then stops at its next write, its GUI
    thread too (Qt writes its warnings from there). read() gives all of it
    once the process has closed its end, as reading the pipe itself would."""

    def __init__(self, pipe):
        self.parts = []
        self.reader = threading.Thread(target=self._drain, args=(pipe,), daemon=True)
        self.reader.start()

    def _drain(self, pipe):
        with pipe:
            for line in pipe:
                self.parts.append(line)

    def read(self, timeout=None):
        self.reader.join(timeout)
        return "".join(self.parts)

    def close(self):
        pass


class Launched(subprocess.Popen):
    """A process whose output (stdout and stderr together) is kept for the
    run, in text: `stdout.read()` and `communicate()` give it whole."""

    def __init__(self, command, env):
        super().__init__(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.stdout = Output(self.stdout)

    def communicate(self, timeout=None):
        self.wait(timeout=timeout)
        return self.stdout.read(), None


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
