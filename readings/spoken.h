// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the reading windows say to a screen reader, built from what they show.

#include <QString>
#include <QStringList>

namespace readings {

// The Identifier's keyword line as words: the runs of asterisks that set the
// keywords apart on screen become commas, the underscores that join a
// keyword's words become spaces.
QString keywordWords(const QString& keywordLine);

// What Next Card and Back say: the name of the card now shown, then its keywords.
QString identifierStep(const QString& name, const QString& keywordLine);

// What a deal says: each card by name in position order, after the title of
// its position where the spread has titles ("The Past: Death.").
QString dealtCards(const QStringList& titles, const QStringList& names);

} // namespace readings
