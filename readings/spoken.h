// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the reading windows say to a screen reader, built from what they show.

#include <QString>

namespace readings {

// The Identifier's keyword line as words: the runs of asterisks that set the
// keywords apart on screen become commas, the underscores that join a
// keyword's words become spaces.
QString keywordWords(const QString& keywordLine);

// What Next Card and Back say: the name of the card now shown, then its keywords.
QString identifierStep(const QString& name, const QString& keywordLine);

} // namespace readings
