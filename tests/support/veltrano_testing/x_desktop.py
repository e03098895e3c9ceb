# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X desktop for a run of the real program: Xvfb with a white root
window and a window manager (window_managers.py says which), the program's
windows found with xdotool and xwininfo, clicks with xdotool, screenshots
with ImageMagick. Everything it starts is ended by process id at the end,
and its folders removed."""

import os
import shutil
import subprocess
import tempfile
import time

from .checks import fail, run, skip_unless_installed, wait_until
from .pictures import compare_images, crop
from .processes import Launched, Started, end, end_all
from .window_managers import OPENBOX

TOOLS = ["Xvfb", "openbox", "xdotool", "xwininfo", "import", "convert", "compare", "identify"]
SCREEN = (1280, 800)


def skip_unless_tools(extra=()):
    skip_unless_installed(list(TOOLS) + list(extra))


class Desktop(Started):
    """Xvfb with a window manager (none with window_manager=None). The window
    manager runs with a home and settings folders of its own (`wm_env` adds
    to its environment); the programs launched share the settings folders."""

    def __init__(self, window_manager=OPENBOX, screen=SCREEN, wm_env=None):
        self.window_manager = window_manager
        self.screen = screen
        self.wm_env = wm_env or {}
        self.processes = []
        self.tmp = tempfile.mkdtemp(prefix="veltrano-e2e-")
        self.env = dict(os.environ)
        # Whether `import -window root` shows what is on the screen, and
        # xdotool's pointer reaches the windows.
        self.screenshots = self.pointer = True

    def private_folders(self):
        """A runtime folder and settings folders in the desktop's own folder."""
        runtime = os.path.join(self.tmp, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env.update({
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_CACHE_HOME": os.path.join(self.tmp, "cache"),
            "HOME": self.env.get("HOME", self.tmp),
        })

    def own_home(self):
        """The environment of a desktop program that writes its own files:
        its home, data and state in the desktop's folder too."""
        home = os.path.join(self.tmp, "desktop-home")
        os.makedirs(home, exist_ok=True)
        return dict(self.env, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                    XDG_STATE_HOME=os.path.join(home, "state"), **self.wm_env)

    def start(self):
        # Now and then a window manager finds no X server on the display one
        # has just reported ready (seen on a machine busy with other such
        # runs): a second server then, with what went wrong said.
        for attempt in (1, 2):
            xvfb = self.start_x()
            if not self.window_manager:
                return
            manager = self.start_window_manager()
            if manager.poll() is None:
                return
            failure = "%s ended at start (code %d) on %s (the X server %s): %s; the X server's log: %s" % (
                self.window_manager[0], manager.returncode, self.env["DISPLAY"],
                "running" if xvfb.poll() is None else "ended with %d" % xvfb.returncode,
                self.log_tail("window-manager.log"), self.log_tail("xvfb.log"))
            if attempt == 2:
                fail(failure)
            print("NOTE: " + failure, flush=True)
            end(self.processes.pop())
            end(self.processes.pop())

    def start_x(self):
        read_fd, write_fd = os.pipe()
        with open(os.path.join(self.tmp, "xvfb.log"), "w") as log:
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % self.screen, "-wr", "-nolisten",
                 "tcp"],
                pass_fds=(write_fd,), stdout=log, stderr=subprocess.STDOUT)
        os.close(write_fd)
        self.processes.append(xvfb)
        with os.fdopen(read_fd) as pipe:
            display = pipe.readline().strip()
        if not display:
            fail("Xvfb did not start")
        self.env.update({"DISPLAY": ":" + display, "QT_QPA_PLATFORM": "xcb"})
        self.private_folders()
        return xvfb

    def start_window_manager(self):
        """The window manager, once it answers or has ended."""
        with open(os.path.join(self.tmp, "window-manager.log"), "w") as log:
            manager = subprocess.Popen(self.window_manager, env=self.own_home(), stdout=log,
                                       stderr=subprocess.STDOUT)
        self.processes.append(manager)
        wait_until(lambda: manager.poll() is not None
                   or self.run(["xdotool", "get_num_desktops"], check=False).returncode == 0,
                   "the window manager", timeout=60)
        return manager

    def log_tail(self, name):
        try:
            with open(os.path.join(self.tmp, name)) as log:
                return log.read()[-2000:]
        except OSError:
            return "(no log)"

    def __exit__(self, *exc):
        end_all(self.processes)
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def run(self, command, check=True):
        return run(command, self.env, check)

    def launch(self, command, env=None):
        """A process of the desktop's, ended with it; its output kept for the run."""
        process = Launched(command, dict(self.env, **(env or {})))
        self.processes.append(process)
        return process

    def windows(self, pid):
        """The visible top-level windows of a process: (id, x, y, width, height)."""
        found = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
        result = []
        for window in found.stdout.split():
            # xwininfo gives the client area's place on the screen, inside any frame.
            info = self.run(["xwininfo", "-id", window], check=False).stdout
            values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
            try:
                result.append((window, int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                               int(values["Width"]), int(values["Height"])))
            except (KeyError, ValueError):
                continue
        return result

    def wait_for_window(self, pid, size, what):
        """The one visible window of the process with this client size, in pixels."""
        def find():
            matches = [w for w in self.windows(pid) if (w[3], w[4]) == size]
            return matches[0] if len(matches) == 1 else None
        return wait_until(find, "%s (%dx%d) on screen" % ((what,) + size))

    def wait_gone(self, pid, size, what):
        wait_until(lambda: not [w for w in self.windows(pid) if (w[3], w[4]) == size], "%s to go" % what)

    def click(self, x, y):
        # --sync waits until the pointer has moved: where it is already, it
        # would wait for xdotool's time limit.
        here = self.run(["xdotool", "getmouselocation", "--shell"]).stdout.split()
        if "X=%d" % x not in here or "Y=%d" % y not in here:
            self.run(["xdotool", "mousemove", "--sync", str(x), str(y)])
        self.run(["xdotool", "click", "1"])

    def screenshot(self, name):
        path = os.path.join(self.tmp, name)
        self.run(["import", "-window", "root", path])
        return path

    def settled_grab(self, window, name):
        """The window's client area as the screen shows it once its painting
        has settled: two grabs a moment apart alike."""
        _, x, y, width, height = window
        path = os.path.join(self.tmp, name)

        def settled():
            first = crop(self.screenshot("settle.png"), x, y, width, height, path + "-first.png")
            time.sleep(0.3)
            crop(self.screenshot("settle.png"), x, y, width, height, path)
            return compare_images(first, path) < 0.001
        wait_until(settled, "%s to settle on screen" % name, timeout=30, interval=0.1)
        return path

    def keep(self, path, folder):
        """Copies a screenshot where a person can look at it."""
        if folder:
            os.makedirs(folder, exist_ok=True)
            shutil.copy(path, os.path.join(folder, os.path.basename(path)))
