// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "dotinfo.h"

#include <QList>

class QIODevice;
class QString;
class ScriptProblem;

// The script and its cursor. The cursor hands out entries in a cycle that
// skips the last entry of the list, and remembers once it has wrapped.
class DotInfoSource
{
public:
    DotInfoSource() = default;

    // Appends one entry per child node of the document element. Never fails
    // outward: problems are logged and whatever could be read is kept.
    void load(const QString &fileName);

    // A player's own script, from a file or any device (a link's bytes in a
    // QBuffer): the same format, held to ScriptLimits and to the three kinds
    // of dot, and every entry with both its fields. Taken whole or not at
    // all: returns false with the reason in problem, the list as it was.
    // Logs nothing; the caller tells the player.
    bool loadPlayerScript(const QString &fileName, ScriptProblem *problem);
    bool loadPlayerScript(QIODevice *device, ScriptProblem *problem);

    DotInfo next();
    bool isRepeated() const;

private:
    QList<DotInfo> dotInfoList;
    qint32 index = -1;
    bool repeated = false;
};
