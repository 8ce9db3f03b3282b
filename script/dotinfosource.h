// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "dotinfo.h"

#include <QList>

class QString;

// The script and its cursor. The cursor hands out entries in a cycle that
// skips the last entry of the list, and remembers once it has wrapped.
class DotInfoSource
{
public:
    DotInfoSource() = default;

    // Appends one entry per child node of the document element. Never fails
    // outward: problems are logged and whatever could be read is kept.
    void load(const QString &fileName);

    DotInfo next();
    bool isRepeated() const;

private:
    QList<DotInfo> dotInfoList;
    qint32 index = -1;
    bool repeated = false;
};
