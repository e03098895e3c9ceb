// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print_system_p.h"

namespace platform::print_system {

// The print system, its module loaded on the first call, from the place it
// is installed at beside the program. Null when the module is missing or
// cannot be loaded (why goes to the terminal); a later call tries again.
// Safe to call from any thread.
const PrintSystem* printSystem();

} // namespace platform::print_system
