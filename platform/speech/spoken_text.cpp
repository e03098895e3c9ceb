// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/spoken_text.h"

namespace platform {
namespace {

bool endsSentence(const QString& part)
{
    // Only called by sentences on non-empty words, so back() always has a character to read.
    const QChar last = part.back();
    return last == '.' || last == '!' || last == '?';
}

} // namespace

QString sentences(const QStringList& parts)
{
    QStringList said;
    for (const QString& part : parts) {
        // Trimming and collapsing whitespace turns a wrapped part's line breaks into single
        // spaces, and makes a blank part empty so it is left out.
        const QString words = part.simplified();
        if (!words.isEmpty())
            said << (endsSentence(words) ? words : words + '.');
    }
    return said.join(' ');
}

QString entry(const QString& heading, const QString& name, const QString& description)
{
    const QString title = heading.simplified();
    const QString shown = name.simplified();
    // Concatenating puts whichever side exists alone: heading "Cups", no name gives "Cups.".
    if (title.isEmpty() || shown.isEmpty())
        return sentences({title + shown, description});
    return sentences({title + QStringLiteral(": ") + shown, description});
}

} // namespace platform
