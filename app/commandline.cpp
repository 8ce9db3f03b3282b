// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include "dotinfosource.h"
#include "scriptlimits.h"
#include "scriptproblem.h"
#include "uilanguage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#endif

namespace {

constexpr int usageError = 2;

// Qt's own options that take a value (QGuiApplication's and QApplication's).
// The first pass, made before Qt has taken them, must consume their values,
// or "-qwindowtitle --version" would read as --version.
const char *const qtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowicon", "icon", "qwindowtitle", "title", "display", "name", "style", "stylesheet",
    "session", "qmljsdebugger", "qwindowscreen",
};

void describe(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("quibbet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIBBET_VERSION));
    parser.setApplicationDescription(QCoreApplication::translate("commandline",
        "Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.\n"
        "Qt's own options (-platform, -style, -reverse, ...) work as well; see quibbet(6)."));
    // Qt's options are single-dash words; read ours the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringLiteral("script"),
        QCoreApplication::translate("commandline",
            "Play FILE, a script of your own in the format of the built-in one, in its place: "
            "at most %1 entries, %2 characters of text an entry, %3 MB of file.")
            .arg(ScriptLimits::maxEntries)
            .arg(ScriptLimits::maxTextCharacters)
            .arg(ScriptLimits::maxFileBytes / (1024 * 1024)),
        QStringLiteral("FILE")));
}

void readQtValueOptions(QCommandLineParser &parser)
{
    for (const char *name : qtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

bool infoAsked(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))
        || parser.isSet(QStringLiteral("version"));
}

[[noreturn]] void refuse(QString message)
{
    // One line, whatever a file's name or a parser's words hold.
    for (QChar &c : message) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    const QString line = QStringLiteral("quibbet: %1\n").arg(message);
#if defined(Q_OS_WIN)
    // A GUI program started from Explorer or cmd has no console to write to:
    // say it in a box, as Qt says --help and --version there.
    if (!GetConsoleWindow()) {
        MessageBoxW(nullptr, reinterpret_cast<const wchar_t *>(line.utf16()), L"quibbet",
                    MB_OK | MB_ICONERROR | MB_TOPMOST | MB_SETFOREGROUND);
        std::exit(usageError);
    }
#endif
    std::fputs(qPrintable(line), stderr);
    std::exit(usageError);
}

// Answers --help, --help-all or --version and ends the program; needs an
// application object with the translator installed.
void answer(const QStringList &arguments, bool withQtValueOptions)
{
    QCommandLineParser parser;
    describe(parser);
    if (withQtValueOptions)
        readQtValueOptions(parser);
    parser.process(arguments);
}

} // namespace

void answerInfoOptions(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describe(parser);
    readQtValueOptions(parser);
    // What does not parse here (a Qt option without a value, a mistake) is
    // left for the second pass, once Qt has taken its own.
    if (!parser.parse(arguments) || !infoAsked(parser))
        return;
    if (parser.isSet(QStringLiteral("help-all"))) {
        // Qt lists the options of the application object that exists; the
        // GUI's need a platform, and offscreen is one that needs no display.
#if !defined(Q_OS_WIN)
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        int bareArgc = 1;
        QApplication gui(bareArgc, argv);
        UiLanguage::install();
        answer(arguments, true);
    }
    // Without an application object the usage line has no program name;
    // a core one gives it one and starts nothing of the GUI.
    QCoreApplication core(argc, argv);
    UiLanguage::install();
    answer(arguments, true);
}

void refuseLeftoverArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuse(QCoreApplication::translate("commandline", "Unexpected argument '%1'.")
                   .arg(parser.positionalArguments().constFirst()));
    // Asked for after one of Qt's options the first pass could not read.
    if (infoAsked(parser))
        answer(arguments, false);
}

bool loadScriptOption(const QStringList &arguments, DotInfoSource *script)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments) || !parser.isSet(QStringLiteral("script")))
        return false;
    const QString fileName = parser.value(QStringLiteral("script"));
    ScriptProblem problem;
    if (!script->loadPlayerScript(fileName, &problem))
        refuse(QStringLiteral("%1: %2").arg(fileName, problem.message()));
    return true;
}
