// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/resources.h"

#include <QtCore/qresource.h>

static void initVeltranoResources()
{
    Q_INIT_RESOURCE(veltrano);
}

namespace cards {

void initResources()
{
    // The comma expression registers the resources on the first call only; later calls just read
    // the static.
    static const bool done = (initVeltranoResources(), true);
    (void)done;
}

} // namespace cards
