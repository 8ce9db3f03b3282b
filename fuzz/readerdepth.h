// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>

// How deep Qt's own parser finds the elements of xml nested, read the way
// QDomDocument reads a file (through a device), up to the first error or the
// end. *wellFormed tells which of the two it was.
inline int readerDepth(const QByteArray &xml, bool *wellFormed)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    int depth = 0;
    int deepest = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            deepest = qMax(deepest, ++depth);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    *wellFormed = !reader.hasError();
    return deepest;
}
