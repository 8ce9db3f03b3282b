// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "kaiface.h"

#include <QFont>
#include <QStringList>

void registerKaiSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("標楷體"), {
        // Kai faces: Debian and Ubuntu's fonts-arphic-ukai, then macOS's.
        QStringLiteral("AR PL UKai TW"),
        QStringLiteral("AR PL UKai HK"),
        QStringLiteral("BiauKai"),
        QStringLiteral("Kaiti TC"),
        QStringLiteral("STKaiti"),
        QStringLiteral("TW-Kai"),
        // Failing those, Traditional Chinese faces of any style.
        QStringLiteral("Noto Serif CJK TC"),
        QStringLiteral("Noto Sans CJK TC"),
        QStringLiteral("AR PL UMing TW"),
        QStringLiteral("PingFang TC"),
        QStringLiteral("Heiti TC"),
        QStringLiteral("Microsoft JhengHei"),
    });
}
