// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

// Why a player's own script cannot be played, and where in it.
class ScriptProblem
{
    Q_DECLARE_TR_FUNCTIONS(ScriptProblem)

public:
    enum Kind {
        None,
        Unreadable,
        TooLarge,
        NotAScript,
        MissingField,
        TooDeep,
        NoEntries,
        TooManyEntries,
        TextTooLong,
        BadDotType,
    };

    Kind kind = None;
    // Where the parser stood, counted from 1; 0 where nobody knows.
    qint64 line = 0;
    qint64 column = 0;
    // The entry at fault, counted from 1; 0 for the file as a whole.
    int entry = 0;
    // Qt's own words, the file layer's for Unreadable and the parser's for
    // NotAScript; the missing element's name for MissingField.
    QString detail;

    // One line in the player's language: where, when known, then why.
    QString message() const;
};
