// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/celtic_fixture.h"

#include "platform/forms/registry.h"
#include "readings/celtic_cross.h"
#include "reports/cc_rapport.h"

#include <QPushButton>

namespace uitest {

// Shows the Celtic Cross window and clicks its Command3 button, then dereferences existingForm's
// result, so that click must have created the report.
CCRapport& openCelticReport()
{
    platform::form<CelticCross>().show();
    platform::form<CelticCross>().Command3->click();
    return *platform::existingForm<CCRapport>();
}

} // namespace uitest
