// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDomDocument>
#include <QFile>
#include <QStringList>

// The built-in script's texts in file order, read straight from the resource
// without the game's loader, so tests can hold the game to them; the entry
// the cursor never hands out is among them.
inline QStringList scriptTexts()
{
    QFile file(QStringLiteral(":/data.xml"));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QStringList texts;
    const QDomNodeList states = document.documentElement().childNodes();
    for (int i = 0; i < states.size(); ++i)
        texts.append(states.at(i).firstChildElement(QStringLiteral("text")).text());
    return texts;
}
