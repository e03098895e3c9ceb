#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The GUI thread's longest block at each step of a reading (window opening,
deal, report step), with Debian's screen reader Orca listening and without
it, under Xvfb and openbox as in the end-to-end runs: the longest the event
loop went without turning, and the GUI thread's own processor time in that
gap ("busy"; on a loaded machine the wall figure holds time the thread only
waited for a processor). Figures only; a frame (16.7 ms) is the mark. Run inside a private D-Bus session:

    dbus-run-session -- /usr/bin/python3 bench/reader_steps.py build/default
"""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from veltrano_testing.accessibility_bus import start_bus  # noqa: E402
from veltrano_testing.orca import Orca, skip_unless_orca  # noqa: E402
from veltrano_testing.x_desktop import Desktop  # noqa: E402

FRAME_MS = 1000 / 60


def steps(desktop, binary):
    run = desktop.launch([binary])
    out, _ = run.communicate(timeout=120)
    if run.returncode != 0:
        sys.exit("bench_reader_steps failed: %s" % out[-2000:])
    return json.loads(out[out.index("{"):])["steps"]


def main():
    binary = os.path.join(sys.argv[1] if len(sys.argv) > 1 else "build/default", "bench", "bench_reader_steps")
    skip_unless_orca()
    with Desktop() as desktop:
        start_bus(desktop)
        alone = steps(desktop, binary)
        with Orca(desktop):
            heard = steps(desktop, binary)
    print("| step | Orca listening: longest block (of it, busy) | without a screen reader |")
    print("|---|---|---|")
    for listened, bare in zip(heard, alone):
        print("| %s | %.1f ms (%.1f ms) | %.1f ms (%.1f ms) |"
              % (listened["step"], listened["longest_block_ms"], listened["longest_busy_ms"],
                 bare["longest_block_ms"], bare["longest_busy_ms"]))
    for figure in ("longest_block_ms", "longest_busy_ms"):
        worst = max(heard, key=lambda s: s[figure])
        print("%s with Orca: %.1f ms (%s); a frame is %.1f ms" % (figure, worst[figure], worst["step"], FRAME_MS))


if __name__ == "__main__":
    main()
