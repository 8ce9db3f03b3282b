// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "scriptproblem.h"

#include "scriptlimits.h"

// Turns the kind of refusal into one translated sentence, filled with the detail, entry number or
// limit that kind calls for, and puts the position in front when the line is known.
QString ScriptProblem::message() const
{
    QString why;
    switch (kind) {
    case None:
        return QString();
    case Unreadable:
        why = tr("cannot be read: %1").arg(detail);
        break;
    case TooLarge:
        // Whole-number division: 1048576 bytes give 1, but a limit of 1.5 MB would also show as 1.
        why = tr("is larger than %1 MB, the most a script may be.").arg(ScriptLimits::maxFileBytes / (1024 * 1024));
        break;
    case NotAScript:
        why = tr("is not a script: %1").arg(detail);
        break;
    case MissingField:
        why = tr("is not a script: entry %1 has no <%2>.").arg(entry).arg(detail);
        break;
    case TooDeep:
        why = tr("nests deeper than %1 levels; a script is three levels deep.").arg(ScriptLimits::maxNesting);
        break;
    case NoEntries:
        why = tr("holds no entries.");
        break;
    case TooManyEntries:
        why = tr("holds more than %1 entries, the most a script may hold.").arg(ScriptLimits::maxEntries);
        break;
    case TextTooLong:
        why = tr("the text of entry %1 is longer than %2 characters, the most an entry may have.")
                  .arg(entry)
                  .arg(ScriptLimits::maxTextCharacters);
        break;
    case BadDotType:
        why = tr("the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).").arg(entry);
        break;
    }
    // The loader leaves line at 0 for Unreadable, TooLarge and NoEntries, so their reason stands
    // alone.
    if (line <= 0)
        return why;
    // The reason goes in last, so a %1 within Qt's own words is not taken for a placeholder.
    return tr("line %1, column %2: %3").arg(line).arg(column).arg(why);
}
