# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end scripts (tests/e2e) and the window tests that need a
real X server (tests/ui) share: the private X desktops and Wayland sessions,
the AT-SPI bus, the program's launch and windows, a CUPS scheduler of our
own, PDF checks and Orca. Where Debian releases differ (role names, Orca's
start, KWin's decoration), each module names the one place that knows."""
