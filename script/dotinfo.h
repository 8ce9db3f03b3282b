// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QtGlobal>

// One entry of the script: how the dot looks and what it says.
struct DotInfo
{
    // The kinds a script may name. Any other value is kept as read and drawn
    // like Centred, so scripts with values we do not know still play.
    enum Kind : qint32 {
        Centred = 0,
        Pinpoint = 1,
        Dodging = 2,
    };

    qint32 dotType = Centred;
    QString text;
};
