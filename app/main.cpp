// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"
#include "discicon.h"
#include "quibbet.h"
#include "quibbetaccessible.h"

#include "uilanguage.h"

#include <QApplication>
#include <QIcon>

#if defined(Q_OS_WASM)
#include <QScreen>
#include <emscripten.h>
#endif

int main(int argc, char *argv[])
{
    // Qt 6 reads every 8-bit string of the program as UTF-8 already (the
    // build makes MSVC store the literals that way too), so there are no
    // codecs to install.
    answerInfoOptions(argc, argv);
    QApplication app(argc, argv);
    UiLanguage::install();
    refuseLeftoverArguments(QApplication::arguments());
    // Desktop shells find the installed icon and name through this.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUIBBET_APP_ID));
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // On Windows the window takes the executable's icon resource instead, and
    // on macOS the Dock shows the bundle's icon, up to 512 px, which a drawn
    // window icon would replace.
    QApplication::setWindowIcon(DiscIcon::icon());
#endif

    QuibbetAccessible::install();
    Quibbet window;
    // Not show(): in a browser that means full screen, the whole canvas and
    // no frame, so no close button and no ending.
    window.showNormal();
#if defined(Q_OS_WASM)
    // The page's canvas is the screen: the game sits in its middle, and once
    // its last window has closed the page says the game is over.
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    QObject::connect(&app, &QGuiApplication::lastWindowClosed,
                     [] { EM_ASM(if (typeof quibbetOver === 'function') quibbetOver();); });
#endif
    return app.exec();
}
