// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared by the tests of the program's windows: a fresh program for every
// case, and the windows by name. The toolkit-level helpers (questions,
// what is on screen) come with it.

#include "support/platform_support.h"

#include <QString>

class MainMenu;
class QWidget;

namespace uitest {

// Every window gone and the reading state as at program start.
void freshProgram();

// A window of the program by its name ("MainMenu", "CCPrintAll2"), created
// if need be but not shown.
QWidget* window(const QString& name);

// The main menu, shown and active.
MainMenu& shownMenu();

} // namespace uitest
