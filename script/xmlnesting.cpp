// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "xmlnesting.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace {

// The position just past the first occurrence of end at or after from, or
// the size of xml when there is none.
qsizetype skipPast(QByteArrayView xml, qsizetype from, QByteArrayView end)
{
    const qsizetype at = xml.indexOf(end, from);
    return at < 0 ? xml.size() : at + end.size();
}

// From an opening quote: the position just past its closing one.
qsizetype skipQuoted(QByteArrayView xml, qsizetype from)
{
    const qsizetype at = xml.indexOf(xml.at(from), from + 1);
    return at < 0 ? xml.size() : at + 1;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Name characters as far as the scan needs them: anything that ends a name in
// well-formed text ends it here.
qsizetype skipName(QByteArrayView xml, qsizetype from)
{
    while (from < xml.size()) {
        const char c = xml.at(from);
        if (isSpace(c) || c == '>' || c == '/' || c == '"' || c == '\'' || c == ';' || c == '['
            || c == ']' || c == '=' || c == '<' || c == '%' || c == '&')
            break;
        ++from;
    }
    return from;
}

qsizetype skipSpace(QByteArrayView xml, qsizetype from)
{
    while (from < xml.size() && isSpace(xml.at(from)))
        ++from;
    return from;
}

// An entity value as the parser stores it: character references to ASCII
// characters stand for those characters, so "&#60;" can open a tag.
QByteArray replacementText(QByteArrayView literal)
{
    QByteArray text;
    text.reserve(literal.size());
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal.at(i) == '&' && i + 1 < literal.size() && literal.at(i + 1) == '#') {
            const qsizetype end = literal.indexOf(';', i);
            if (end > i + 2) {
                const QByteArrayView digits = literal.sliced(i + 2, end - i - 2);
                bool ok = false;
                const uint code = digits.startsWith('x')
                                      ? digits.sliced(1).toByteArray().toUInt(&ok, 16)
                                      : digits.toByteArray().toUInt(&ok, 10);
                // Anything else becomes a byte that means nothing to the scan.
                text.append(ok && code > 0 && code < 0x80 ? char(code) : 'x');
                i = end;
                continue;
            }
        }
        text.append(literal.at(i));
    }
    return text;
}

// Counts how deep elements nest, and how deep references to the internal
// subset's entities take them: the parser expands those in place.
class Scan
{
public:
    explicit Scan(int limit)
        : limit(limit)
    {
    }

    // The deepest nesting in text, starting from depth; stops counting once
    // past the limit.
    int deepest(QByteArrayView xml, int depth);

private:
    qsizetype skipMarkup(QByteArrayView xml, qsizetype from, bool *emptyElement) const;
    qsizetype skipDoctype(QByteArrayView xml, qsizetype from);
    qsizetype readSubset(QByteArrayView xml, qsizetype from, int level);
    qsizetype readEntity(QByteArrayView xml, qsizetype from, int level);
    int entityDepth(const QByteArray &name);

    const int limit;
    QHash<QByteArray, QByteArray> entities;
    // How deep each entity's text nests once expanded; -1 while being worked out.
    QHash<QByteArray, int> depths;
    bool markupInEntities = false;
};

// From a '<' that opens a tag or a declaration: the position just past its
// closing '>', stepping over quoted values.
qsizetype Scan::skipMarkup(QByteArrayView xml, qsizetype from, bool *emptyElement) const
{
    for (qsizetype i = from + 1; i < xml.size();) {
        const char c = xml.at(i);
        if (c == '"' || c == '\'') {
            i = skipQuoted(xml, i);
        } else if (c == '>') {
            *emptyElement = xml.at(i - 1) == '/';
            return i + 1;
        } else {
            ++i;
        }
    }
    *emptyElement = false;
    return xml.size();
}

// From "<!DOCTYPE": past its closing '>', reading the entities its internal
// subset declares on the way.
qsizetype Scan::skipDoctype(QByteArrayView xml, qsizetype from)
{
    for (qsizetype i = from + 9; i < xml.size();) {
        const char c = xml.at(i);
        if (c == '"' || c == '\'')
            i = skipQuoted(xml, i);
        else if (c == '[')
            i = readSubset(xml, i + 1, 0);
        else if (c == '>')
            return i + 1;
        else
            ++i;
    }
    return xml.size();
}

// Reads declarations up to the subset's closing ']' and returns the position
// past it. Comments, instructions and quoted literals may hold any of
// "]>'\"" without ending anything.
qsizetype Scan::readSubset(QByteArrayView xml, qsizetype from, int level)
{
    qsizetype i = from;
    while (i < xml.size()) {
        const QByteArrayView rest = xml.sliced(i);
        const char c = xml.at(i);
        if (rest.startsWith("<!--")) {
            i = skipPast(xml, i + 4, "-->");
        } else if (rest.startsWith("<?")) {
            i = skipPast(xml, i + 2, "?>");
        } else if (rest.startsWith("<!ENTITY")) {
            i = readEntity(xml, i + 8, level);
        } else if (c == '<') {
            bool emptyElement = false;
            i = skipMarkup(xml, i, &emptyElement);
        } else if (c == '"' || c == '\'') {
            i = skipQuoted(xml, i);
        } else if (c == ']') {
            return i + 1;
        } else {
            ++i;
        }
    }
    return i;
}

// Past "<!ENTITY": keeps the first value given for a general entity. A
// parameter entity's value may declare more entities once referenced, so its
// declarations are read as if they stood in the subset.
qsizetype Scan::readEntity(QByteArrayView xml, qsizetype from, int level)
{
    qsizetype i = skipSpace(xml, from);
    const bool parameter = i < xml.size() && xml.at(i) == '%';
    if (parameter)
        i = skipSpace(xml, i + 1);
    const qsizetype nameEnd = skipName(xml, i);
    const QByteArray name = xml.sliced(i, nameEnd - i).toByteArray();
    i = skipSpace(xml, nameEnd);
    if (i < xml.size() && (xml.at(i) == '"' || xml.at(i) == '\'')) {
        const qsizetype end = skipQuoted(xml, i);
        const QByteArray value = replacementText(xml.sliced(i + 1, qMax<qsizetype>(end - i - 2, 0)));
        if (parameter) {
            // Bounded: each level reads a shorter text than the one before.
            if (level < 16)
                readSubset(value, 0, level + 1);
        } else if (!entities.contains(name)) {
            entities.insert(name, value);
            markupInEntities = markupInEntities || value.contains('<');
        }
        i = end;
    }
    bool emptyElement = false;
    return skipMarkup(xml, i - 1, &emptyElement);
}

int Scan::entityDepth(const QByteArray &name)
{
    const auto known = depths.constFind(name);
    if (known != depths.cend())
        return qMax(*known, 0); // an entity that refers to itself is an error
    const auto entity = entities.constFind(name);
    if (entity == entities.cend())
        return 0;
    depths.insert(name, -1);
    const int depth = deepest(*entity, 0);
    depths.insert(name, depth);
    return depth;
}

int Scan::deepest(QByteArrayView xml, int depth)
{
    int deepestSoFar = depth;
    qsizetype i = 0;
    // The next '<' and '&' at or after i, each searched for again only once i
    // has passed it, so that the scan stays linear however the two mix.
    qsizetype tag = -1;
    qsizetype reference = -1;
    while (i < xml.size() && deepestSoFar <= limit) {
        // Between tags only '<' matters, unless an entity can bring in markup.
        if (tag < i)
            tag = xml.indexOf('<', i);
        if (tag < 0)
            tag = xml.size();
        if (markupInEntities) {
            if (reference < i)
                reference = xml.indexOf('&', i);
            if (reference < 0)
                reference = xml.size();
            if (reference < tag) {
                const qsizetype nameEnd = skipName(xml, reference + 1);
                if (nameEnd < xml.size() && xml.at(nameEnd) == ';') {
                    const QByteArray name = xml.sliced(reference + 1, nameEnd - reference - 1).toByteArray();
                    deepestSoFar = qMax(deepestSoFar, depth + entityDepth(name));
                }
                i = nameEnd;
                continue;
            }
        }
        if (tag == xml.size())
            break;
        i = tag;
        const char kind = i + 1 < xml.size() ? xml.at(i + 1) : '\0';
        bool emptyElement = false;
        if (kind == '/') {
            // More end tags than start tags is an error the parser stops at;
            // never let it make room for deeper nesting.
            depth = qMax(depth - 1, 0);
            i = skipMarkup(xml, i, &emptyElement);
        } else if (kind == '?') {
            i = skipPast(xml, i + 2, "?>");
        } else if (kind == '!') {
            const QByteArrayView rest = xml.sliced(i);
            if (rest.startsWith("<!--"))
                i = skipPast(xml, i + 4, "-->");
            else if (rest.startsWith("<![CDATA["))
                i = skipPast(xml, i + 9, "]]>");
            else if (rest.startsWith("<!DOCTYPE"))
                i = skipDoctype(xml, i);
            else
                i = skipMarkup(xml, i, &emptyElement);
        } else {
            i = skipMarkup(xml, i, &emptyElement);
            deepestSoFar = qMax(deepestSoFar, depth + 1);
            if (!emptyElement)
                ++depth;
        }
    }
    return deepestSoFar;
}

// The encoding the parser will read the text in, when that is not one whose
// markup characters are plain ASCII bytes: it guesses from the first bytes as
// QXmlStreamReader does, then follows the XML declaration's encoding.
std::optional<QStringDecoder> wideDecoder(QByteArrayView xml, qsizetype *declarationEnd)
{
    *declarationEnd = 0;
    const auto guessed = QStringConverter::encodingForData(xml, u'<');
    const QStringConverter::Encoding first = guessed ? *guessed : QStringConverter::Utf8;
    if (first != QStringConverter::Utf8)
        return QStringDecoder(first);

    // An ASCII-compatible start: look for encoding="..." in the declaration.
    QByteArrayView text = xml;
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    if (!text.startsWith("<?xml"))
        return std::nullopt;
    const qsizetype end = text.indexOf("?>");
    const QByteArrayView declaration = text.first(end < 0 ? text.size() : end);
    const qsizetype key = declaration.indexOf("encoding");
    if (key < 0)
        return std::nullopt;
    qsizetype open = skipSpace(declaration, key + 8);
    if (open >= declaration.size() || declaration.at(open) != '=')
        return std::nullopt;
    open = skipSpace(declaration, open + 1);
    if (open >= declaration.size() || (declaration.at(open) != '"' && declaration.at(open) != '\''))
        return std::nullopt;
    const qsizetype close = declaration.indexOf(declaration.at(open), open + 1);
    if (close < 0)
        return std::nullopt;
    const QByteArray name = declaration.sliced(open + 1, close - open - 1).toByteArray();
    const QByteArray lower = name.toLower();
    if (lower == "utf-8" || lower == "utf8" || lower == "us-ascii" || lower == "iso-8859-1"
        || lower == "latin1")
        return std::nullopt;
    QStringDecoder decoder(name.constData());
    if (!decoder.isValid())
        return std::nullopt; // the parser refuses the document anyway
    // The parser reads on from the character after the declaration, in the
    // new encoding.
    *declarationEnd = (xml.size() - text.size()) + declaration.size() + 2;
    return decoder;
}

} // namespace

bool nestsDeeperThan(QByteArrayView xml, int limit)
{
    qsizetype declarationEnd = 0;
    if (std::optional<QStringDecoder> decoder = wideDecoder(xml, &declarationEnd)) {
        // Rare, so the cost of a copy is fine: scan the same text in UTF-8,
        // where markup characters are single bytes that nothing else contains.
        QString text = (*decoder)(xml);
        if (declarationEnd > 0)
            text = text.mid(declarationEnd);
        return Scan(limit).deepest(text.toUtf8(), 0) > limit;
    }
    return Scan(limit).deepest(xml, 0) > limit;
}
