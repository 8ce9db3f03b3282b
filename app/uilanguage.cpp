// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "uilanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
#include <clocale>
#include <langinfo.h>
#endif

namespace {

QLocale chinese(const QLocale &language, const QString &tag)
{
    switch (language.script()) {
    case QLocale::SimplifiedHanScript:
        return QLocale(QLocale::Chinese, QLocale::China);
    case QLocale::TraditionalHanScript:
        return QLocale::c();
    default: {
        // Chinese in neither Han script (Pinyin's zh-Latn) goes by the
        // region its tag names, as the page chooses: Qt 6.4 and 6.8 fill in
        // such a tag's script and region differently.
        const QStringList parts = tag.toLower().split(QLatin1Char('-'));
        for (const char *traditional : {"tw", "hk", "mo"}) {
            if (parts.contains(QLatin1String(traditional)))
                return QLocale::c();
        }
        return QLocale(QLocale::Chinese, QLocale::China);
    }
    }
}

// Whether the player's messages are in the C locale, where gettext reads no
// LANGUAGE. On Linux that is the locale LC_ALL, LC_MESSAGES or LANG names,
// the first of them set: Qt's system locale takes its language from
// LANGUAGE's first entry instead, so a first entry of junk ("xx:vi") would
// count as C and hide the languages after it.
bool inCLocale(const QLocale &system)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
    Q_UNUSED(system);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
    return true;
#else
    return system.language() == QLocale::C;
#endif
}

} // namespace

QLocale UiLanguage::choose(const QLocale &system)
{
    // As gettext does, a C locale plays the original whatever LANGUAGE says.
    if (inCLocale(system))
        return QLocale::c();
    for (const QString &tag : system.uiLanguages()) {
        const QLocale language(tag);
        if (language.language() == QLocale::Chinese)
            return chinese(language, tag);
        // The languages the build carries a script for (CMakeLists.txt's
        // list), each as the locale its script and strings are found by:
        // "pt_BR" for every Portuguese.
        for (const QLatin1String name : QLatin1String(QUIBBET_LANGUAGES).tokenize(QLatin1Char(' '))) {
            const QLocale spoken(name);
            if (spoken.language() == language.language())
                return spoken;
        }
    }
    return QLocale::c();
}

void UiLanguage::install()
{
    const QLocale chosen = choose(QLocale::system());
    // The original's strings are the sources themselves: nothing to load.
    if (chosen.language() == QLocale::C) {
        // Screen readers take the default locale's name as the language of
        // every line, to pick a voice by; the original is Taiwan's Chinese,
        // and Qt's resources find no other ":/data.xml" for it than the
        // original's.
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
        return;
    }
    QLocale::setDefault(chosen);
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(chosen, QStringLiteral("quibbet"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
}

void UiLanguage::useUtf8Characters()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_WASM)
    if (qEnvironmentVariableIsSet("LC_ALL"))
        return;
    std::setlocale(LC_ALL, "");
    const char *codeset = nl_langinfo(CODESET);
    if (qstricmp(codeset, "UTF-8") != 0 && qstricmp(codeset, "utf8") != 0) {
        qputenv("LC_CTYPE", "C.UTF-8");
        // Where LANG names a locale the system lacks (zh_CN.UTF-8 on a
        // machine with none generated), Qt's own setlocale fails as a whole
        // and changes nothing: the characters are switched here already.
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
#endif
}
