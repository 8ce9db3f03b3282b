// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "kaiface.h"

#include <QLocale>
#include <QStringList>

#if defined(Q_OS_WASM)
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#endif

#include <QFont>
#if QUIBBET_FONTCONFIG
#include <QByteArray>
#include <fontconfig/fontconfig.h>
#endif

namespace {

const QString wanted = QStringLiteral("標楷體");

// In order of preference: for Simplified Chinese its own Kai faces first
// (Debian's, Windows' 楷体, macOS's), then the Traditional ones.
QStringList standIns()
{
    QStringList simplified;
    if (QLocale().script() == QLocale::SimplifiedHanScript)
        simplified = {QStringLiteral("AR PL UKai CN"), QStringLiteral("KaiTi"), QStringLiteral("Kaiti SC")};
    return simplified + QStringList{
        // Kai faces: Debian and Ubuntu's fonts-arphic-ukai, then macOS's.
        QStringLiteral("AR PL UKai TW"),
        QStringLiteral("AR PL UKai HK"),
        QStringLiteral("BiauKai"),
        QStringLiteral("Kaiti TC"),
        QStringLiteral("STKaiti"),
        QStringLiteral("TW-Kai"),
        // Failing those, Traditional Chinese faces of any style.
        QStringLiteral("Noto Serif CJK TC"),
        QStringLiteral("Noto Sans CJK TC"),
        QStringLiteral("AR PL UMing TW"),
        QStringLiteral("PingFang TC"),
        QStringLiteral("Heiti TC"),
        QStringLiteral("Microsoft JhengHei"),
    };
}

#if !defined(Q_OS_WASM)
// A player's own lines may be in any script, emoji included: the faces for
// what the Kai faces lack.
QStringList ownScriptFaces()
{
#if defined(Q_OS_WIN)
    // Windows' own fallback goes no further than a few East Asian faces, so
    // every script's face is named: Windows' own, then Noto's, which a player
    // may have installed. Qt draws Windows' text with GDI, which knows no
    // colour and no colour bitmaps: emoji come from outline faces, in black.
    return {
        // Latin, Greek, Cyrillic, Arabic, Hebrew; Devanagari and the other
        // Indic scripts; Thai; Hangul; kana.
        QStringLiteral("Segoe UI"),
        QStringLiteral("Nirmala UI"),
        QStringLiteral("Leelawadee UI"),
        QStringLiteral("Malgun Gothic"),
        QStringLiteral("Yu Gothic"),
        QStringLiteral("Noto Sans"),
        QStringLiteral("Noto Sans Arabic"),
        QStringLiteral("Noto Sans Hebrew"),
        QStringLiteral("Noto Sans Devanagari"),
        QStringLiteral("Noto Sans Thai"),
        QStringLiteral("Noto Sans CJK KR"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("Segoe UI Emoji"),
        QStringLiteral("Segoe UI Symbol"),
        QStringLiteral("Symbola"),
    };
#else
    // Fontconfig knows which face covers which script, but puts DejaVu Sans,
    // whose few emoji are black outlines, before any colour emoji face.
    return {QStringLiteral("Noto Color Emoji"), QStringLiteral("Apple Color Emoji")};
#endif
}
#endif

#if defined(Q_OS_WASM)
// A player's script from a link may need characters the built-in face lacks:
// the page then puts the slices of a larger Kai face that it needs in /faces
// before the game starts. Each has a family of its own, which stands in
// after the built-in face, so Qt takes its glyphs for what that one lacks.
QStringList sharedScriptFaces()
{
    QStringList families;
    const QDir folder(QStringLiteral("/faces"));
    for (const QString &name : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        families += QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(folder.filePath(name)));
    return families;
}
#endif

} // namespace

void registerKaiSubstitutes()
{
#if defined(Q_OS_WASM)
    // A page reaches no system fonts: the build embeds the Kai face, cut down
    // to the characters the game shows.
    static const int kai = QFontDatabase::addApplicationFont(QStringLiteral(":/kai.ttf"));
    // It is the page's only face (the web's Qt carries none of its own), so
    // the frame's title and the box are written in it too.
    const QStringList families = QFontDatabase::applicationFontFamilies(kai);
    if (!families.isEmpty())
        QGuiApplication::setFont(QFont(families.first()));
    static const QStringList more = sharedScriptFaces();
    if (!families.isEmpty())
        QFont::insertSubstitutions(families.first(), more);
#endif
#if QUIBBET_FONTCONFIG
    // Where Qt finds faces through fontconfig, teach fontconfig the name
    // itself: Qt then resolves "標楷體" in one match instead of searching its
    // fallbacks, which costs start-up time. The alias lives in this process's
    // configuration only; no file is written.
    static bool done = false;
    if (done)
        return;
    done = true;
    QByteArray config = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">"
                        "<fontconfig><alias binding=\"same\"><family>"
                        + wanted.toUtf8() + "</family><prefer>";
    for (const QString &face : standIns())
        config += "<family>" + face.toUtf8() + "</family>";
    config += "</prefer></alias></fontconfig>";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8 *>(config.constData()),
                                   FcTrue);
    // Qt asks fontconfig for the fallbacks of the face it found, not of the
    // alias, and those put DejaVu's emoji first: the same faces as Qt's own
    // substitutes come before them, the Kai faces first.
    QFont::insertSubstitutions(wanted, standIns() + ownScriptFaces());
#elif defined(Q_OS_WASM)
    QFont::insertSubstitutions(wanted, standIns() + more);
#else
    QFont::insertSubstitutions(wanted, standIns() + ownScriptFaces());
#endif
}
