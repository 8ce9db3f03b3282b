// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "scripttexts.h"
#include "uilanguage.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

// The language the game plays in, as the environment chooses it. Qt reads
// the locale's variables once per process, so each row runs this program
// again with only the row's variables set and reads back what it chose.
class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with chosen() by the _data suffix and runs chosen() once for each
    // row added here.
    void chosen_data();
    void chosen();
};

// Each row gives the child's variables as NAME=value strings, then the two texts it must print:
// the script's first entry and the translated box text.
void TestUiLanguage::chosen_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("box");

    // The originals are the untranslated source texts. originalBox must match the literal main()
    // passes to translate(), which returns its source when no translation covers it.
    const QString original = QStringLiteral("請不要點我。");
    const QString english = QStringLiteral("Please don't click me.");
    const QString simplified = QStringLiteral("请不要点我。");
    const QString originalBox = QStringLiteral("哈哈，果然說重覆的話你就會把我關掉~~");
    const QString englishBox = QStringLiteral("Haha, I knew it! Start repeating myself and you close me~~");
    const QString simplifiedBox = QStringLiteral("哈哈，果然说重复的话你就会把我关掉~~");

    QTest::newRow("no locale") << QStringList() << original << originalBox;
    QTest::newRow("C") << QStringList{"LANG=C"} << original << originalBox;
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << original << originalBox;
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << original << originalBox;
    QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << english << englishBox;
    QTest::newRow("en_GB") << QStringList{"LANG=en_GB.UTF-8"} << english << englishBox;
    QTest::newRow("zh_TW") << QStringList{"LANG=zh_TW.UTF-8"} << original << originalBox;
    QTest::newRow("zh_HK") << QStringList{"LANG=zh_HK.UTF-8"} << original << originalBox;
    QTest::newRow("zh_MO") << QStringList{"LANG=zh_MO.UTF-8"} << original << originalBox;
    QTest::newRow("zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << simplified << simplifiedBox;
    QTest::newRow("zh_SG") << QStringList{"LANG=zh_SG.UTF-8"} << simplified << simplifiedBox;
    // Chinese in Latin letters, by its region (Qt 6.8 reads the script as Latin).
    QTest::newRow("zh_Latn") << QStringList{"LANG=zh_Latn.UTF-8"} << simplified << simplifiedBox;
    // A language with no translation falls back to the original, not to English.
    QTest::newRow("fr_FR, no translation") << QStringList{"LANG=fr_FR.UTF-8"} << original << originalBox;
    QTest::newRow("LANGUAGE=en:zh_TW")
        << QStringList{"LANGUAGE=en:zh_TW", "LANG=zh_TW.UTF-8"} << english << englishBox;
    // The list order decides, not LANG: zh_TW comes first, so the original is expected although
    // LANG asks for English.
    QTest::newRow("LANGUAGE=zh_TW:en")
        << QStringList{"LANGUAGE=zh_TW:en", "LANG=en_US.UTF-8"} << original << originalBox;
    // fr has no translation and is skipped, so zh_CN, next in the list, is taken.
    QTest::newRow("LANGUAGE=fr:zh_CN, first one spoken")
        << QStringList{"LANGUAGE=fr:zh_CN", "LANG=fr_FR.UTF-8"} << simplified << simplifiedBox;
    // The script alone, with no region, is enough to pick simplified.
    QTest::newRow("LANGUAGE=zh_Hans") << QStringList{"LANGUAGE=zh_Hans", "LANG=en_US.UTF-8"} << simplified
                                      << simplifiedBox;
    // As gettext does: in the C locale LANGUAGE is not read.
    QTest::newRow("LANGUAGE=en under C") << QStringList{"LANGUAGE=en", "LANG=C"} << original << originalBox;
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=en_US.UTF-8", "LANG=zh_CN.UTF-8"} << english << englishBox;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=zh_CN.UTF-8", "LANG=en_US.UTF-8"} << simplified << simplifiedBox;
}

// Starts this same executable in its printing mode and compares the two lines it writes with the
// row.
void TestUiLanguage::chosen()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, firstLine);
    QFETCH(QString, box);

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--print-choice")});
    // Replaces the inherited environment, so locale variables set for the test run cannot leak
    // into a row that names its own.
    child.setEnvironment(environment);
    child.start();
    // Also false when the child could not be started, so the output is read only after a finished
    // run.
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitCode(), 0);
    // value() gives an empty string for a missing line, so short output fails the comparison
    // instead of indexing past the end.
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    QCOMPARE(said.value(0), firstLine);
    QCOMPARE(said.value(1), box);
}

// Written out in place of QTEST_MAIN because the printing mode has to be caught before Qt Test
// parses the arguments. Any other command line goes to qExec(), so its usual options still work.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--print-choice") == 0) {
        // Must come before both lookups below, whose results are meant to show the installed
        // choice.
        UiLanguage::install();
        // Line order matters: chosen() reads the script text at index 0 and the box text at index
        // 1.
        std::printf("%s\n%s\n", qPrintable(scriptTexts().value(0)),
                    qPrintable(QCoreApplication::translate("Quibbet", "哈哈，果然說重覆的話你就會把我關掉~~")));
        return 0;
    }
    TestUiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uilanguage.moc"
