// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts for the ear, built from what a window shows. A screen reader reads a
// text as one utterance, so the parts become sentences, and a part's line
// breaks (wrapped on screen) become spaces.

#include <QString>
#include <QStringList>

namespace platform {

// The parts in order, each a sentence: empty parts left out, a full stop
// after a part that ends without one.
QString sentences(const QStringList& parts);

// "Heading: name." then the description, as a column shows them from the
// top down. Only what is there: without a name, "Heading."; without a
// heading, "Name.".
QString entry(const QString& heading, const QString& name, const QString& description = {});

} // namespace platform
