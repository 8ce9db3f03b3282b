// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "readerdepth.h"
#include "xmlnesting.h"

#include <QStringEncoder>
#include <QTest>

// Pins nestsDeeperThan() to an exact depth for each document and, where readerDepth() reports
// well-formed input, checks that both agree on it.
class TestXmlNesting : public QObject
{
    Q_OBJECT

private slots:
    void depth_data();
    void depth();
};

// deepest is the largest number of elements open at once, with the root as 1. Siblings do not add
// up: in the first row d and t both sit at level 3.
void TestXmlNesting::depth_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("deepest");

    QTest::newRow("script") << QByteArray("<q>\r\n\t<s><d>0</d><t>x</t></s>\r\n</q>") << 3;
    // An empty-element tag still counts as a level while it lasts: q is 1, each s is 2.
    QTest::newRow("empty-element tags") << QByteArray("<q><s/><s /><s a='1'/></q>") << 2;
    QTest::newRow("declaration and instruction")
        << QByteArray("<?xml version=\"1.0\"?><?pi <a><b>?><q><s/></q>") << 2;
    QTest::newRow("comment with tags") << QByteArray("<q><!-- <a><b><c> --><s></s></q>") << 2;
    QTest::newRow("CDATA with tags") << QByteArray("<q><![CDATA[<a><b><c>]]></q>") << 1;
    // The quoted /> must not end q as an empty element, or s would be counted at level 1.
    QTest::newRow("quoted brackets") << QByteArray("<q a=\"x/>\" b='<c>'><s></s></q>") << 2;
    // The entity's text opens a inside s, so q, s and a make 3.
    QTest::newRow("doctype with subset")
        << QByteArray("<!DOCTYPE q [<!ENTITY e '<a>'><!ELEMENT q ANY>]><q><s>&e;</s></q>") << 3;

    // The internal subset: what it holds must neither hide the nesting
    // after it nor the nesting its entities bring in.
    const QByteArray deep = QByteArray("<a>").repeated(50) + QByteArray("</a>").repeated(50);
    QTest::newRow("subset comment with a quote") << "<!DOCTYPE q [<!-- don't -->]>" + deep << 50;
    QTest::newRow("subset instruction with ]>") << "<!DOCTYPE q [<?pi ' ]> ?>]>" + deep << 50;
    QTest::newRow("subset literal with ]>") << "<!DOCTYPE q [<!ENTITY e \"]>'\">]>" + deep << 50;
    // q, a and b make 3. The second &e; starts again from level 1, so using an entity twice adds
    // nothing.
    QTest::newRow("entity with markup")
        << QByteArray("<!DOCTYPE q [<!ENTITY e \"<a><b/></a>\">]><q>&e;&e;</q>") << 3;
    // &#60; becomes < in e2's replacement text, so c is markup when e2 is expanded: q, a, b, c.
    QTest::newRow("entity chain through a character reference")
        << QByteArray("<!DOCTYPE q [<!ENTITY e1 '<a>&e2;</a>'><!ENTITY e2 '<b>&#60;c/></b>'>]><q>&e1;</q>") << 4;
    QTest::newRow("entity declared by a parameter entity")
        << QByteArray("<!DOCTYPE q [<!ENTITY % p \"<!ENTITY e '<a/>'>\">%p;]><q>&e;</q>") << 2;
    // XML binds an entity to its first declaration, so e is plain text. Taking the second would
    // give 2.
    QTest::newRow("first declaration counts")
        << QByteArray("<!DOCTYPE q [<!ENTITY e 'x'><!ENTITY e '<a/>'>]><q>&e;</q>") << 1;

    // Wide encodings are read as the parser reads them, not byte by byte.
    const QString entries = "<q>" + QStringLiteral("<s><d>0</d><t>點</t></s>").repeated(200) + "</q>";
    QTest::newRow("UTF-16 with a byte-order mark")
        << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(entries)) << 3;
    // With no mark, the encoding has to be told from the opening bytes, 00 00 00 3C.
    QTest::newRow("UTF-32 big-endian, no byte-order mark")
        << QByteArray(QStringEncoder(QStringEncoder::Utf32BE)(entries)) << 3;
    // U+4E22 is 0x22 0x4E in UTF-16LE: a quote mark to a byte scan.
    QTest::newRow("UTF-16 with quote bytes")
        << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(
               QStringLiteral("<丢>").repeated(60) + QStringLiteral("</丢>").repeated(60))) << 60;
    // prepend() and append() bind before the +, so q wraps only the repeated elements and the
    // declaration stays first.
    QTest::newRow("other encoding declared")
        << "<?xml version='1.0' encoding='windows-1252'?>" + QByteArray("<a>\x93\xe9</a>").repeated(3)
               .prepend("<q>").append("</q>") << 2;
    QTest::newRow("deep") << QByteArray("<a>").repeated(50) + QByteArray("</a>").repeated(50) << 50;
    // Depth has to drop at each end tag; a count that only rose would reach 3000.
    QTest::newRow("deep siblings") << (QByteArray("<a><b><c/></b></a>").repeated(1000)) << 3;
    // c counts although its tag never gets a closing bracket.
    QTest::newRow("unclosed") << QByteArray("<a><b><c") << 3;
}

// Two calls fix the depth from both sides: for 3, the text must nest deeper than 2 but not deeper
// than 3.
void TestXmlNesting::depth()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, deepest);
    QVERIFY(nestsDeeperThan(xml, deepest - 1));
    QVERIFY(!nestsDeeperThan(xml, deepest));

    // Where Qt's parser reads the text whole, it finds the same depth.
    bool wellFormed = false;
    // Rows the parser cannot read to the end, such as the unclosed one, rest on the two checks
    // above alone.
    const int parsed = readerDepth(xml, &wellFormed);
    if (wellFormed)
        QCOMPARE(parsed, deepest);
}

QTEST_APPLESS_MAIN(TestXmlNesting)
#include "tst_xmlnesting.moc"
