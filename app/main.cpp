// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#include "commandline.h"
#include "discicon.h"
#include "quibbet.h"
#include "quibbetaccessible.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // Qt 6 reads every 8-bit string of the program as UTF-8 already (the
    // build makes MSVC store the literals that way too), so there are no
    // codecs to install.
    answerInfoOptions(argc, argv);
    QApplication app(argc, argv);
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
    window.show();
    return app.exec();
}
