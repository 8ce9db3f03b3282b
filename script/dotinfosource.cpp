// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotinfosource.h"

#include "scriptlimits.h"
#include "scriptproblem.h"

#include <QBuffer>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QFile>
#include <QXmlStreamReader>
#include <QtDebug>

#include <algorithm>

namespace {

// Each message is the phrase and one space, as Qt 4's stream left it. Qt 6
// drops a stream's trailing space unless spacing is off.
void logProblem(const char *phrase)
{
    qCritical().nospace() << phrase << ' ';
}

// Qt's DOM builder takes time that grows with the square of the nesting depth
// (a minute for 100 000 levels); its own reader, which the builder parses
// with, does not. So the reader gives the depth the builder would meet,
// encodings and entities included, and stops at the limit, where it stands.
bool nestsTooDeep(QIODevice *device, ScriptProblem *where = nullptr)
{
    QXmlStreamReader reader(device);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > ScriptLimits::maxNesting) {
            if (where) {
                where->line = reader.lineNumber();
                where->column = reader.columnNumber();
            }
            return true;
        }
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

// One entry as the format reads it from a node under the document element.
// The fields' elements come back too, null where missing, and whether the
// dot type was a number at all.
DotInfo readEntry(const QDomNode &node, QDomElement *dotType, QDomElement *text, bool *isNumber)
{
    *dotType = node.firstChildElement(QStringLiteral("dottype"));
    *text = node.firstChildElement(QStringLiteral("text"));
    DotInfo entry;
    // toInt gives 0 for text that is not a number, which is the default we want.
    entry.dotType = dotType->text().toInt(isNumber, 10);
    entry.text = text->text();
    return entry;
}

qsizetype characterCount(const QString &text)
{
    return text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

// Fills in where a node stands and returns false, for a refusal in one line.
bool refuse(ScriptProblem *problem, ScriptProblem::Kind kind, const QDomNode &node, int entry)
{
    problem->kind = kind;
    problem->line = qMax(0, node.lineNumber());
    problem->column = qMax(0, node.columnNumber());
    problem->entry = entry;
    return false;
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

    QDomElement dotType;
    QDomElement text;
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull();
         node = node.nextSibling()) {
        const DotInfo entry = readEntry(node, &dotType, &text, nullptr);
        if (dotType.isNull())
            logProblem("no dottype");
        if (text.isNull())
            logProblem("no text");
        dotInfoList.append(entry);
    }
}

bool DotInfoSource::loadPlayerScript(const QString &fileName, ScriptProblem *problem)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = {ScriptProblem::Unreadable, 0, 0, 0, file.errorString()};
        return false;
    }
    return loadPlayerScript(&file, problem);
}

bool DotInfoSource::loadPlayerScript(QIODevice *device, ScriptProblem *problem)
{
    *problem = ScriptProblem();
    if (!device->isReadable()) {
        *problem = {ScriptProblem::Unreadable, 0, 0, 0, device->errorString()};
        return false;
    }
    // One byte past the limit tells a file that is over it, and a 20 MB file
    // or an endless device is never read further. A pipe may hand its bytes
    // over in several reads.
    QByteArray content;
    while (content.size() <= ScriptLimits::maxFileBytes) {
        const QByteArray more = device->read(ScriptLimits::maxFileBytes + 1 - content.size());
        if (more.isEmpty())
            break;
        content += more;
    }
    if (auto *file = qobject_cast<QFile *>(device); file && file->error() != QFileDevice::NoError) {
        *problem = {ScriptProblem::Unreadable, 0, 0, 0, file->errorString()};
        return false;
    }
    if (content.size() > ScriptLimits::maxFileBytes) {
        problem->kind = ScriptProblem::TooLarge;
        return false;
    }

    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    if (nestsTooDeep(&buffer, problem)) {
        problem->kind = ScriptProblem::TooDeep;
        return false;
    }
    QDomDocument document;
    // Qt 6.5 says where a document fails in a result of its own, and
    // deprecates the form with out-parameters.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const QDomDocument::ParseResult parsed = document.setContent(&buffer);
    if (!parsed) {
        *problem = {ScriptProblem::NotAScript, qint64(parsed.errorLine), qint64(parsed.errorColumn), 0,
                    parsed.errorMessage};
        return false;
    }
#else
    int line = 0;
    int column = 0;
    if (!document.setContent(&buffer, &problem->detail, &line, &column)) {
        *problem = {ScriptProblem::NotAScript, line, column, 0, problem->detail};
        return false;
    }
#endif

    // Taken whole or not at all: nothing reaches the list before every entry
    // has passed.
    QList<DotInfo> entries;
    QDomElement dotType;
    QDomElement text;
    bool isNumber = false;
    for (QDomNode node = document.documentElement().firstChild(); !node.isNull();
         node = node.nextSibling()) {
        const int number = int(entries.size()) + 1;
        if (number > ScriptLimits::maxEntries)
            return refuse(problem, ScriptProblem::TooManyEntries, node, 0);
        const DotInfo entry = readEntry(node, &dotType, &text, &isNumber);
        if (dotType.isNull() || text.isNull()) {
            problem->detail = dotType.isNull() ? QStringLiteral("dottype") : QStringLiteral("text");
            return refuse(problem, ScriptProblem::MissingField, node, number);
        }
        if (!isNumber || entry.dotType < DotInfo::Centred || entry.dotType > DotInfo::Dodging)
            return refuse(problem, ScriptProblem::BadDotType, dotType, number);
        if (characterCount(entry.text) > ScriptLimits::maxTextCharacters)
            return refuse(problem, ScriptProblem::TextTooLong, text, number);
        entries.append(entry);
    }
    if (entries.isEmpty()) {
        problem->kind = ScriptProblem::NoEntries;
        return false;
    }
    dotInfoList.append(entries);
    return true;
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
