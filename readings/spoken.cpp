// SPDX-License-Identifier: GPL-3.0-or-later
#include "readings/spoken.h"

#include "platform/speech/spoken_text.h"

#include <QRegularExpression>
#include <QStringList>

namespace readings {

QString keywordWords(const QString& keywordLine)
{
    // Static, so the pattern is built once; a run of one or more asterisks counts as a single
    // separator.
    static const QRegularExpression stars(QStringLiteral("\\*+"));
    QStringList words;
    for (QString keyword : keywordLine.split(stars, Qt::SkipEmptyParts)) {
        // For example, "*Love**Self_Control*" gives "Love" and "Self Control". simplified() trims
        // and collapses spaces, and a keyword left empty is dropped.
        keyword = keyword.replace('_', ' ').simplified();
        if (!keyword.isEmpty())
            words << keyword;
    }
    return words.join(QStringLiteral(", "));
}

QString identifierStep(const QString& name, const QString& keywordLine)
{
    return platform::sentences({name, keywordWords(keywordLine)});
}

QString dealtCards(const QStringList& titles, const QStringList& names)
{
    QStringList cards;
    // Loops over the names; a spread without titles passes an empty list, and value(i) then gives
    // a default string for each position.
    for (qsizetype i = 0; i < names.size(); ++i)
        cards << platform::entry(titles.value(i), names[i]);
    return platform::sentences(cards);
}

} // namespace readings
