#include "xmlnesting.h"

#include <QTest>

class TestXmlNesting : public QObject
{
    Q_OBJECT

private slots:
    void depth_data();
    void depth();
};

void TestXmlNesting::depth_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("deepest");

    QTest::newRow("script") << QByteArray("<q>\r\n\t<s><d>0</d><t>x</t></s>\r\n</q>") << 3;
    QTest::newRow("empty-element tags") << QByteArray("<q><s/><s /><s a='1'/></q>") << 1;
    QTest::newRow("declaration and instruction")
        << QByteArray("<?xml version=\"1.0\"?><?pi <a><b>?><q><s/></q>") << 1;
    QTest::newRow("comment with tags") << QByteArray("<q><!-- <a><b><c> --><s></s></q>") << 2;
    QTest::newRow("CDATA with tags") << QByteArray("<q><![CDATA[<a><b><c>]]></q>") << 1;
    QTest::newRow("quoted brackets") << QByteArray("<q a=\"x/>\" b='<c>'><s/></q>") << 1;
    QTest::newRow("doctype with subset")
        << QByteArray("<!DOCTYPE q [<!ENTITY e '<a>'><!ELEMENT q ANY>]><q><s>&e;</s></q>") << 2;
    QTest::newRow("deep") << QByteArray("<a>").repeated(50) + QByteArray("</a>").repeated(50) << 50;
    QTest::newRow("deep siblings") << (QByteArray("<a><b><c/></b></a>").repeated(1000)) << 2;
    QTest::newRow("unclosed") << QByteArray("<a><b><c") << 3;
}

void TestXmlNesting::depth()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, deepest);
    QVERIFY(nestsDeeperThan(xml, deepest - 1));
    QVERIFY(!nestsDeeperThan(xml, deepest));
}

QTEST_APPLESS_MAIN(TestXmlNesting)
#include "tst_xmlnesting.moc"
