// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/printing/printed_page.h"

#include <functional>
#include <vector>

class QWidget;

namespace platform {

// Where pages go: the system's default printer unless a test installs its own
// sink (the seam through which tests see what would have been printed). A
// sink is handed each page in turn in the GUI thread.
using PageSink = std::function<PrintResult(const PrintedPage&)>;
void setPageSink(PageSink sink);

// The page of a window as it would print, without printing it.
PrintedPage renderWindow(QWidget* window);

// Prints each window as one page, in order, each a job of its own, and tells
// the user once if it fails. The first page is drawn at once, as its window
// is at the call, the others one a turn of the event loop (to a sink: all at
// once); everything that asks the print system happens off the GUI thread,
// so the program goes on while it answers (a busy cursor shows it), and a job
// that fails after the queue took it is told as well. While a print is under
// way another one starts nothing. True when the pages went out (to a sink)
// or are on their way (to the printer); false when nothing was started or a
// sink refused.
bool printWindows(const std::vector<QWidget*>& windows);
inline bool printWindow(QWidget* window)
{
    return printWindows({window});
}

// A print has been started and not yet handed to the print system, nor given
// up after the time limit.
bool printing();

} // namespace platform
