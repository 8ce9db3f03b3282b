// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "dotinfosource.h"
#include "messagelog.h"
#include "quibbet.h"
#include "scripttexts.h"

#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

constexpr int scriptSize = 163;

} // namespace

class TestBuiltInScript : public QObject
{
    Q_OBJECT

private slots:
    void fileShape();
    void playsInOrderWithoutComplaint();
    void quotedLines();
    void everyLineFitsTheWindow();
};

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

    for (const QString &text : scriptTexts()) {
        QVERIFY2(text.size() >= 1 && text.size() <= 35, qPrintable(text));
        QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r'), qPrintable(text));
        const int width = label->fontMetrics().horizontalAdvance(text);
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 is %2 px wide, the label %3 px")
                                               .arg(text).arg(width).arg(room)));
    }
}

QTEST_MAIN(TestBuiltInScript)
#include "tst_builtinscript.moc"
