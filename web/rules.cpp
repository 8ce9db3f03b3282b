// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// The page's rules: the game's own script library, built for the web against
// Qt Core and Qt Xml alone and run in a Web Worker (web/rules-worker.js), or
// in node for the tests. The page asks, the game's C++ decides: which script
// plays, what a press shows, whether a close wins. Answers go to the
// JavaScript side as plain values through the answer* functions below, not
// as JSON: Qt's JSON would be code the page pays for.

#include "dotinfosource.h"
#include "dotplace.h"
#include "scriptproblem.h"
#include "tick.h"

#include <QBuffer>
#include <QByteArray>
#include <QLocale>
#include <QString>

#include <emscripten.h>

namespace {

struct Game
{
    DotInfoSource source;
    DotPlace place;
};

// The one game the worker plays: a new one for each script played.
Game game;

// The refusal's kinds as the page's strings name them, in ScriptProblem's order.
const char *const problemNames[] = {
    "none", "unreadable", "too-large", "not-a-script", "missing-field", "too-deep",
    "no-entries", "too-many-entries", "text-too-long", "bad-dot-type",
};
static_assert(std::size(problemNames) == ScriptProblem::BadDotType + 1, "one name for each kind");

// The JavaScript side keeps the last answer on the module, where the caller reads it.
EM_JS(void, answerStep, (int kind, const char *text, double x, double y, double width, double height, int repeated), {
    Module.answer = { kind, text: UTF8ToString(text), x, y, width, height, repeated: !!repeated };
});

EM_JS(void, answerRefusal, (const char *kind, double line, double column, int entry, const char *detail,
                            const char *message), {
    Module.answer = { kind: UTF8ToString(kind), line, column, entry, detail: UTF8ToString(detail),
                      message: UTF8ToString(message) };
});

} // namespace

extern "C" {

// The built-in script in language (a Qt locale name such as "en" or "zh_CN";
// anything else plays the original), from the resources the script library
// carries, picked by the default locale as on the desktop.
EMSCRIPTEN_KEEPALIVE void quibbet_play_built_in(const char *language)
{
    QLocale::setDefault(QLocale(QString::fromUtf8(language)));
    game = Game();
    game.source.load(QStringLiteral(":/data.xml"));
}

// A player's own script, size bytes at bytes (a link's, as the page decoded
// it), through the same guard as the desktop's --script. Returns 1 when it
// plays; 0 with the refusal as the answer, the game as it was.
EMSCRIPTEN_KEEPALIVE int quibbet_play_own(const char *bytes, int size)
{
    QByteArray data = QByteArray::fromRawData(bytes, size);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    DotInfoSource source;
    ScriptProblem problem;
    if (!source.loadPlayerScript(&buffer, &problem)) {
        answerRefusal(problemNames[problem.kind], double(problem.line), double(problem.column), problem.entry,
                      problem.detail.toUtf8().constData(), problem.message().toUtf8().constData());
        return 0;
    }
    game = Game();
    game.source = source;
    return 1;
}

// The next step: its dot's kind, its line, and the dot's box around the
// field's middle, in the desktop's pixels. Whether the script has wrapped
// comes with it.
EMSCRIPTEN_KEEPALIVE void quibbet_step()
{
    const DotInfo entry = game.source.next();
    const QRectF box = game.place.next(entry.dotType);
    answerStep(entry.dotType, entry.text.toUtf8().constData(), box.x(), box.y(), box.width(), box.height(),
               game.source.isRepeated());
}

// Whether closing the window now wins: the script has started over.
EMSCRIPTEN_KEEPALIVE int quibbet_close_wins()
{
    return game.source.isRepeated();
}

// How long after elapsed milliseconds of play a press is taken.
EMSCRIPTEN_KEEPALIVE int quibbet_until_tick(double elapsed)
{
    return Tick::untilNext(qint64(elapsed));
}

} // extern "C"
