// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QMessageBox;
class QString;
class Quibbet;
class Scene;

// What the web page's own accessible layer (web/access.js) hears from the
// game, and what it asks of it. Qt 6.4 has no accessibility on the web, so
// the page keeps real buttons and a live region beside the canvas; the game
// tells it each change as it happens. Only in the web build.
namespace PageBridge {

// The scene whose dot the page's button presses.
void attach(Scene *scene);
// The line now shown.
void showLine(const QString &text);
// Where window draws its dot now, in the coordinates of Qt's screen, which
// is the page's canvas.
void showDot(const Quibbet *window);
// The closing box, open over the window; the page answers it through its OK.
void showBox(QMessageBox *box);
void hideBox();

} // namespace PageBridge
