// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotinfosource.h"
#include "messagelog.h"
#include "scriptlimits.h"
#include "scriptproblem.h"

#include <QBuffer>
#include <QDomDocument>
#include <QResource>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// FIXTURES_DIR has to be a string literal supplied by the build, because the slash is joined to it
// at compile time. The name is read as Latin-1, so fixture names stay within that range.
QString fixture(const char *name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name);
}

// A script of n entries whose texts are their positions, so a test can read
// off which entry the cursor handed out.
void loadNumbered(DotInfoSource &source, int n)
{
    // The file is deleted when this helper returns, so load has to have read the whole of it by
    // then. QVERIFY leaves a function with a plain return, so the helper has to stay void.
    QTemporaryFile file;
    QVERIFY(file.open());
    QByteArray xml("<quibbet>");
    // Texts count from 0, so n = 3 gives "0", "1" and "2". Up to ten entries each text is a single
    // character, which cursorCycle relies on to compare one character per call.
    for (int i = 0; i < n; ++i)
        xml += "<state><dottype>0</dottype><text>" + QByteArray::number(i) + "</text></state>";
    xml += "</quibbet>";
    file.write(xml);
    // Closing flushes what was written, so load, which opens the file by its name, finds the
    // complete document.
    file.close();
    source.load(file.fileName());
}

using Entries = QList<QPair<qint32, QString>>;

// A one-entry script whose entry holds depth levels of nested elements.
QByteArray nestedScript(int depth)
{
    // The root and the entry add two levels of their own, so depth 900 makes 902. The empty second
    // entry takes the last place, which the cursor leaves out, and the deep one comes first.
    return "<quibbet><state><dottype>1</dottype>" + QByteArray("<a>").repeated(depth)
           + QByteArray("</a>").repeated(depth) + "<text>deep</text></state><state/></quibbet>";
}

// A script of the given entries, one a line from the second line on, so a
// refusal's line number is the entry's number plus one.
QByteArray scriptOf(const QList<QByteArray> &entries)
{
    QByteArray xml("<quibbet>\n");
    for (const QByteArray &entry : entries)
        xml += entry + '\n';
    return xml + "</quibbet>\n";
}

// Both arguments go in as raw XML, so callers escape them. The expected columns rest on this exact
// layout: the state start tag ends at column 7, the dottype one at 16 and, with a dot type of one
// character, the text one at 33.
QByteArray entry(const QByteArray &dotType, const QByteArray &text)
{
    return "<state><dottype>" + dotType + "</dottype><text>" + text + "</text></state>";
}

} // namespace

// Checks how DotInfoSource loads scripts and hands their entries out. Qt Test runs initTestCase
// first and then the tests in the order declared; a slot ending in _data fills the whole table
// before its test runs once per row. Most tests pair a source with a MessageLog, so that a missing
// message fails as surely as an extra one.
class TestDotInfoSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cursorCycle_data();
    void cursorCycle();
    void emptyListKeepsRunning();
    void load_data();
    void load();
    void nesting_data();
    void nesting();
    void builtInScriptIsCompressedResource();
    void playerScript_data();
    void playerScript();
    void playerScriptFromADevice();

private:
    // Puts content into a file of that name in the generated folder and returns its path, for use
    // in a table row.
    QString write(const QString &name, const QByteArray &content);

    // Lives as long as the test object, so the paths stored in table rows stay good while the rows
    // run. The folder and its files go when the object is destroyed.
    QTemporaryDir generated;
};

// Writes the nested scripts before any table names them: load_data uses both, playerScript_data
// the deeper one.
void TestDotInfoSource::initTestCase()
{
    QVERIFY(generated.isValid());
    // With the two outer levels these come to 902 and 100 002, one on either side of the loader's
    // limit of 1000. Each file is closed, and so flushed, at the end of its round.
    for (int depth : {900, 100000}) {
        QFile file(generated.filePath(QStringLiteral("nested-%1.xml").arg(depth)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(nestedScript(depth));
    }
}

void TestDotInfoSource::cursorCycle_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("repeatedAfter");

    // One call per character: the entry handed out, and whether the cursor
    // counts as repeated afterwards.
    QTest::newRow("one entry") << 1 << "0000" << "1111";
    QTest::newRow("two entries") << 2 << "0000" << "0111";
    // Calls 1 and 2 hand out entries 0 and 1; call 3 skips entry 2, the last, goes back to 0 and
    // turns the flag on, where it stays. With a single entry the last one is handed out after all,
    // and the first call already counts as a repeat.
    QTest::newRow("three entries") << 3 << "010101" << "001111";
    QTest::newRow("five entries") << 5 << "0123012301" << "0000111111";
}

void TestDotInfoSource::cursorCycle()
{
    QFETCH(int, size);
    QFETCH(QString, texts);
    QFETCH(QString, repeatedAfter);

    DotInfoSource source;
    loadNumbered(source, size);
    // Loading alone must not count as a repeat; the flag may turn on only through next.
    QVERIFY(!source.isRepeated());

    QString seen;
    QString repeated;
    for (int i = 0; i < texts.size(); ++i) {
        // The flag is read after the call it belongs to, so position i of both strings describes
        // the same call. Gathering whole strings lets a failure show the full sequence.
        seen += source.next().text;
        repeated += source.isRepeated() ? u'1' : u'0';
    }
    QCOMPARE(seen, texts);
    QCOMPARE(repeated, repeatedAfter);
}

void TestDotInfoSource::emptyListKeepsRunning()
{
    // Installed ahead of the load, so the messages of loading are caught too.
    MessageLog log;
    DotInfoSource source;
    source.load(fixture("no-entries.xml"));
    QCOMPARE(log.take(), QStringList());

    for (int call = 0; call < 3; ++call) {
        // With nothing to hand out, next falls back to a centred dot with no text and complains
        // once per call. Taking the log in each round pins the message to that one call.
        const DotInfo entry = source.next();
        QCOMPARE(entry.dotType, qint32(DotInfo::Centred));
        QCOMPARE(entry.text, QString());
        QVERIFY(!source.isRepeated());
        QCOMPARE(log.take(), QStringList{"dotInfoList's size is zero "});
    }
}

void TestDotInfoSource::load_data()
{
    QTest::addColumn<QString>("file");
    // Expected in order and without a level mark. MessageLog marks everything that is not
    // critical, so these rows also require each message to be critical.
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Entries>("entries");

    // This loader passes kinds such as 7 and -1 on as they stand, whereas loadPlayerScript refuses
    // a kind like 5 or -1.
    QTest::newRow("well-formed entries") << fixture("entries.xml") << QStringList()
        << Entries{{0, "centred"}, {1, "pinpoint"}, {2, "dodging"}, {7, "  spaced out  "},
                   {-1, "negative"}, {0, "not a number"}, {1, "text first"}, {2, "any name"},
                   {0, "the last entry is never handed out"}};
    QTest::newRow("no dottype ") << fixture("missing-dottype.xml") << QStringList{"no dottype "}
        << Entries{{0, "no kind"}};
    QTest::newRow("no text ") << fixture("missing-text.xml") << QStringList{"no text "}
        << Entries{{1, ""}};
    // Every node under the root becomes an entry, so the comment and the text run each bring a
    // pair of messages and an entry of defaults.
    QTest::newRow("comment and text run under the root")
        << fixture("stray-nodes.xml")
        << QStringList{"no dottype ", "no text ", "no dottype ", "no text "}
        << Entries{{0, ""}, {1, "after comment"}, {0, ""}};
    QTest::newRow("elements deeper than the entry do not count")
        << fixture("nested.xml") << QStringList{"no dottype ", "no text "} << Entries{{0, ""}};
    // A failed open does not end the load: the parser is still tried and fails in turn, hence two
    // messages.
    QTest::newRow("missing file") << fixture("does-not-exist.xml")
        << QStringList{"file can't open ", "QDomDocument can't setContent "} << Entries();
    QTest::newRow("empty file") << fixture("empty-file.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
    QTest::newRow("truncated document") << fixture("truncated.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
    QTest::newRow("mismatched tags") << fixture("mismatched.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
    // The pair of messages comes from the empty second entry, not from the deep one, whose fields
    // are both there.
    QTest::newRow("nesting 900 deep still loads") << generated.filePath("nested-900.xml")
        << QStringList{"no dottype ", "no text "} << Entries{{1, "deep"}, {0, ""}};
    // Qt's DOM parser would take about a minute over this one.
    QTest::newRow("nesting 100 000 deep") << generated.filePath("nested-100000.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
    QTest::newRow("entity expansion bomb") << fixture("entity-bomb.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
    QTest::newRow("invalid UTF-8") << fixture("invalid-utf8.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
}

void TestDotInfoSource::load()
{
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    QFETCH(Entries, entries);

    MessageLog log;
    DotInfoSource source;
    source.load(file);
    // Taking the messages here also empties the log, so the checks further down see what next
    // sends and nothing from the load.
    QCOMPARE(log.take(), messages);

    // Reading the list back through the cursor: every entry but the last is
    // handed out in order before the wrap.
    Entries seen;
    // Nine entries give eight calls, which stops just short of the wrap. One call is the minimum:
    // it fetches a lone entry, or draws the complaint from an empty list.
    for (int i = 0; i < qMax(1, int(entries.size()) - 1); ++i) {
        const DotInfo entry = source.next();
        seen.append({entry.dotType, entry.text});
    }
    if (entries.isEmpty()) {
        QCOMPARE(log.take(), QStringList{"dotInfoList's size is zero "});
        return;
    }
    // The last entry of a longer list is out of the cursor's reach, so it is cut from the
    // expectation and its values are not compared.
    QCOMPARE(seen, entries.size() == 1 ? entries : entries.mid(0, entries.size() - 1));
    // A lone entry is exempt because its first call already sets the flag.
    QVERIFY(entries.size() == 1 || !source.isRepeated());
    QCOMPARE(log.take(), QStringList());
}

void TestDotInfoSource::nesting_data()
{
    QTest::addColumn<QByteArray>("xml");
    // True means the loader must refuse the document. False does not promise that it loads, just
    // that the loader agrees with Qt's own parser.
    QTest::addColumn<bool>("refused");

    // One past the loader's limit of 1000 levels, and the limit itself.
    const auto nested = [](int depth) {
        return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    };
    const QByteArray over = nested(1001);
    QTest::newRow("deep") << over << true;
    QTest::newRow("at the limit") << nested(1000) << false;
    // Three thousand elements inside the root, yet no more than four levels at once: depth is what
    // counts, not the number of elements.
    QTest::newRow("deep siblings") << QByteArray("<q>" + nested(3).repeated(1000) + "</q>") << false;

    // What the internal subset holds must neither hide the nesting after it
    // nor the nesting its entities bring in.
    QTest::newRow("subset comment with a quote") << "<!DOCTYPE a [<!-- don't -->]>" + over << true;
    QTest::newRow("subset instruction with ]>") << "<!DOCTYPE a [<?pi ' ]> ?>]>" + over << true;
    QTest::newRow("subset literal with ]>") << "<!DOCTYPE a [<!ENTITY e \"]>'\">]>" + over << true;
    // Entities of 500 levels each (within the reader's limit on what one
    // entity may expand to): one level more than the limit, and one less.
    const QByteArray entity = "<!DOCTYPE a [<!ENTITY e \"" + nested(500) + "\">]>";
    // 501 levels outside and 500 from the entity make 1001, one too many; the next row's 499 and
    // 500 make 999.
    QTest::newRow("entity with markup")
        << entity + QByteArray("<a>").repeated(501) + "&e;" + QByteArray("</a>").repeated(501) << true;
    QTest::newRow("entity with markup, within the limit")
        << entity + QByteArray("<a>").repeated(499) + "&e;" + QByteArray("</a>").repeated(499) << false;
    // The character reference turns into a less-than sign when e2 is declared, so c is a real
    // element once e2 is expanded. The depth is outer + 1 for b + 1 for c + 400: 599 gives 1001
    // and is refused, 598 gives exactly 1000 and is not.
    const auto chain = [&](int outer) {
        return "<!DOCTYPE a [<!ENTITY e1 '<b>&e2;</b>'><!ENTITY e2 '&#60;c>" + nested(400) + "&#60;/c>'>]>"
               + QByteArray("<a>").repeated(outer) + "&e1;" + QByteArray("</a>").repeated(outer);
    };
    QTest::newRow("entity chain through a character reference") << chain(599) << true;
    QTest::newRow("entity chain, within the limit") << chain(598) << false;

    // Wide encodings are read as the parser reads them, not byte by byte.
    const QStringEncoder::Flags bom = QStringEncoder::Flag::WriteBom;
    const QString entries = "<q>" + QStringLiteral("<s><d>0</d><t>點</t></s>").repeated(200) + "</q>";
    // The encoder's result is converted lazily and refers back to the encoder, so the QByteArray
    // has to be made within the same expression, while the temporaries still exist.
    QTest::newRow("UTF-16, deep") << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, bom)(QString::fromLatin1(over)))
                                  << true;
    QTest::newRow("UTF-16 with a byte-order mark")
        << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, bom)(entries)) << false;
    QTest::newRow("UTF-32 big-endian, no byte-order mark")
        << QByteArray(QStringEncoder(QStringEncoder::Utf32BE)(entries)) << false;
    // U+4E22 is 0x22 0x4E in UTF-16LE: a quote mark to a byte scan.
    QTest::newRow("UTF-16 with quote bytes")
        << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, bom)(
               QStringLiteral("<丢>").repeated(60) + QStringLiteral("</丢>").repeated(60))) << false;
    // The member calls bind tighter than the plus, so the q element wraps the three a elements
    // alone and the XML declaration stays at the very start, where XML requires it.
    QTest::newRow("other encoding declared")
        << "<?xml version='1.0' encoding='windows-1252'?>" + QByteArray("<a>\x93\xe9</a>").repeated(3)
               .prepend("<q>").append("</q>") << false;
}

void TestDotInfoSource::nesting()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, refused);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(xml);
    file.close();

    MessageLog log;
    DotInfoSource source;
    source.load(file.fileName());
    // Looks for this one message rather than comparing the whole log, since documents without the
    // script's fields may bring other complaints when they load.
    const bool loaderRefused = log.take().contains("QDomDocument can't setContent ");
    if (refused) {
        QVERIFY(loaderRefused);
        return;
    }
    // Within the limit the loader takes what Qt's parser takes: a Qt built
    // without ICU (the static Windows one) reads no windows-1252, for one.
    QCOMPARE(loaderRefused, !QDomDocument().setContent(xml));
}

void TestDotInfoSource::builtInScriptIsCompressedResource()
{
    // Registered by the library's static initialiser, before any code runs.
    QResource script(QStringLiteral(":/data.xml"));
    QVERIFY(script.isValid());
    QVERIFY(script.compressionAlgorithm() != QResource::NoCompression);

    // The loader trusts it without the depth pass: it must stay a script.
    QFile file(script.absoluteFilePath());
    // Reading through QFile yields the unpacked bytes, so the reader sees plain XML although the
    // resource is stored compressed.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    int depth = 0;
    int deepest = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            deepest = qMax(deepest, ++depth);
        else if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // The loop ends on an error just as it does at the end of the document, so without this check
    // a broken script could pass on the part read so far.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // Root, entry and field make three levels; a single element inside a field would make four and
    // fail here.
    QCOMPARE(deepest, 3);
}

// Stops the whole run on failure, as QVERIFY cannot be used in a function that returns a value.
// All rows are built before the first one runs, so each needs a file name of its own: with a
// shared name both would read the content written last.
QString TestDotInfoSource::write(const QString &name, const QByteArray &content)
{
    QFile file(generated.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

void TestDotInfoSource::playerScript_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    // Where the refusal points: line, column and entry, 0 for none. Qt's
    // parser counts columns to the end of the element's start tag.
    QTest::addColumn<QList<int>>("where");
    // For a script that plays: its entries.
    QTest::addColumn<Entries>("entries");

    const QByteArray three = entry("0", "centred") + entry("1", "pinpoint") + entry("2", "dodging");
    QTest::newRow("the three kinds") << write("kinds.xml", scriptOf({entry("0", "a"), entry(" 1 ", "b"), entry("2", "&lt;b&gt;c")}))
        << int(ScriptProblem::None) << QList<int>{0, 0, 0} << Entries{{0, "a"}, {1, "b"}, {2, "<b>c"}};
    // An empty text is accepted as long as its element is there; a missing element is refused in
    // the rows below.
    QTest::newRow("one entry") << write("one.xml", scriptOf({entry("1", "")})) << int(ScriptProblem::None)
        << QList<int>{0, 0, 0} << Entries{{1, ""}};

    QTest::newRow("missing file") << fixture("does-not-exist.xml") << int(ScriptProblem::Unreadable)
        << QList<int>{0, 0, 0} << Entries();
    QTest::newRow("a folder") << generated.path() << int(ScriptProblem::Unreadable) << QList<int>{0, 0, 0} << Entries();
    QTest::newRow("empty file") << fixture("empty-file.xml") << int(ScriptProblem::NotAScript)
        << QList<int>{1, 0, 0} << Entries();
    QTest::newRow("mismatched tags") << fixture("mismatched.xml") << int(ScriptProblem::NotAScript)
        << QList<int>{2, 51, 0} << Entries();
    QTest::newRow("entity expansion bomb") << fixture("entity-bomb.xml") << int(ScriptProblem::NotAScript)
        << QList<int>{13, 45, 0} << Entries();
    // The 36 characters up to the end of the dottype element are followed by start tags of three
    // characters each. The 999th of them opens level 1001, and 36 + 999 * 3 = 3033.
    QTest::newRow("nesting 100 000 deep") << generated.filePath("nested-100000.xml") << int(ScriptProblem::TooDeep)
        << QList<int>{1, 3033, 0} << Entries();
    QTest::newRow("no entries") << fixture("no-entries.xml") << int(ScriptProblem::NoEntries)
        << QList<int>{0, 0, 0} << Entries();
    // Whitespace alone under the root makes no entry, so this counts as an empty script and not as
    // one with missing fields.
    QTest::newRow("blank under the root") << write("blank.xml", "<q>\n\n   </q>") << int(ScriptProblem::NoEntries)
        << QList<int>{0, 0, 0} << Entries();
    QTest::newRow("no dottype") << fixture("missing-dottype.xml") << int(ScriptProblem::MissingField)
        << QList<int>{2, 11, 1} << Entries();
    QTest::newRow("no text") << fixture("missing-text.xml") << int(ScriptProblem::MissingField)
        << QList<int>{2, 11, 1} << Entries();
    QTest::newRow("a comment is an entry with no fields") << fixture("stray-nodes.xml")
        << int(ScriptProblem::MissingField) << QList<int>{2, 43, 1} << Entries();
    QTest::newRow("dot type 5") << fixture("kinds.xml") << int(ScriptProblem::BadDotType)
        << QList<int>{5, 20, 4} << Entries();
    QTest::newRow("dot type -1") << write("negative.xml", scriptOf({three, entry("-1", "x")}))
        << int(ScriptProblem::BadDotType) << QList<int>{3, 16, 4} << Entries();
    QTest::newRow("dot type not a number") << write("word.xml", scriptOf({entry("one", "x")}))
        << int(ScriptProblem::BadDotType) << QList<int>{2, 16, 1} << Entries();
    QTest::newRow("dot type empty") << write("blank-kind.xml", scriptOf({entry("", "x")}))
        << int(ScriptProblem::BadDotType) << QList<int>{2, 16, 1} << Entries();

    // The limits, and one past each.
    const QList<QByteArray> most(ScriptLimits::maxEntries, entry("0", "x"));
    QTest::newRow("1000 entries") << write("most.xml", scriptOf(most)) << int(ScriptProblem::None)
        << QList<int>{0, 0, 0} << Entries(ScriptLimits::maxEntries, {0, "x"});
    QTest::newRow("1001 entries") << write("too-many.xml", scriptOf(most + QList<QByteArray>{entry("0", "x")}))
        << int(ScriptProblem::TooManyEntries) << QList<int>{1002, 7, 0} << Entries();
    // The emoji is one character but two UTF-16 units, so this text has 200 characters and a
    // QString size of 201. It passes only if the limit counts characters, not units.
    const QString longest = QString(ScriptLimits::maxTextCharacters - 1, u'點') + QStringLiteral("😀");
    QTest::newRow("200 characters, one outside the BMP") << write("longest.xml", scriptOf({entry("0", longest.toUtf8())}))
        << int(ScriptProblem::None) << QList<int>{0, 0, 0} << Entries{{0, longest}};
    QTest::newRow("201 characters") << write("too-long.xml", scriptOf({three, entry("0", (longest + u'.').toUtf8())}))
        << int(ScriptProblem::TextTooLong) << QList<int>{3, 33, 4} << Entries();
    QTest::newRow("201 characters as entities") << write("too-long-entities.xml", scriptOf({entry("0", QByteArray("&amp;").repeated(201))}))
        << int(ScriptProblem::TextTooLong) << QList<int>{2, 33, 1} << Entries();
    const QByteArray body = scriptOf({three});
    // XML allows spaces after the root element, so the padding brings the file to exactly the
    // largest size and changes nothing in the script. One more space, in the last row, leaves size
    // as the sole reason to refuse.
    const QByteArray full = body + QByteArray(ScriptLimits::maxFileBytes - body.size(), ' ');
    QTest::newRow("1 MB") << write("full.xml", full) << int(ScriptProblem::None) << QList<int>{0, 0, 0}
        << Entries{{0, "centred"}, {1, "pinpoint"}, {2, "dodging"}};
    QTest::newRow("1 MB and a byte") << write("over.xml", full + ' ') << int(ScriptProblem::TooLarge)
        << QList<int>{0, 0, 0} << Entries();
}

void TestDotInfoSource::playerScript()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QList<int>, where);
    QFETCH(Entries, entries);

    MessageLog log;
    DotInfoSource source;
    ScriptProblem problem;
    // Filled in beforehand to show that loadPlayerScript replaces old details: the check on detail
    // below fails if this text survives a kind that carries none.
    problem.detail = QStringLiteral("left over");
    const bool loaded = source.loadPlayerScript(file, &problem);
    // A player's script is reported through the problem alone, so nothing may reach the message
    // log, even on a refusal.
    QCOMPARE(log.take(), QStringList());
    QCOMPARE(int(problem.kind), kind);
    QCOMPARE(loaded, kind == ScriptProblem::None);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    QCOMPARE((QList<int>{int(problem.line), int(problem.column), problem.entry}), where);
    // Qt's words go with the kinds whose reason is Qt's.
    const bool qtSays = kind == ScriptProblem::Unreadable || kind == ScriptProblem::NotAScript
                        || kind == ScriptProblem::MissingField;
    QCOMPARE(problem.detail.isEmpty(), !qtSays);
    QVERIFY(loaded == problem.message().isEmpty());

    // Whole or not at all: a refused script leaves the list empty, even with
    // good entries before the bad one.
    Entries seen;
    // The same read-back as in load. Rows for refused scripts list no entries, so the single call
    // made for them must find the list empty.
    for (int i = 0; i < qMax(1, int(entries.size()) - 1); ++i) {
        const DotInfo next = source.next();
        seen.append({next.dotType, next.text});
    }
    if (entries.isEmpty()) {
        QCOMPARE(log.take(), QStringList{"dotInfoList's size is zero "});
        return;
    }
    QCOMPARE(seen, entries.size() == 1 ? entries : entries.mid(0, entries.size() - 1));
}

void TestDotInfoSource::playerScriptFromADevice()
{
    // The web hands the bytes of a link over in a buffer: the same guard.
    QByteArray bytes = scriptOf({entry("2", "from a link"), entry("0", "")});
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    DotInfoSource source;
    ScriptProblem problem;
    // The same problem object serves all three loads here, so each refusal below also shows that
    // the kind is set anew.
    QVERIFY(source.loadPlayerScript(&buffer, &problem));
    QCOMPARE(source.next().text, QStringLiteral("from a link"));

    // 1001 nested elements inside the root and the entry, two more levels than it takes to pass
    // the limit.
    QByteArray deep = nestedScript(ScriptLimits::maxNesting + 1);
    QBuffer deepBuffer(&deep);
    QVERIFY(deepBuffer.open(QIODevice::ReadOnly));
    QVERIFY(!DotInfoSource().loadPlayerScript(&deepBuffer, &problem));
    QCOMPARE(problem.kind, ScriptProblem::TooDeep);

    // A device nobody opened is refused as unreadable, without Qt's warning.
    MessageLog log;
    QBuffer closed(&bytes);
    QVERIFY(!DotInfoSource().loadPlayerScript(&closed, &problem));
    QCOMPARE(problem.kind, ScriptProblem::Unreadable);
    QCOMPARE(log.take(), QStringList());
}

// Runs on QCoreApplication, so these tests need no display; a test that needs widgets or pixmaps
// would call for QTEST_MAIN.
QTEST_GUILESS_MAIN(TestDotInfoSource)
#include "tst_dotinfosource.moc"
