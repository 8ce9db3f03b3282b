// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtContainerFwd>

class DotInfoSource;

// The game's command line: --help and --version, --script, and Qt's own options, which
// QApplication takes out of the arguments as it starts. Problems and answers
// go to the terminal, never to the game's log.

// Answers --help and --version, then ends the program, before anything of the
// GUI starts: they work over ssh or in a packaging script, with no display.
// Returns when the game is to start.
void answerInfoOptions(int argc, char *argv[]);

// Once QApplication has taken its own options: ends the program with a
// one-line message and exit status 2 if anything else is left over.
void refuseLeftoverArguments(const QStringList &arguments);

// Once the arguments have passed: loads the player's own script into script
// if --script names one and returns true, or ends the program with a
// one-line reason and exit status 2 if that script cannot be played. Returns
// false, with script untouched, when the built-in script is to play.
bool loadScriptOption(const QStringList &arguments, DotInfoSource *script);
