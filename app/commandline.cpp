// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int usageError = 2;

void describe(QCommandLineParser &parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("quibbet"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIBBET_VERSION));
    parser.setApplicationDescription(QStringLiteral(
        "Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.\n"
        "Qt's own options (-platform, -style, -reverse, ...) work as well; see quibbet(6)."));
    // Qt's options are single-dash words; read ours the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

[[noreturn]] void refuse(const QString &message)
{
    std::fprintf(stderr, "quibbet: %s\n", qPrintable(message));
    std::exit(usageError);
}

} // namespace

void answerInfoOptions(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describe(parser);
    // Qt's own options are still among the arguments here, so what does not
    // parse is left for refuseLeftoverArguments to judge.
    (void)parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object the usage line has no program name;
        // a core one gives it one and starts nothing of the GUI.
        QCoreApplication core(argc, argv);
        parser.showHelp(EXIT_SUCCESS);
    }
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

void refuseLeftoverArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments))
        refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
}
