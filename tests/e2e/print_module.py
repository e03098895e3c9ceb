#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The print module, loaded at the first print and not before: the real
program, started from a folder of the script's own with its module beside it
as installed, goes from its start to a One Card report without the CUPS
library or Qt's print support in its memory. With its module missing, and
then there but unable to load (a library it needs is not installed), Print
Report tells the user that the report could not be printed and the program
goes on; the module mended, the next Print Report loads it, and the two
libraries with it, and prints.

The program is driven the way a screen reader drives it, through AT-SPI, and
prints through a CUPS scheduler of the script's own. Run it inside a private
D-Bus session:

    dbus-run-session -- /usr/bin/python3 print_module.py VELTRANO_BINARY PRINT_MODULE
"""

import os
import shutil
import subprocess
import sys

from veltrano_testing.accessibility_bus import skip_unless_screen_reader, start_bus
from veltrano_testing.checks import check, step, wait_until
from veltrano_testing.printing import Scheduler, skip_unless_printing
from veltrano_testing.program import launch
from veltrano_testing.x_desktop import Desktop, skip_unless_tools

REFUSED = "The report could not be printed."
REPORT = "One Card Reading Report"
# The CUPS library as the module names it among the libraries it needs.
CUPS_SONAME = b"libcups.so.2\0"

if len(sys.argv) != 3:
    print(__doc__)
    sys.exit(2)
binary, module = sys.argv[1], sys.argv[2]

skip_unless_tools()
skip_unless_screen_reader()
from veltrano_testing.screen_reader import control, deal_one_card, find_window, press, showing, take_message, window
skip_unless_printing()


def mapped(pid):
    """The files the process has in its memory."""
    with open("/proc/%d/maps" % pid) as maps:
        return {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}


def print_libraries(files):
    """The CUPS library and Qt's print support, where the process has them."""
    return [path for path in files
            if os.path.basename(path).startswith(("libcups.so", "libQt6PrintSupport.so"))]


def print_and_expect_refusal(program, report, scheduler):
    """Print Report: the message must come, the program go on, and no job of
    ours reach the queue."""
    press(report, "Print Report")
    take_message("Print", REFUSED, timeout=30)
    check(program.poll() is None, "the program still running", "exit code %s" % program.poll())
    check(module_path not in mapped(program.pid), "no module loaded", module_path)
    check(not scheduler.jobs("completed") and not scheduler.jobs("not-completed"), "no job in the queue",
          scheduler.documents())


def check_without_printing(program, where):
    files = mapped(program.pid)
    check(not print_libraries(files), "no CUPS library nor Qt print support in the program at %s" % where,
          print_libraries(files))


with Scheduler() as scheduler, Desktop() as desktop:
    # The program and its module as they are installed: the module at the
    # same place from the program as in the build tree.
    folder = os.path.join(desktop.tmp, "program")
    program_path = os.path.join(folder, "bin", os.path.basename(binary))
    module_path = os.path.normpath(os.path.join(os.path.dirname(program_path),
                                                os.path.relpath(module, os.path.dirname(binary))))
    os.makedirs(os.path.dirname(program_path))
    os.makedirs(os.path.dirname(module_path), exist_ok=True)
    shutil.copy2(binary, program_path)

    start_bus(desktop)
    home = os.path.join(desktop.tmp, "home")
    os.makedirs(home)
    program = launch(desktop, program_path, accessible=True, env={"CUPS_SERVER": scheduler.socket, "HOME": home})

    step("the start-up window shown, and on to a One Card report: no print library loaded")
    start = window("Veltrano", timeout=30)
    wait_until(lambda: showing(control(start, "push button", "Enter")), "the Enter button")
    check_without_printing(program, "the start-up window")
    press(deal_one_card(), "Reading Report")
    report = window(REPORT)
    check_without_printing(program, "the report, before printing")

    step("the module missing: Print Report tells that the report could not be printed")
    print_and_expect_refusal(program, report, scheduler)

    step("the module there but a library it needs not: Print Report tells the same")
    with open(module, "rb") as whole, open(module_path, "wb") as broken:
        needed = whole.read()
        check(CUPS_SONAME in needed, "the module naming %s" % CUPS_SONAME.decode(), "it does not")
        broken.write(needed.replace(CUPS_SONAME, b"libcupz.so.2\0"))
    print_and_expect_refusal(program, report, scheduler)

    step("the module mended: Print Report loads it, the two libraries with it, and prints")
    shutil.copy2(module, module_path)
    press(report, "Print Report")
    wait_until(lambda: len(scheduler.jobs("completed")) == 1, "the page to be printed", timeout=30)
    check(find_window("Print") is None, "no message", "the message 'Print'")
    files = mapped(program.pid)
    check(module_path in files, "the module %s loaded" % module_path, "it is not")
    loaded = {os.path.basename(path).split(".so")[0] for path in print_libraries(files)}
    check(loaded == {"libcups", "libQt6PrintSupport"}, "the CUPS library and Qt's print support loaded",
          sorted(loaded))

    step("the program goes on to its end, having said what was wrong with the module")
    press(window("One Card Reading"), "Main Menu")
    press(window("Main Menu"), "Exit")
    try:
        output, _ = program.communicate(timeout=15)
    except subprocess.TimeoutExpired:
        output = None
    check(program.returncode == 0, "exit code 0", program.returncode)
    said = output or ""
    check(said.count("print module %s could not be loaded" % module_path) == 2 and "libcupz.so.2" in said,
          "the module's path twice on the program's output, and the library it lacked", said)
    print("PASS: no CUPS library nor Qt print support until the first print; a missing or broken module told as a failed print, "
          "a mended one loaded and printing")
