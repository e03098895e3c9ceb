// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace platform {

// Tells screen readers what our own kinds of widget are: a window is a
// window (not an anonymous panel), a picture box an image named after the
// picture it shows. Safe to call more than once.
void installAccessibility();

// A text a braille reader may want to go through at their own pace (a long
// description, which an announcement only flashes on a braille display):
// while a screen reader listens, Tab stops at the widget, and the screen
// reader keeps its text on the braille line, to pan through, for as long as
// it has the focus. Without a screen reader the widget takes no focus, as
// before. Decided each time the widget is shown, since a screen reader may
// start after the program.
void stopForReading(QWidget* text);

// Turns the stops of stopForReading in the window on or off at once, as its
// showing does from whether a screen reader listens.
void setReadingStops(QWidget* window, bool on);

} // namespace platform
