// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotplace.h"

#include "dotinfo.h"

namespace {
constexpr qreal dotSize = 50;
constexpr qreal pinpointSize = 5;
// The dodging dot's top-left corner lands in -150 ... 149 on each axis.
constexpr quint32 dodgeSpan = 300;
constexpr int dodgeOffset = 150;
} // namespace

QRectF DotPlace::next(qint32 dotType)
{
    QRectF box(-dotSize / 2, -dotSize / 2, dotSize, dotSize);
    switch (dotType) {
    case DotInfo::Pinpoint:
        box = QRectF(-pinpointSize / 2, -pinpointSize / 2, pinpointSize, pinpointSize);
        break;
    case DotInfo::Dodging: {
        // The first draw places the dot vertically, the second horizontally.
        const quint32 r1 = random.generate();
        const quint32 r2 = random.generate();
        box.moveTo(int(r2 % dodgeSpan) - dodgeOffset, int(r1 % dodgeSpan) - dodgeOffset);
        break;
    }
    default:
        break;
    }
    return box;
}
