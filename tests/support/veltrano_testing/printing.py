# SPDX-License-Identifier: GPL-3.0-or-later
"""A CUPS scheduler of our own for the printing runs: one PDF queue printing
into a file, in a temporary folder; the machine's printers, default printer
and ~/.cups are never touched."""

import os
import shutil
import signal
import subprocess
import tempfile

from .checks import run, skip, wait_until
from .pdf import pdf_pages
from .processes import end, end_when_terminated


PRINT_TOOLS = ["cupsd", "lpadmin", "lpstat", "cupsenable", "cupsdisable", "cupsaccept", "cupsreject", "cancel",
               "pdfinfo", "pdftoppm", "pdftotext", "pdfimages"]
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"


def printing_unavailable():
    """Why a scheduler of our own cannot be started, or None when it can."""
    missing = [tool for tool in PRINT_TOOLS if shutil.which(tool) is None]
    if missing or not os.path.exists(CUPS_PDF_PPD):
        return "CUPS, cups-pdf or poppler-utils not installed: " + ", ".join(missing or [CUPS_PDF_PPD])
    if os.geteuid() != 0:
        return "a CUPS scheduler of our own needs root"
    return None


def skip_unless_printing():
    why = printing_unavailable()
    if why:
        skip(why)
    # Stopped from outside (a test timeout): still stop our scheduler and the program.
    end_when_terminated()


class Scheduler:
    """A CUPS scheduler of our own, with one queue, PDF, the default printer,
    printing into a file. Its configuration, spool, logs and socket live in a
    temporary folder, removed at the end; only a program started with `env`
    (CUPS_SERVER pointing at the socket) talks to it, so the machine's own
    printers, default printer, ~/.cups and ~/PDF are never touched.

    The scheduler keeps each job's document in its spool: that is the PDF the
    program handed over, read back with `documents`."""

    QUEUE = "PDF"

    def __init__(self, paper="A4"):
        self.paper_size = paper
        self.root = tempfile.mkdtemp(prefix="veltrano-cups-")
        os.chmod(self.root, 0o755)
        self.socket = os.path.join(self.root, "cups.sock")
        self.env = dict(os.environ, CUPS_SERVER=self.socket)
        self.process = None
        folders = {name: os.path.join(self.root, name) for name in ("conf", "spool", "cache", "state", "tmp",
                                                                    "log", "paper")}
        for folder in folders.values():
            os.makedirs(folder)
        # The filters run as the scheduler's user, not as root.
        for name in ("tmp", "paper"):
            os.chmod(folders[name], 0o1777)
        shutil.chown(folders["spool"], group="lp")
        os.chmod(folders["spool"], 0o710)
        self.spool = folders["spool"]
        self.paper = os.path.join(folders["paper"], "page")
        self.conf = os.path.join(folders["conf"], "cupsd.conf")
        self.files = os.path.join(folders["conf"], "cups-files.conf")
        with open(self.conf, "w") as conf:
            conf.write("LogLevel warn\nListen %s\nBrowsing No\nWebInterface No\nPreserveJobFiles Yes\nDirtyCleanInterval 0\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
                       % self.socket)
        with open(self.files, "w") as files:
            files.write("SystemGroup root\nFileDevice Yes\nServerRoot %s\nRequestRoot %s\nCacheDir %s\n"
                        "StateDir %s\nTempDir %s\nAccessLog %s\nErrorLog %s\nPageLog %s\n" % (
                            folders["conf"], folders["spool"], folders["cache"], folders["state"], folders["tmp"],
                            os.path.join(folders["log"], "access_log"), os.path.join(folders["log"], "error_log"),
                            os.path.join(folders["log"], "page_log")))

    def __enter__(self):
        self.start()
        self.add_queue(default=True)
        return self

    def __exit__(self, *exc):
        self.stop()
        shutil.rmtree(self.root, ignore_errors=True)
        return False

    def start(self):
        self.process = subprocess.Popen(["cupsd", "-f", "-c", self.conf, "-s", self.files],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(self.running, "our CUPS scheduler")

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)  # a hung one, too
            end(self.process, grace=10)
        self.process = None

    def hang(self):
        """The scheduler stops answering, its socket still open."""
        self.process.send_signal(signal.SIGSTOP)

    def wake(self):
        self.process.send_signal(signal.SIGCONT)

    def running(self):
        return "is running" in self.cups(["lpstat", "-r"], check=False).stdout

    def cups(self, command, check=True):
        return run(command, self.env, check)

    def add_queue(self, default, device=None):
        self.cups(["lpadmin", "-p", self.QUEUE, "-E", "-v", device or "file://" + self.paper, "-P", CUPS_PDF_PPD])
        self.set_paper(self.paper_size)
        if default:
            self.cups(["lpadmin", "-d", self.QUEUE])

    def set_paper(self, paper):
        """The queue's default paper: "A4" or "Letter", both in its PPD and as
        the default its clients are told (media-default)."""
        self.paper_size = paper
        self.cups(["lpadmin", "-p", self.QUEUE, "-o", "PageSize=" + paper, "-o", "media-default=" + paper.lower()])

    def jobs(self, which):
        """The queue's jobs, 'completed' or 'not-completed', by id."""
        out = self.cups(["lpstat", "-W", which, "-o", self.QUEUE], check=False).stdout
        return [line.split()[0] for line in out.splitlines() if line.strip()]

    def documents(self):
        """(job name, spooled document) of every job so far, oldest first."""
        found = []
        for name in sorted(os.listdir(self.spool)):
            if name.startswith("c") and name[1:].isdigit():
                document = os.path.join(self.spool, "d%s-001" % name[1:])
                if os.path.exists(document):
                    found.append((job_name(os.path.join(self.spool, name)), document))
        return found

    def wait_for_documents(self, count, timeout=60):
        """The first `count` documents, once each is whole."""
        def arrived():
            found = self.documents()
            if len(found) >= count and all(pdf_pages(path) > 0 for _, path in found[:count]):
                return found[:count]
            return None
        return wait_until(arrived, "%d print job(s) in our queue" % count, timeout=timeout, interval=0.1)


def job_name(control_file):
    """The job-name attribute of a job's control file (IPP encoding: the
    name's length, the name, the value's length, the value)."""
    with open(control_file, "rb") as control:
        data = control.read()
    at = data.find(b"\x00\x08job-name")
    if at < 0:
        return ""
    at += 2 + len(b"job-name")
    length = int.from_bytes(data[at:at + 2], "big")
    return data[at + 2:at + 2 + length].decode("utf-8", "replace")
