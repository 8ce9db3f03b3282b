// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"
#include "discicon.h"
#include "dotinfosource.h"
#include "quibbet.h"
#if QT_CONFIG(accessibility)
#include "quibbetaccessible.h"
#endif
#include "uilanguage.h"
#if defined(Q_OS_WASM)
#include "pagebridge.h"
#endif

#include <QApplication>
#include <QIcon>

#include <memory>

#if defined(Q_OS_WASM)
#include <QColor>
#include <QPalette>
#include <emscripten.h>
#endif

namespace {

// What main sets up once the application object is there, part by part, in
// the order it must happen.
struct Start
{
    DotInfoSource ownScript;
    bool playsOwnScript = false;
    std::unique_ptr<Quibbet> window;
};

void readLanguageAndScript(Start *start)
{
    UiLanguage::install();
    refuseLeftoverArguments(QApplication::arguments());
    // Before any window opens: a script that cannot be played ends it here.
    start->playsOwnScript = loadScriptOption(QApplication::arguments(), &start->ownScript);
    // Desktop shells find the installed icon and name through this.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUIBBET_APP_ID));
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // On Windows the window takes the executable's icon resource instead, and
    // on macOS the Dock shows the bundle's icon, up to 512 px, which a drawn
    // window icon would replace.
    QApplication::setWindowIcon(DiscIcon::icon());
#endif
}

void makeWindow(Start *start)
{
#if QT_CONFIG(accessibility)
    QuibbetAccessible::install();
#endif
    start->window = start->playsOwnScript ? std::make_unique<Quibbet>(start->ownScript) : std::make_unique<Quibbet>();
}

void showWindow(Start *start)
{
    // Not show(): in a browser that means full screen, the whole canvas and
    // no frame, so no close button and no ending.
    start->window->showNormal();
#if defined(Q_OS_WASM)
    // The page hears the window, and plays it, from here on.
    PageBridge::attach(start->window.get());
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    UiLanguage::useUtf8Characters();
    // Qt 6 reads every 8-bit string of the program as UTF-8 already (the
    // build makes MSVC store the literals that way too), so there are no
    // codecs to install.
    answerInfoOptions(argc, argv);
    QApplication app(argc, argv);
#if defined(Q_OS_WASM)
    // The web plugin draws an inactive window's title bar (the game's, behind
    // the "I win!" box) in the inactive Dark colour and its title in the
    // inactive Window one: Fusion's light grey on a mid grey, 2.3:1, lost on
    // a phone. A darker bar reads at 5:1; the widgets keep their colours.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Inactive, QPalette::Dark, QColor(0x66, 0x66, 0x66));
    QApplication::setPalette(palette);
#endif
#if defined(Q_OS_WASM)
    // A phone counts every task of its page over 50 ms as a stall: on the
    // page each part of the start is a task of its own, each handed to the
    // browser's next turn (a zero timeout) once the one before is done. The
    // page's event loop returns to the browser from exec() at once, and
    // main's frame stays, so the parts run after it.
    static Start start;
    emscripten_async_call([](void *) {
        readLanguageAndScript(&start);
        emscripten_async_call([](void *) {
            makeWindow(&start);
            emscripten_async_call([](void *) { showWindow(&start); }, nullptr, 0);
        }, nullptr, 0);
    }, nullptr, 0);
#else
    Start start;
    readLanguageAndScript(&start);
    makeWindow(&start);
    showWindow(&start);
#endif
    return app.exec();
}
