// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QLocale;

// The language the dot speaks: the first of the player's that it has a script
// for (sixteen, Simplified Chinese and English among them), or the
// Traditional Chinese it was written in, for every other language and for
// the C locale.
class UiLanguage
{
public:
    // The first of the system's UI languages that the game has words for.
    // Linux gives them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; the web
    // page's C library sets LANG from the browser's language.
    static QLocale choose(const QLocale &system);

    // Makes the choice the default locale, which is what Qt's resource system
    // picks ":/data.xml" by, and installs the program's translator. Needs an
    // application object.
    static void install();

    // Qt 6.8 and later switch a locale whose characters are not UTF-8 (the
    // bare C locale of "env -i", a packaging script, some ssh sessions) to
    // one that is, and warn about it on stderr, so even --help wrote more
    // than the help. Asking for UTF-8 characters first is the same switch,
    // said to no one. LC_ALL, when set, is the user's word and is left
    // alone; the language does not change, for it comes from LC_MESSAGES and
    // LANG. Call before the application object is made.
    static void useUtf8Characters();
};
