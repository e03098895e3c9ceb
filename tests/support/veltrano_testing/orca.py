# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's screen reader, Orca, listening to the program for one run.

Orca runs with a home, settings folders and preferences of its own, a
speech server of its own that makes no sound (speech_server.py), and is ended
by its process id. What it said and what it put on the braille line are read
back from its debug log, one utterance or braille line a line:

    SPEECH OUTPUT: 'Next Card push button.'
    BRAILLE LINE:  'Next Card push button'

Orca writes its braille lines whether or not a braille display is there.
With VELTRANO_ORCA_LOG set to a file name, the whole debug log is written
there when Orca has ended, to read what events reached Orca and what it made
of them.

Where Orca releases differ, one function each knows: how Orca is started
(command, environment), what says it is ready (ready) and how its log writes
what it says and shows (UTTERANCE, BRAILLE), how it names a window that
comes back to the front (window_said). The caller makes
sure the AT-SPI bus and a D-Bus session are there."""

import os
import pty
import re
import shutil
import subprocess
import threading
import time
import tty

from .checks import fail, skip, wait_until
from .processes import Started, end
from .speech_server import SpeechServer, skip_unless_speech_server

ORCA = "orca"
# The utterance, then perhaps the voice's name and its settings: "{'family': ...}".
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{.*)?$", re.S)
# The whole braille line (not the part a display of 40 cells shows), written
# alike by Orca 43 and 48.
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$", re.S)
# Orca indents the further lines of a text that spans several.
CONTINUED = " " * 18
# What Orca writes once it listens on the bus: Orca 43 (Debian 12), Orca 48
# (Debian 13).
STARTED = ("ORCA: Starting ATSPI registry.", "ORCA: Starting Atspi main event loop")


def skip_unless_orca():
    if shutil.which(ORCA) is None:
        skip("the screen reader Orca is not installed (Debian package orca)")
    skip_unless_speech_server()
    # Orca refuses to start beside another Orca of the same user, and the
    # only way past that (--replace) ends the other one: that may be the
    # user's own screen reader.
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    if others.stdout.strip():
        skip("another Orca runs for this user (pid %s); this test does not stop it"
             % ", ".join(others.stdout.split()))


def command(debug_file, prefs):
    """How Orca is started: its debug log to `debug_file`, its preferences in `prefs`."""
    return [ORCA, "--debug-file", debug_file, "--user-prefs", prefs]


def environment(folders, speech):
    """Orca's own home and settings, so nothing reaches the desktop's, and
    the speech server `speech` (a SpeechServer) to speak to."""
    return dict({
        "HOME": folders["home"],
        "XDG_CONFIG_HOME": folders["config"],
        "XDG_DATA_HOME": folders["data"],
        "XDG_CACHE_HOME": folders["cache"],
        # Settings in memory: nothing reaches the desktop's own.
        "GSETTINGS_BACKEND": "memory",
    }, **speech.clients)


def closed(utterance):
    """An utterance as Orca 43 (Debian 12) ends it, with a full stop: Orca 48
    (Debian 13) leaves it off after a control's role ("Enter push button")."""
    text = utterance.rstrip()
    return text if not text or text[-1] in ".!?" else text + "."


def window_said(heard, title):
    """Whether Orca named the window `title` as it came to the front. Orca 43
    says it as a window: "Main Menu frame.". So does Orca 48 when the
    window's activation reaches it first; but where the window in front
    closed on the key press itself (Alt+F4, which the window manager takes),
    Orca 48 has already found the one now active while handling the key, so
    that the activation tells it nothing new, and it names the window as the
    context of the focused control instead: "Main Menu." then "Readings
    button."."""
    return any(said == title + " frame." or (said == title + "." and following)
               for said, following in zip(heard, heard[1:] + [None]))


def ready(log):
    """Whether Orca's debug log so far says it listens to the programs."""
    return any(started in line for line in log for started in STARTED)


class Orca(Started):
    """Orca for one run. Its debug log goes to a pseudo-terminal, which Orca
    writes line by line (to a plain file it writes in blocks, so the last
    utterance could wait there until the next ones came)."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.root = os.path.join(desktop.tmp, "orca")
        self.process = None
        self.speech = None
        self.reader = None
        self.lines = []
        self.lock = threading.Lock()
        self.read_up_to = 0
        self.shown_up_to = 0

    def start(self):
        folders = {name: os.path.join(self.root, name) for name in ("home", "config", "data", "cache", "prefs")}
        for folder in folders.values():
            os.makedirs(folder)
        self.speech = SpeechServer(os.path.join(self.root, "speech"), self.desktop.env)
        self.speech.__enter__()
        # Our end of the terminal stays open until Orca has ended: reading a
        # terminal nobody holds open fails.
        self.master, self.slave = pty.openpty()
        tty.setraw(self.slave)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.process = self.desktop.launch(command(os.ttyname(self.slave), folders["prefs"]),
                                           environment(folders, self.speech))
        wait_until(lambda: ready(self.log()) or self.process.poll() is not None, "Orca to start", timeout=60)
        if self.process.poll() is not None:
            fail("Orca ended at once: " + self.process.stdout.read()[-2000:])

    def __exit__(self, *exc):
        if self.process is not None:
            end(self.process, grace=10)
        if self.reader is not None:
            os.close(self.slave)
            self.reader.join(timeout=5)
            os.close(self.master)
        if self.speech is not None:
            self.speech.__exit__(*exc)
        kept = os.environ.get("VELTRANO_ORCA_LOG")
        if kept:
            with open(kept, "w", encoding="utf-8") as log:
                log.writelines(line + "\n" for line in self.log())
        return False

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return  # Orca has ended
            if not chunk:
                return
            pending += chunk
            *whole, pending = pending.split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace") for line in whole)

    def log(self):
        with self.lock:
            return list(self.lines)

    def _entries(self, pattern):
        lines = []
        for line in self.log():
            if line.startswith(CONTINUED) and lines:
                lines[-1] += "\n" + line[len(CONTINUED):]
            else:
                lines.append(line)
        found = (pattern.search(line) for line in lines)
        return [match.group(1) for match in found if match]

    def utterances(self):
        """Everything said so far, in order."""
        return [closed(said) for said in self._entries(UTTERANCE)]

    def braille_lines(self):
        """Every line shown in braille so far, in order: the focused
        control's and the messages flashed."""
        return self._entries(BRAILLE)

    def mark(self):
        """From here on, heard() and shown() start after what was said and
        shown so far."""
        self.read_up_to = len(self.utterances())
        self.shown_up_to = len(self.braille_lines())

    def heard(self):
        return self.utterances()[self.read_up_to:]

    def shown(self):
        return self.braille_lines()[self.shown_up_to:]

    def quiet(self, still=0.5, longest=3.0):
        """Waits until Orca has been silent for `still` seconds."""
        deadline = time.monotonic() + longest
        count, since = len(self.utterances()), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < still:
            time.sleep(0.05)
            now = len(self.utterances())
            if now != count:
                count, since = now, time.monotonic()
