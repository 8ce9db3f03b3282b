// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// Plays a player's script in the game's window, as --script does, and for
// every line it shows writes what was drawn: the line's picture, as the
// window shows it, and the glyphs Qt laid out for it, face by face, so that
// scriptink.py can hold them to HarfBuzz's own tools.
//   scriptink SCRIPT_XML OUT_DIR
// OUT_DIR gets line-N.png for each line and lines.json.

#include "dotinfosource.h"
#include "quibbet.h"
#include "scriptproblem.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>

#include <cstdio>

namespace {

// Qt shapes a line once for each face its characters come from; these are
// the spans of the line, in its own order, that one face draws.
struct Span {
    int from = 0;
    int length = 0;
    QString family;
};

bool isFace(const QRawFont &font)
{
    return font.isValid() && !font.fontTable("cmap").isEmpty();
}

QString familyAt(QTextLayout &layout, int position)
{
    const QList<QGlyphRun> runs = layout.glyphRuns(position, 1);
    if (runs.isEmpty())
        return QString();
    // Where no face has the character Qt draws a box of its own, from no
    // face (and with no family: asking its name would crash).
    const QRawFont face = runs.first().rawFont();
    return isFace(face) ? face.familyName() : QStringLiteral("(no face)");
}

QJsonObject describe(const QString &text, const QLabel &label)
{
    QTextLayout layout(text, label.font());
    // A plain-text label lays a line out in the direction of its first
    // strong character, whatever the window's own direction.
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();

    // A character of a cluster that draws nothing of its own (a joiner, the
    // second half of a flag) belongs to its cluster's face.
    QList<Span> spans;
    for (int i = 0; i < text.size(); ++i) {
        const QString family = familyAt(layout, i);
        if (!spans.isEmpty() && (family.isEmpty() || family == spans.last().family))
            ++spans.last().length;
        else
            spans.append({i, 1, family});
    }

    QJsonArray faces;
    for (const Span &span : spans) {
        QJsonArray glyphs;
        qreal left = 1e9;
        qreal right = -1e9;
        for (const QGlyphRun &run : layout.glyphRuns(span.from, span.length)) {
            for (quint32 glyph : run.glyphIndexes())
                glyphs.append(isFace(run.rawFont()) ? qint64(glyph) : 0);
            const QRectF box = run.boundingRect();
            left = qMin(left, box.left());
            right = qMax(right, box.right());
        }
        faces.append(QJsonObject{{QStringLiteral("family"), span.family},
                                 {QStringLiteral("text"), text.mid(span.from, span.length)},
                                 {QStringLiteral("glyphs"), glyphs},
                                 {QStringLiteral("left"), left},
                                 {QStringLiteral("right"), right}});
    }
    return QJsonObject{{QStringLiteral("text"), text},
                       {QStringLiteral("rightToLeft"), direction == Qt::RightToLeft},
                       {QStringLiteral("pixelSize"), label.font().pixelSize()},
                       {QStringLiteral("width"), line.naturalTextWidth()},
                       {QStringLiteral("faces"), faces}};
}

// The game takes a press on its next tick.
bool waitForChange(const QLabel &label, const QString &from)
{
    const QDeadlineTimer deadline(5000);
    while (label.text() == from && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return label.text() != from;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: scriptink SCRIPT_XML OUT_DIR\n", stderr);
        return 2;
    }
    DotInfoSource script;
    ScriptProblem problem;
    if (!script.loadPlayerScript(arguments.at(1), &problem)) {
        qCritical("scriptink: the script was refused");
        return 2;
    }
    const QDir out(arguments.at(2));
    QDir().mkpath(out.path());

    Quibbet window(script);
    window.show();
    const auto *label = window.findChild<QLabel *>();
    if (!label)
        return 1;
    QCoreApplication::processEvents();

    // Every line once, up to the wrap, where the first comes back.
    QJsonArray lines;
    const QString first = label->text();
    do {
        const QString text = label->text();
        // The window's own pixels where the line is, as a player sees them.
        const QString picture = QStringLiteral("line-%1.png").arg(lines.size());
        window.grab(label->geometry()).toImage().save(out.filePath(picture));
        QJsonObject line = describe(text, *label);
        line.insert(QStringLiteral("picture"), picture);
        line.insert(QStringLiteral("windowWidth"), window.width());
        lines.append(line);
        window.pressDot();
        if (!waitForChange(*label, text)) {
            qCritical("scriptink: a press did not move the game on");
            return 1;
        }
    } while (label->text() != first);

    QFile json(out.filePath(QStringLiteral("lines.json")));
    if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(lines).toJson()) < 0)
        return 1;
    return 0;
}
