// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDomDocument>
#include <QFile>
#include <QStringList>

// One field of every entry of the built-in script, in the default locale's
// language and in file order, read straight from the resource without the
// game's loader, so tests can hold the game to it; the entry the cursor never
// hands out is among them.
inline QStringList scriptField(const QString &field)
{
    QFile file(QStringLiteral(":/data.xml"));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QStringList values;
    const QDomNodeList states = document.documentElement().childNodes();
    for (int i = 0; i < states.size(); ++i)
        values.append(states.at(i).firstChildElement(field).text());
    return values;
}

inline QStringList scriptTexts()
{
    return scriptField(QStringLiteral("text"));
}
