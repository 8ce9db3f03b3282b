// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotinfosource.h"
#include "messagelog.h"

#include <QResource>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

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

void TestDotInfoSource::builtInScriptIsCompressedResource()
{
    // Registered by the library's static initialiser, before any code runs.
    QResource script(QStringLiteral(":/data.xml"));
    QVERIFY(script.isValid());
    QVERIFY(script.compressionAlgorithm() != QResource::NoCompression);
}

QTEST_GUILESS_MAIN(TestDotInfoSource)
#include "tst_dotinfosource.moc"
