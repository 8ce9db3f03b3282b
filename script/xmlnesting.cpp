#include "xmlnesting.h"

namespace {

// The position just past the first occurrence of end at or after from, or
// the size of xml when there is none.
qsizetype skipPast(QByteArrayView xml, qsizetype from, QByteArrayView end)
{
    const qsizetype at = xml.indexOf(end, from);
    return at < 0 ? xml.size() : at + end.size();
}

// From a '<' that opens a tag or a declaration: the position just past its
// closing '>', stepping over quoted values and, for declarations, the
// bracketed internal subset of a DOCTYPE.
qsizetype skipMarkup(QByteArrayView xml, qsizetype from, bool *emptyElement)
{
    char quote = 0;
    int brackets = 0;
    for (qsizetype i = from + 1; i < xml.size(); ++i) {
        const char c = xml.at(i);
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            *emptyElement = xml.at(i - 1) == '/';
            return i + 1;
        }
    }
    *emptyElement = false;
    return xml.size();
}

} // namespace

bool nestsDeeperThan(QByteArrayView xml, int limit)
{
    int depth = 0;
    qsizetype i = 0;
    while ((i = xml.indexOf('<', i)) >= 0) {
        const char kind = i + 1 < xml.size() ? xml.at(i + 1) : '\0';
        bool emptyElement = false;
        if (kind == '/') {
            --depth;
            i = skipMarkup(xml, i, &emptyElement);
        } else if (kind == '?') {
            i = skipPast(xml, i + 2, "?>");
        } else if (kind == '!') {
            const QByteArrayView rest = xml.sliced(i);
            if (rest.startsWith("<!--"))
                i = skipPast(xml, i + 4, "-->");
            else if (rest.startsWith("<![CDATA["))
                i = skipPast(xml, i + 9, "]]>");
            else
                i = skipMarkup(xml, i, &emptyElement);
        } else {
            i = skipMarkup(xml, i, &emptyElement);
            if (!emptyElement && ++depth > limit)
                return true;
        }
    }
    return false;
}
