# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech server of the run's own for Orca: speech-dispatcher with its own
settings, logs and socket, and one output module that makes no sound (the
generic module, its speaking command `true`). Orca 48 does not start without
a server to speak to; Orca 43 would, and gets one all the same, so that both
speak the same way. Nothing reaches the desktop's own speech server, and the
server is ended by its process id."""

import os
import shutil
import subprocess

from .checks import fail, skip, wait_until
from .processes import end

SERVER = "speech-dispatcher"
# Only the silent module is loaded; never started on demand, never left behind
# for want of clients.
SETTINGS = """\
LogLevel 3
DefaultVolume 100
AudioOutputMethod "libao"
AddModule "silent" "sd_generic" "silent.conf"
DefaultModule "silent"
LanguageDefaultModule "en" "silent"
DisableAutoSpawn
"""
# The generic module runs its command for every utterance: `true` says nothing.
SILENT = """\
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "silent"
DefaultVoice "silent"
GenericLanguage "en" "en" "utf-8"
"""

# The module opens its sound output all the same, through libao: libao's
# own null driver, which needs no sound server and no sound card.
NO_SOUND = "default_driver=null\n"


def skip_unless_speech_server():
    if shutil.which(SERVER) is None:
        skip("the speech server is not installed (Debian package speech-dispatcher)")


class SpeechServer:
    """speech-dispatcher for one run, in the folder `root`. `clients` is the
    environment that leads a client (Orca's speech library) to it and to no
    other."""

    def __init__(self, root, env):
        self.root = root
        self.env = env
        self.socket = os.path.join(root, "speechd.sock")
        self.clients = {
            "SPEECHD_ADDRESS": "unix_socket:" + self.socket,
            # Should ours be gone, no other is started in its place.
            "SPEECHD_CMD": "/bin/false",
        }
        self.process = None

    def __enter__(self):
        settings = os.path.join(self.root, "settings")
        os.makedirs(os.path.join(settings, "modules"))
        os.makedirs(os.path.join(self.root, "logs"))
        os.makedirs(os.path.join(self.root, "runtime"), mode=0o700)
        with open(os.path.join(settings, "speechd.conf"), "w") as conf:
            conf.write(SETTINGS)
        with open(os.path.join(settings, "modules", "silent.conf"), "w") as conf:
            conf.write(SILENT)
        with open(os.path.join(self.root, ".libao"), "w") as conf:
            conf.write(NO_SOUND)
        env = dict(self.env, HOME=self.root, XDG_RUNTIME_DIR=os.path.join(self.root, "runtime"),
                   XDG_CONFIG_HOME=settings)
        self.process = subprocess.Popen(
            [SERVER, "--run-single", "--communication-method", "unix_socket", "--socket-path", self.socket,
             "--timeout", "0", "--config-dir", settings, "--log-dir", os.path.join(self.root, "logs"),
             "--pid-file", os.path.join(self.root, "speechd.pid")],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists(self.socket) or self.process.poll() is not None, "the speech server",
                   timeout=30)
        if self.process.poll() is not None:
            fail("the speech server ended at start (code %d): %s" % (self.process.returncode, self.log_tail()))
        return self

    def __exit__(self, *exc):
        if self.process is not None:
            end(self.process)
        return False

    def log_tail(self):
        try:
            with open(os.path.join(self.root, "logs", "speech-dispatcher.log")) as log:
                return log.read()[-2000:]
        except OSError:
            return "(no log)"
