// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotinfosource.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QFile>
#include <QXmlStreamReader>
#include <QtDebug>

namespace {
// A script is three levels deep; anything near this is not a script.
constexpr int maxNesting = 1000;

// Each message is the phrase and one space, as Qt 4's stream left it. Qt 6
// drops a stream's trailing space unless spacing is off.
void logProblem(const char *phrase)
{
    qCritical().nospace() << phrase << ' ';
}

// Qt's DOM builder takes time that grows with the square of the nesting depth
// (a minute for 100 000 levels); its own reader, which the builder parses
// with, does not. So the reader gives the depth the builder would meet,
// encodings and entities included, and stops at the limit.
bool nestsTooDeep(QIODevice *device)
{
    QXmlStreamReader reader(device);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxNesting)
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    device->seek(0);
    return false;
}

// A script compiled into the program comes from this tree, where a test
// holds it to three levels; the pass would add some 3 M instructions (4 %)
// to start-up for nothing.
bool trusted(const QString &fileName)
{
    return fileName.startsWith(QLatin1String(":/"));
}
} // namespace

void DotInfoSource::load(const QString &fileName)
{
    QFile file(fileName);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (!opened)
        logProblem("file can't open");
    const QByteArray content = opened ? file.readAll() : QByteArray();
    file.close();

    // An unopened file counts as one that does not parse, and so does one
    // nested too deep for the DOM parser to finish in reasonable time. Qt 6
    // keeps what it parsed before an error, so a broken document is dropped
    // whole. The bytes go through a QBuffer because Qt 6.4's QByteArray
    // overload of setContent takes a slower road to the same result.
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QDomDocument document;
    if (!opened || (!trusted(fileName) && nestsTooDeep(&buffer)) || !document.setContent(&buffer)) {
        logProblem("QDomDocument can't setContent");
        document.clear();
    }

    const QString dotTypeName = QStringLiteral("dottype");
    const QString textName = QStringLiteral("text");
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull();
         node = node.nextSibling()) {
        DotInfo entry;

        const QDomElement dotType = node.firstChildElement(dotTypeName);
        if (dotType.isNull())
            logProblem("no dottype");
        // toInt gives 0 for text that is not a number, which is the default we want.
        entry.dotType = dotType.text().toInt(nullptr, 10);

        const QDomElement text = node.firstChildElement(textName);
        if (text.isNull())
            logProblem("no text");
        entry.text = text.text();

        dotInfoList.append(entry);
    }
}

DotInfo DotInfoSource::next()
{
    if (dotInfoList.isEmpty()) {
        // Nothing to hand out: a plain centred dot with no text keeps the game
        // running, and the cursor stays where it was.
        logProblem("dotInfoList's size is zero");
        return DotInfo();
    }

    ++index;
    // The wrap happens one before the end, so the last entry is never shown;
    // the game has always played this way and the scripts are written for it.
    // ">=" and not "==": a one-entry list would otherwise run past its end on
    // the second call.
    if (index >= dotInfoList.size() - 1) {
        repeated = true;
        index = 0;
    }
    return dotInfoList.at(index);
}

bool DotInfoSource::isRepeated() const
{
    return repeated;
}
