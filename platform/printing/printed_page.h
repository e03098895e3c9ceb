// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a print hands on and what comes back: the window printing and the
// print worker both speak of these, and neither of the other.

#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace platform {

inline constexpr int kPrintDpi = 300;

// One printed page: a window's whole client area as drawing commands (text
// stays text, pictures keep their own resolution), in the window's pixels,
// and the size it takes on paper, the window's own size at 96 pixels to the
// inch.
struct PrintedPage {
    QString window;
    QPicture picture;
    QSizeF inches;

    // The page drawn at `dpi` dots per inch on white, as a printer would.
    QImage image(double dpi = kPrintDpi) const;
};

// Where a page of `page` inches goes in the printable area of the paper (also
// in inches): at its top left at its own size, or scaled down to fit, never
// up, keeping its proportions.
QRectF placeOnPaper(QSizeF page, const QRectF& printable);

// NoPrinter: no default printer, or no print system to ask; NoAnswer: the
// print system did not answer within the time limit; Failed: the printer or
// the print system refused the page, or gave up on it, or the program's own
// print module could not be loaded.
enum class PrintResult { Printed, NoPrinter, NoAnswer, Failed };

} // namespace platform
