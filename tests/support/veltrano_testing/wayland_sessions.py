# SPDX-License-Identifier: GPL-3.0-or-later
"""Wayland sessions of our own: a headless compositor with XWayland, as a
Wayland desktop starts its programs (window_managers.COMPOSITORS), and
weston, with XWayland or with the program on Wayland itself. Each has its
own runtime and settings folders and its own socket, and ends, by process
id, with everything it started."""

import os
import re
import shutil
import signal
import subprocess

from .checks import fail, wait_until
from .window_managers import COMPOSITORS, OPENBOX
from .x_desktop import SCREEN, Desktop


def x11_socket_folder():
    """XWayland puts its socket where every X server does."""
    os.makedirs("/tmp/.X11-unix", mode=0o1777, exist_ok=True)


class Compositor(Desktop):
    """A Wayland compositor of our own, headless, with XWayland. It launches
    a small script that writes down the session it gives its programs (the X
    display and its key, the Wayland socket), and the desktop's programs run
    in that session as a Wayland desktop starts them."""

    def __init__(self, name, screen=SCREEN, wm_env=None):
        super().__init__(window_manager=None, screen=screen, wm_env=wm_env)
        # XWayland's root window shows nothing of what the compositor draws,
        # and its pointer is the compositor's to move.
        self.screenshots = self.pointer = False
        self.name = name

    def start(self):
        self.private_folders()
        for name in ("DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"):
            self.env.pop(name, None)
        x11_socket_folder()
        session = os.path.join(self.tmp, "session")
        child = os.path.join(self.tmp, "session.sh")
        with open(child, "w") as script:
            script.write("#!/bin/sh\necho $$ > %s.pid\nenv -0 > %s.part && mv %s.part %s\nexec sleep 100000\n"
                         % ((session,) * 4))
        os.chmod(child, 0o755)
        command = COMPOSITORS[self.name]("veltrano-%d" % os.getpid(), self.screen, child)
        if self.name == "kwin":
            # kwin_wayland is installed with a file capability (to raise its
            # limits) that a container may refuse to honour: a copy has none.
            command[0] = os.path.join(self.tmp, "kwin_wayland")
            shutil.copy(shutil.which("kwin_wayland"), command[0])
        with open(os.path.join(self.tmp, "compositor.log"), "w") as log:
            compositor = subprocess.Popen(command, env=self.own_home(), stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(compositor)
        wait_until(lambda: os.path.exists(session) or compositor.poll() is not None, "the compositor", timeout=60)
        if compositor.poll() is not None:
            fail("%s ended at start (code %s): %s"
                 % (self.name, compositor.returncode, self.log_tail("compositor.log")))
        with open(session) as written:
            given = dict(entry.split("=", 1) for entry in written.read().split("\0") if "=" in entry)
        self.env.update({name: given[name] for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY") if name in given})
        self.env.update({"XDG_SESSION_TYPE": "wayland"})
        with open(session + ".pid") as pid:
            self.session_pid = int(pid.read())

    def __exit__(self, *exc):
        # The script the compositor launched (while the compositor lives, its
        # process id cannot pass to another); the compositor, which ends its
        # XWayland, ends last, after the programs launched here.
        try:
            os.kill(self.session_pid, signal.SIGTERM)
        except (AttributeError, ProcessLookupError):
            pass
        return super().__exit__(*exc)


class Weston(Desktop):
    """A weston of our own. The program chooses its platform itself, so no
    QT_QPA_PLATFORM is passed on.

    With XWayland: headless, and XWayland gives its own X display. Without:
    weston draws into a private Xvfb under openbox, which gives it the seat a
    headless weston lacks (no keyboard, so no window is ever activated); the
    program sees only the Wayland socket."""

    LOG = "weston.log"

    def __init__(self, xwayland, screen=SCREEN):
        super().__init__(window_manager=None if xwayland else OPENBOX, screen=screen)
        self.xwayland = xwayland
        self.weston = None

    def start(self):
        socket = "veltrano-%d" % os.getpid()
        if self.xwayland:
            self.private_folders()
            self.env.pop("DISPLAY", None)
            backend = ["--backend=headless-backend.so", "--xwayland"]
            x11_socket_folder()
        else:
            super().start()
            backend = ["--backend=x11-backend.so", "--use-pixman", "--fullscreen"]
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"):
            self.env.pop(name, None)
        self.weston = subprocess.Popen(
            ["weston", "--socket=" + socket, "--width=%d" % self.screen[0], "--height=%d" % self.screen[1],
             "--idle-time=0", "--log=" + os.path.join(self.tmp, self.LOG)] + backend,
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(self.weston)
        path = os.path.join(self.env["XDG_RUNTIME_DIR"], socket)
        wait_until(lambda: os.path.exists(path) or self.weston_failed(), "weston's socket", timeout=60)
        if self.weston_failed():
            fail("weston ended at start (code %s): %s" % (self.weston.returncode, self.log_tail(self.LOG)))
        self.env.pop("DISPLAY", None)
        self.env.update({"WAYLAND_DISPLAY": socket, "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": "KDE"})
        if self.xwayland:
            self.env["DISPLAY"] = wait_until(self.x_display, "weston's X display", timeout=30)

    def x_display(self):
        try:
            with open(os.path.join(self.tmp, self.LOG)) as log:
                found = re.search(r"xserver listening on display (:\d+)", log.read())
        except OSError:
            return None
        return found.group(1) if found else None

    def weston_failed(self):
        return self.weston is not None and self.weston.poll() is not None
