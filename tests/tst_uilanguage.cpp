// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "scripttexts.h"
#include "uilanguage.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTranslator>

#include <cstdio>

// The language the game plays in, as the environment chooses it. Qt reads
// the locale's variables once per process, so each row runs this program
// again with only the row's variables set and reads back what it chose.
class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void chosen_data();
    void chosen();
    void written_data();
    void written();
    void junk_data();
    void junk();

private:
    // What the game plays under the environment: its first line and the
    // box's text (and, where asked, what it wrote on stderr).
    static QStringList played(const QStringList &environment, QString *errors = nullptr);
};

void TestUiLanguage::chosen_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("box");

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
    QTest::newRow("sv_SE, not spoken") << QStringList{"LANG=sv_SE.UTF-8"} << original << originalBox;
    QTest::newRow("LANGUAGE=en:zh_TW")
        << QStringList{"LANGUAGE=en:zh_TW", "LANG=zh_TW.UTF-8"} << english << englishBox;
    QTest::newRow("LANGUAGE=zh_TW:en")
        << QStringList{"LANGUAGE=zh_TW:en", "LANG=en_US.UTF-8"} << original << originalBox;
    QTest::newRow("LANGUAGE=sv:zh_CN, first one spoken")
        << QStringList{"LANGUAGE=sv:zh_CN", "LANG=sv_SE.UTF-8"} << simplified << simplifiedBox;
    QTest::newRow("LANGUAGE=zh_Hans") << QStringList{"LANGUAGE=zh_Hans", "LANG=en_US.UTF-8"} << simplified
                                      << simplifiedBox;
    // As gettext does: in the C locale LANGUAGE is not read.
    QTest::newRow("LANGUAGE=en under C") << QStringList{"LANGUAGE=en", "LANG=C"} << original << originalBox;
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=en_US.UTF-8", "LANG=zh_CN.UTF-8"} << english << englishBox;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=zh_CN.UTF-8", "LANG=en_US.UTF-8"} << simplified << simplifiedBox;
}

// The languages written anew: the environment, and the locale whose script
// and strings it must play (a regional tag goes to its language).
void TestUiLanguage::written_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QLocale>("language");
    const struct
    {
        const char *environment;
        QLocale language;
    } rows[] = {
        {"LANG=es_ES.UTF-8", QLocale(QLocale::Spanish)},
        {"LANG=es_MX.UTF-8", QLocale(QLocale::Spanish)},
        {"LANGUAGE=es_419", QLocale(QLocale::Spanish)},
        {"LANG=pt_BR.UTF-8", QLocale(QLocale::Portuguese, QLocale::Brazil)},
        {"LANG=pt_PT.UTF-8", QLocale(QLocale::Portuguese, QLocale::Brazil)},
        {"LANG=fr_FR.UTF-8", QLocale(QLocale::French)},
        {"LANG=fr_CA.UTF-8", QLocale(QLocale::French)},
        {"LANG=de_DE.UTF-8", QLocale(QLocale::German)},
        {"LANG=de_AT.UTF-8", QLocale(QLocale::German)},
        {"LANG=it_IT.UTF-8", QLocale(QLocale::Italian)},
        {"LANG=ru_RU.UTF-8", QLocale(QLocale::Russian)},
        {"LANGUAGE=ja", QLocale(QLocale::Japanese)},
        {"LANG=ko_KR.UTF-8", QLocale(QLocale::Korean)},
        {"LANG=ar_EG.UTF-8", QLocale(QLocale::Arabic)},
        {"LANG=ar_SA.UTF-8", QLocale(QLocale::Arabic)},
        {"LANG=hi_IN.UTF-8", QLocale(QLocale::Hindi)},
        {"LANG=id_ID.UTF-8", QLocale(QLocale::Indonesian)},
        {"LANG=tr_TR.UTF-8", QLocale(QLocale::Turkish)},
        {"LANG=vi_VN.UTF-8", QLocale(QLocale::Vietnamese)},
        // The first of the player's languages that the dot speaks.
        {"LANGUAGE=sv:de:fr", QLocale(QLocale::German)},
        {"LANGUAGE=en:ja", QLocale(QLocale::English)},
        {"LANGUAGE=ja:zh_TW", QLocale(QLocale::Japanese)},
        // Junk first is no language at all, not the C locale.
        {"LANGUAGE=xx:vi", QLocale(QLocale::Vietnamese)},
        {"LANGUAGE=x_pig_latin:es", QLocale(QLocale::Spanish)},
    };
    for (const auto &row : rows) {
        QStringList environment = QString::fromLatin1(row.environment).split(u' ');
        // LANGUAGE is read only beside a locale that is not C, as gettext does.
        if (!environment.first().startsWith(u"LANG="))
            environment.append(QStringLiteral("LANG=sv_SE.UTF-8"));
        QTest::newRow(row.environment) << environment << row.language;
    }
}

void TestUiLanguage::written()
{
    QFETCH(QStringList, environment);
    QFETCH(QLocale, language);
    QLocale::setDefault(language);
    const QString firstLine = scriptTexts().value(0);
    QTranslator translator;
    QVERIFY(translator.load(language, QStringLiteral("quibbet"), QStringLiteral("_"), QStringLiteral(":/i18n")));
    const QString box = translator.translate("Quibbet", "哈哈，果然說重覆的話你就會把我關掉~~");
    QVERIFY(!firstLine.isEmpty() && !box.isEmpty());
    QCOMPARE(played(environment), (QStringList{firstLine, box}));
}

// Junk in the locale's variables: the original, or a language the junk still
// names, with nothing said on stderr.
void TestUiLanguage::junk_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("firstLine");
    const QString original = QStringLiteral("請不要點我。");
    QTest::newRow("LANGUAGE=xx:::") << QStringList{"LANGUAGE=xx:::", "LANG=sv_SE.UTF-8"} << original;
    QTest::newRow("a thousand characters")
        << QStringList{QStringLiteral("LANGUAGE=") + QString(1000, u'x'), "LANG=sv_SE.UTF-8"} << original;
    QTest::newRow("LANG of a thousand characters") << QStringList{QStringLiteral("LANG=") + QString(1000, u'q')}
                                                   << original;
    QTest::newRow("zh_Hant@euro") << QStringList{"LANG=zh_Hant@euro"} << original;
    QTest::newRow("sr@latin") << QStringList{"LANGUAGE=sr@latin", "LANG=sr_RS.UTF-8@latin"} << original;
    QTest::newRow("empty") << QStringList{"LANGUAGE=", "LANG="} << original;
    QTest::newRow("empty, English beyond") << QStringList{"LANGUAGE=::en", "LANG=sv_SE.UTF-8"}
                                           << QStringLiteral("Please don't click me.");
}

void TestUiLanguage::junk()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, firstLine);
    QString errors;
    QCOMPARE(played(environment, &errors).value(0), firstLine);
    QCOMPARE(errors, QString());
}

QStringList TestUiLanguage::played(const QStringList &environment, QString *errors)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--print-choice")});
    child.setEnvironment(environment);
    child.start();
    if (!child.waitForFinished() || child.exitCode() != 0)
        return {QStringLiteral("the child failed: %1").arg(child.exitCode())};
    if (errors)
        *errors = QString::fromUtf8(child.readAllStandardError());
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n').mid(0, 2);
}

void TestUiLanguage::chosen()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, firstLine);
    QFETCH(QString, box);
    QCOMPARE(played(environment), (QStringList{firstLine, box}));
}

int main(int argc, char *argv[])
{
    // As the game starts: UTF-8 characters asked for before Qt does.
    UiLanguage::useUtf8Characters();
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--print-choice") == 0) {
        UiLanguage::install();
        std::printf("%s\n%s\n", qPrintable(scriptTexts().value(0)),
                    qPrintable(QCoreApplication::translate("Quibbet", "哈哈，果然說重覆的話你就會把我關掉~~")));
        return 0;
    }
    TestUiLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_uilanguage.moc"
