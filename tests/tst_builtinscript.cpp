// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotinfosource.h"
#include "messagelog.h"
#include "quibbet.h"
#include "scriptproblem.h"
#include "scripttexts.h"

#include <QDomDocument>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

namespace {

constexpr int scriptSize = 163;

} // namespace

class TestBuiltInScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data();
    void init();
    void fileShape();
    void playsInOrderWithoutComplaint();
    void quotedLines();
    void everyLineFitsTheWindow();
    void everyLineInItsOwnScript();
    void translationKeepsEveryStep();
    void withinAPlayersLimits();
};

// Every test runs once for each language the game speaks; the default
// locale is what picks the script.
void TestBuiltInScript::initTestCase_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<int>("longest");
    // The letters every line with a letter in it holds: the language's own
    // script (empty: not checked).
    QTest::addColumn<QString>("letters");
    QTest::newRow("original") << QLocale::c() << 35 << QString();
    QTest::newRow("English") << QLocale(QLocale::English) << 48 << QStringLiteral("\\p{Latin}");
    QTest::newRow("Simplified Chinese") << QLocale(QLocale::Chinese, QLocale::China) << 35 << QString();
    const struct
    {
        const char *name;
        QLocale locale;
        int longest;
        const char *letters;
    } written[] = {
        {"Spanish", QLocale(QLocale::Spanish), 46, "\\p{Latin}"},
        {"Portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil), 46, "\\p{Latin}"},
        {"French", QLocale(QLocale::French), 46, "\\p{Latin}"},
        {"German", QLocale(QLocale::German), 46, "\\p{Latin}"},
        {"Italian", QLocale(QLocale::Italian), 46, "\\p{Latin}"},
        {"Russian", QLocale(QLocale::Russian), 46, "\\p{Cyrillic}"},
        {"Japanese", QLocale(QLocale::Japanese), 28, "[\\p{Hiragana}\\p{Katakana}]"},
        {"Korean", QLocale(QLocale::Korean), 28, "\\p{Hangul}"},
        {"Arabic", QLocale(QLocale::Arabic), 46, "\\p{Arabic}"},
        {"Hindi", QLocale(QLocale::Hindi), 46, "\\p{Devanagari}"},
        {"Indonesian", QLocale(QLocale::Indonesian), 46, "\\p{Latin}"},
        {"Turkish", QLocale(QLocale::Turkish), 46, "\\p{Latin}"},
        {"Vietnamese", QLocale(QLocale::Vietnamese), 46, "\\p{Latin}"},
    };
    for (const auto &row : written)
        QTest::newRow(row.name) << row.locale << row.longest << QString::fromLatin1(row.letters);
}

void TestBuiltInScript::init()
{
    QFETCH_GLOBAL(QLocale, language);
    QLocale::setDefault(language);
}

void TestBuiltInScript::fileShape()
{
    QFile file(QStringLiteral(":/data.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.startsWith("<?xml"));
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QVERIFY(bytes.contains("\r\n\t"));

    QDomDocument document;
    QVERIFY(document.setContent(bytes));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("quibbet"));
    const QDomNodeList states = root.childNodes();
    QCOMPARE(states.size(), scriptSize);
    for (int i = 0; i < states.size(); ++i) {
        const QDomNodeList parts = states.at(i).childNodes();
        QCOMPARE(states.at(i).nodeName(), QStringLiteral("state"));
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).nodeName(), QStringLiteral("dottype"));
        QCOMPARE(parts.at(1).nodeName(), QStringLiteral("text"));
        QVERIFY(parts.at(1).firstChild().isText());
    }
}

void TestBuiltInScript::playsInOrderWithoutComplaint()
{
    MessageLog log;
    DotInfoSource source;
    source.load(QStringLiteral(":/data.xml"));
    QCOMPARE(log.take(), QStringList());

    const QStringList texts = scriptTexts();
    for (int call = 1; call < scriptSize; ++call) {
        const DotInfo entry = source.next();
        const int position = call - 1;
        const qint32 kind = position == 9 ? DotInfo::Pinpoint
                          : position >= 14 && position <= 17 ? DotInfo::Dodging
                                                             : DotInfo::Centred;
        QCOMPARE(entry.dotType, kind);
        QCOMPARE(entry.text, texts.at(position));
        QVERIFY(!source.isRepeated());
    }
    // The 163rd step shows the first line again: the script has gone round.
    QCOMPARE(source.next().text, texts.first());
    QVERIFY(source.isRepeated());
    QCOMPARE(log.take(), QStringList());
}

void TestBuiltInScript::quotedLines()
{
    const QStringList texts = scriptTexts();
    QCOMPARE(texts.size(), scriptSize);
    QFETCH_GLOBAL(QLocale, language);
    if (language.language() == QLocale::English) {
        // The lines that must land on their step: the pinpoint's, the
        // dodges', the dot's age counted in clicks, the last cry.
        const QList<QPair<int, QString>> english{
            {0, "Please don't click me."},
            {9, "Haha~ can't click me~ can't click me~"},
            {14, "Dodge~"},
            {17, "Dodging with all my might~"},
            {139, "Every click ages me a year."},
            {140, "I'm a hundred and forty years old now."},
            {162, "Aaah~ Help meee~~"},
        };
        for (const auto &[position, text] : english)
            QCOMPARE(texts.at(position), text);
        return;
    }
    if (language.language() != QLocale::C)
        return;
    const QList<QPair<int, QString>> quoted{
        {0, "請不要點我。"},
        {9, "哈哈~點不到~點不到~"},
        {14, "我閃~"},
        {15, "我再閃~"},
        {16, "我努力閃~"},
        {17, "我用力閃~"},
        {75, "Permission denied"},
        {76, "Permission denied！！！"},
        {82, "3"},
        {83, "2"},
        {84, "1"},
        {91, "."},
        {92, ".."},
        {93, "..."},
        {94, ".."},
        {95, "."},
        {103, "kill -9 $$"},
        {162, "呀~救命呀~~"},
    };
    for (const auto &[position, text] : quoted)
        QCOMPARE(texts.at(position), text);

    QCOMPARE(texts.count(QStringLiteral("...")), 9);
    QCOMPARE(texts.count(QStringLiteral("..")), 2);
    QCOMPARE(texts.count(QStringLiteral(".")), 2);
    // Six clicks spell out one sentence, a character at a time.
    for (int position = 45; position <= 50; ++position)
        QCOMPARE(texts.at(position).size(), 1);
}

void TestBuiltInScript::everyLineFitsTheWindow()
{
    Quibbet window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QLabel *label = window.findChild<QLabel *>();
    const int room = label->contentsRect().width();
    const QString face = QFontInfo(label->font()).family();
#if defined(Q_OS_LINUX)
    QFETCH_GLOBAL(QString, letters);
    const QRegularExpression own(letters.isEmpty() ? QStringLiteral("\\p{Han}") : letters);
#endif
    qInfo("the label's face: %s", qPrintable(face));

    QFETCH_GLOBAL(int, longest);
#if !defined(Q_OS_LINUX)
    // Wine has no face for Hangul, Arabic or Devanagari, nor Windows' own
    // for the rest: the widths of the languages written anew are held on
    // Linux.
    QFETCH_GLOBAL(QLocale, language);
    if (language.language() != QLocale::C && language.language() != QLocale::English
        && language.language() != QLocale::Chinese)
        return;
#endif
    QString widest;
    for (const QString &text : scriptTexts()) {
        if (label->fontMetrics().horizontalAdvance(text) > label->fontMetrics().horizontalAdvance(widest))
            widest = text;
        QVERIFY2(text.size() >= 1 && text.size() <= longest, qPrintable(text));
        QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), qPrintable(text));
        // The label shows every line as plain text; no built-in one would
        // ever have been taken for markup, so each looks as it always has.
        QVERIFY2(!Qt::mightBeRichText(text), qPrintable(text));
        const int width = label->fontMetrics().horizontalAdvance(text);
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 is %2 px wide, the label %3 px")
                                               .arg(text).arg(width).arg(room)));
#if defined(Q_OS_LINUX)
        // No glyph missing; and every letter of the language's own script
        // from the face the label's family resolves to, not from a fallback
        // (a tilde or a quoted command may come from one).
        QTextLayout layout(text, label->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(QStringLiteral("%1: a glyph is missing").arg(text)));
        for (const QChar c : text) {
            if (!own.match(QString(c)).hasMatch())
                continue;
            QTextLayout letter(QString(c), label->font());
            letter.beginLayout();
            letter.createLine();
            letter.endLayout();
            const QString drawnIn = letter.glyphRuns().value(0).rawFont().familyName();
            QVERIFY2(drawnIn == face, qPrintable(QStringLiteral("%1: %2 drawn in %3, not %4").arg(text, c, drawnIn, face)));
        }
#endif
    }
    qInfo("widest line: %s, %d of %d px", qPrintable(widest), label->fontMetrics().horizontalAdvance(widest), room);
}

void TestBuiltInScript::everyLineInItsOwnScript()
{
    QFETCH_GLOBAL(QString, letters);
    if (letters.isEmpty())
        return;
    const QRegularExpression own(letters);
    const QRegularExpression anyLetter(QStringLiteral("\\p{L}"));
    const QStringList texts = scriptTexts();
    QFETCH_GLOBAL(QLocale, language);
    QLocale::setDefault(QLocale::c());
    const QStringList original = scriptTexts();
    // A line kept as the original has it is a command or a number, quoted.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString &text = texts.at(i);
        QVERIFY2(!text.contains(anyLetter) || text.contains(own) || text == original.value(i), qPrintable(text));
    }
    // Written anew, not left in English: a language in Latin letters keeps at
    // most a fifth of the English lines (a countdown, dots, a command).
    if (language.language() == QLocale::English)
        return;
    QLocale::setDefault(QLocale(QLocale::English));
    const QStringList english = scriptTexts();
    qsizetype same = 0;
    for (qsizetype i = 0; i < texts.size(); ++i)
        same += texts.at(i) == english.value(i) ? 1 : 0;
    QVERIFY2(same <= texts.size() / 5, qPrintable(QStringLiteral("%1 lines as in English").arg(same)));
}

void TestBuiltInScript::translationKeepsEveryStep()
{
    // Each entry keeps its kind of dot, so the pinpoint and the dodges fall
    // on the same clicks in every language.
    const QString kind = QStringLiteral("dottype");
    const QStringList texts = scriptTexts();
    const QStringList translated = scriptField(kind);
    QLocale::setDefault(QLocale::c());
    const QStringList original = scriptField(kind);
    QCOMPARE(translated.size(), scriptSize);
    QCOMPARE(translated, original);
    QFETCH_GLOBAL(QLocale, language);
    if (language.language() != QLocale::C)
        QVERIFY(texts != scriptTexts());
}

// A player starts from the built-in script, so it must pass where theirs
// must, and play the same either way.
void TestBuiltInScript::withinAPlayersLimits()
{
    DotInfoSource builtIn;
    builtIn.load(QStringLiteral(":/data.xml"));
    DotInfoSource asPlayers;
    ScriptProblem problem;
    QVERIFY2(asPlayers.loadPlayerScript(QStringLiteral(":/data.xml"), &problem), qPrintable(problem.message()));
    for (int call = 0; call < scriptSize + 2; ++call) {
        const DotInfo expected = builtIn.next();
        const DotInfo entry = asPlayers.next();
        QCOMPARE(entry.dotType, expected.dotType);
        QCOMPARE(entry.text, expected.text);
        QCOMPARE(asPlayers.isRepeated(), builtIn.isRepeated());
    }
}

QTEST_MAIN(TestBuiltInScript)
#include "tst_builtinscript.moc"
