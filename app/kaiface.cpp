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
    config += "</prefer></alias>";
    // Qt asks fontconfig for the fallbacks of the face it found, not of the
    // alias, and those put DejaVu's emoji outlines before any colour face: so
    // each stand-in's own fallbacks get the emoji faces right after it. Qt's
    // own substitutes would do the same, but they make Qt build every
    // fallback list at start-up, two font sorts over all the machine's faces
    // before the first frame; here the list is sorted only when a line needs
    // a glyph the Kai face lacks.
    for (const QString &face : standIns()) {
        config += "<match target=\"pattern\"><test qual=\"first\" name=\"family\"><string>" + face.toUtf8()
                  + "</string></test><edit name=\"family\" mode=\"append\" binding=\"strong\">";
        for (const QString &emoji : ownScriptFaces())
            config += "<string>" + emoji.toUtf8() + "</string>";
        config += "</edit></match>";
    }
    config += "</fontconfig>";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8 *>(config.constData()),
                                   FcTrue);
#elif defined(Q_OS_WASM)
    QFont::insertSubstitutions(wanted, standIns() + more);
#else
    QFont::insertSubstitutions(wanted, standIns() + ownScriptFaces());
#endif
}

QString labelFamily()
{
    switch (QLocale().language()) {
#if defined(Q_OS_WIN)
    // Faces every Windows 10 and 11 has, whatever its display language.
    case QLocale::Japanese:
        return QStringLiteral("Yu Gothic");
    case QLocale::Korean:
        return QStringLiteral("Malgun Gothic");
    case QLocale::Hindi:
        return QStringLiteral("Nirmala UI");
    case QLocale::Arabic:
        return QStringLiteral("Segoe UI");
    case QLocale::Russian:
        return QStringLiteral("Cambria");
#else
    // Noto's, as Debian packages them (fonts-noto-cjk, fonts-noto-core): the
    // serif cuts, nearest to a brush's stroke. The Kai faces' Cyrillic is
    // full-width, as CJK faces' is, and a Russian line would not fit. Where
    // one is missing, fontconfig still picks a face for the language.
    case QLocale::Japanese:
        return QStringLiteral("Noto Serif CJK JP");
    case QLocale::Korean:
        return QStringLiteral("Noto Serif CJK KR");
    case QLocale::Hindi:
        return QStringLiteral("Noto Serif Devanagari");
    case QLocale::Arabic:
        return QStringLiteral("Noto Naskh Arabic");
    case QLocale::Russian:
        return QStringLiteral("Noto Serif");
#endif
    default:
        return wanted;
    }
}
