// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

// The least a Qt 6 program of the game's shape costs, to measure the game
// against: a fixed 640 x 480 view, one red ellipse and a label with one line
// of Chinese text in the face the game asks for. On the desktop it links
// nothing of the game, so that whatever the game's libraries add to start-up
// shows in the ratio; floor_icon is the same program with the game's drawn
// icon, for the one comparison that needs it.
//   --icon=drawn    sets the window icon the game draws (floor_icon only)
//   --icon=theme    looks the installed icon up in the icon theme instead
//   --smooth        draws the view antialiased, as the game does
//   --kai-by-name   sets the label in "AR PL UKai TW" at 20 px, asked for by that
//                   name: what the game's label would cost if Qt knew the face
//                   by the name the game asks for
#if defined(QUIBBET_FLOOR_ICON)
#include "discicon.h"
#endif
// Qt names the web (Q_OS_WASM) only in its own headers, which come later.
#if defined(__EMSCRIPTEN__)
#include "kaiface.h"
#endif

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QLabel>
#include <QPen>
#include <QVBoxLayout>

#if QUIBBET_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#if defined(Q_OS_WASM)
#include <emscripten.h>

// As the game's bridge does: the page keeps its picture of the window and its
// loading line until the program says its window is on.
EM_JS(void, floorShown, (), {
    if (typeof quibbetShown === "function")
        quibbetShown();
});
#endif

#if QUIBBET_FONTCONFIG
// Any Linux program that asks for a Windows face by name gets it from an
// alias; without one, fontconfig would hand Qt whatever it falls back to,
// and the floor would measure another face than the game draws.
static void aliasKai()
{
    static const char config[] = "<?xml version=\"1.0\"?><fontconfig><alias binding=\"same\">"
                                 "<family>標楷體</family><prefer><family>AR PL UKai TW</family></prefer>"
                                 "</alias></fontconfig>";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8 *>(config), FcTrue);
}
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
#if defined(QUIBBET_FLOOR_ICON)
    if (args.contains(QLatin1String("--icon=drawn")))
        QApplication::setWindowIcon(DiscIcon::icon());
#endif
#if QUIBBET_FONTCONFIG
    aliasKai();
#endif
    if (args.contains(QLatin1String("--icon=theme")))
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.ostraquibbet.OstraQuibbet")));

    QGraphicsScene scene;
    scene.addEllipse(-25, -25, 50, 50, QPen(Qt::red), QBrush(Qt::red))
        ->setFlag(QGraphicsItem::ItemIsSelectable);
    QGraphicsView view(&scene);
    view.setSceneRect(-300, -200, 600, 400);
    if (args.contains(QLatin1String("--smooth")))
        view.setRenderHint(QPainter::Antialiasing);
    auto *label = new QLabel(QStringLiteral("請不要點我。"), &view);
    label->setAlignment(Qt::AlignCenter);
    if (args.contains(QLatin1String("--kai-by-name"))) {
        QFont kai(QStringLiteral("AR PL UKai TW"));
        kai.setPixelSize(20);
        label->setFont(kai);
    } else {
        // The face asked for the way the game asks: by its Windows name, in a
        // style sheet, with no help in finding it.
        label->setStyleSheet(QStringLiteral("font-family: 標楷體; font-size: 20px;"));
    }
    auto *layout = new QVBoxLayout(&view);
    layout->addStretch(2);
    layout->addWidget(label);
    layout->addStretch(1);
    view.setFixedSize(640, 480);

#if defined(Q_OS_WASM)
    // The page has no fonts but the one it carries, and a plain show() would
    // fill the whole canvas.
    registerKaiSubstitutes();
    view.showNormal();
    floorShown();
#else
    view.show();
#endif
    return app.exec();
}
