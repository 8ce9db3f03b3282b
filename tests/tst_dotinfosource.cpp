// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotinfosource.h"
#include "messagelog.h"

#include <QDomDocument>
#include <QResource>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name);
}

// A script of n entries whose texts are their positions, so a test can read
// off which entry the cursor handed out.
void loadNumbered(DotInfoSource &source, int n)
{
    QTemporaryFile file;
    QVERIFY(file.open());
    QByteArray xml("<quibbet>");
    for (int i = 0; i < n; ++i)
        xml += "<state><dottype>0</dottype><text>" + QByteArray::number(i) + "</text></state>";
    xml += "</quibbet>";
    file.write(xml);
    file.close();
    source.load(file.fileName());
}

using Entries = QList<QPair<qint32, QString>>;

// A one-entry script whose entry holds depth levels of nested elements.
QByteArray nestedScript(int depth)
{
    return "<quibbet><state><dottype>1</dottype>" + QByteArray("<a>").repeated(depth)
           + QByteArray("</a>").repeated(depth) + "<text>deep</text></state><state/></quibbet>";
}

} // namespace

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

private:
    QTemporaryDir generated;
};

void TestDotInfoSource::initTestCase()
{
    QVERIFY(generated.isValid());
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
    QVERIFY(!source.isRepeated());

    QString seen;
    QString repeated;
    for (int i = 0; i < texts.size(); ++i) {
        seen += source.next().text;
        repeated += source.isRepeated() ? u'1' : u'0';
    }
    QCOMPARE(seen, texts);
    QCOMPARE(repeated, repeatedAfter);
}

void TestDotInfoSource::emptyListKeepsRunning()
{
    MessageLog log;
    DotInfoSource source;
    source.load(fixture("no-entries.xml"));
    QCOMPARE(log.take(), QStringList());

    for (int call = 0; call < 3; ++call) {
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
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<Entries>("entries");

    QTest::newRow("well-formed entries") << fixture("entries.xml") << QStringList()
        << Entries{{0, "centred"}, {1, "pinpoint"}, {2, "dodging"}, {7, "  spaced out  "},
                   {-1, "negative"}, {0, "not a number"}, {1, "text first"}, {2, "any name"},
                   {0, "the last entry is never handed out"}};
    QTest::newRow("no dottype ") << fixture("missing-dottype.xml") << QStringList{"no dottype "}
        << Entries{{0, "no kind"}};
    QTest::newRow("no text ") << fixture("missing-text.xml") << QStringList{"no text "}
        << Entries{{1, ""}};
    QTest::newRow("comment and text run under the root")
        << fixture("stray-nodes.xml")
        << QStringList{"no dottype ", "no text ", "no dottype ", "no text "}
        << Entries{{0, ""}, {1, "after comment"}, {0, ""}};
    QTest::newRow("elements deeper than the entry do not count")
        << fixture("nested.xml") << QStringList{"no dottype ", "no text "} << Entries{{0, ""}};
    QTest::newRow("missing file") << fixture("does-not-exist.xml")
        << QStringList{"file can't open ", "QDomDocument can't setContent "} << Entries();
    QTest::newRow("empty file") << fixture("empty-file.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
    QTest::newRow("truncated document") << fixture("truncated.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
    QTest::newRow("mismatched tags") << fixture("mismatched.xml")
        << QStringList{"QDomDocument can't setContent "} << Entries();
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
    QCOMPARE(log.take(), messages);

    // Reading the list back through the cursor: every entry but the last is
    // handed out in order before the wrap.
    Entries seen;
    for (int i = 0; i < qMax(1, int(entries.size()) - 1); ++i) {
        const DotInfo entry = source.next();
        seen.append({entry.dotType, entry.text});
    }
    if (entries.isEmpty()) {
        QCOMPARE(log.take(), QStringList{"dotInfoList's size is zero "});
        return;
    }
    QCOMPARE(seen, entries.size() == 1 ? entries : entries.mid(0, entries.size() - 1));
    QVERIFY(entries.size() == 1 || !source.isRepeated());
    QCOMPARE(log.take(), QStringList());
}

void TestDotInfoSource::nesting_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("refused");

    // One past the loader's limit of 1000 levels, and the limit itself.
    const auto nested = [](int depth) {
        return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    };
    const QByteArray over = nested(1001);
    QTest::newRow("deep") << over << true;
    QTest::newRow("at the limit") << nested(1000) << false;
    QTest::newRow("deep siblings") << QByteArray("<q>" + nested(3).repeated(1000) + "</q>") << false;

    // What the internal subset holds must neither hide the nesting after it
    // nor the nesting its entities bring in.
    QTest::newRow("subset comment with a quote") << "<!DOCTYPE a [<!-- don't -->]>" + over << true;
    QTest::newRow("subset instruction with ]>") << "<!DOCTYPE a [<?pi ' ]> ?>]>" + over << true;
    QTest::newRow("subset literal with ]>") << "<!DOCTYPE a [<!ENTITY e \"]>'\">]>" + over << true;
    // Entities of 500 levels each (within the reader's limit on what one
    // entity may expand to): one level more than the limit, and one less.
    const QByteArray entity = "<!DOCTYPE a [<!ENTITY e \"" + nested(500) + "\">]>";
    QTest::newRow("entity with markup")
        << entity + QByteArray("<a>").repeated(501) + "&e;" + QByteArray("</a>").repeated(501) << true;
    QTest::newRow("entity with markup, within the limit")
        << entity + QByteArray("<a>").repeated(499) + "&e;" + QByteArray("</a>").repeated(499) << false;
    const auto chain = [&](int outer) {
        return "<!DOCTYPE a [<!ENTITY e1 '<b>&e2;</b>'><!ENTITY e2 '&#60;c>" + nested(400) + "&#60;/c>'>]>"
               + QByteArray("<a>").repeated(outer) + "&e1;" + QByteArray("</a>").repeated(outer);
    };
    QTest::newRow("entity chain through a character reference") << chain(599) << true;
    QTest::newRow("entity chain, within the limit") << chain(598) << false;

    // Wide encodings are read as the parser reads them, not byte by byte.
    const QStringEncoder::Flags bom = QStringEncoder::Flag::WriteBom;
    const QString entries = "<q>" + QStringLiteral("<s><d>0</d><t>點</t></s>").repeated(200) + "</q>";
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
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(deepest, 3);
}

QTEST_GUILESS_MAIN(TestDotInfoSource)
#include "tst_dotinfosource.moc"
