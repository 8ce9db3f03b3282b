// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QImage;
class QLocale;

// The game's window as the web page's Qt opens it, with the frame that Qt's
// web platform draws round it (a title bar with the icon, the title and the
// close button, and a bevelled border), at scale times its size. The page
// shows it before its download, exactly where Qt's first frame will be.
namespace WindowPicture {

// The window's frame on the page: borders, and the title bar under the top one.
constexpr int border = 4;
constexpr int titleHeight = 18;

// Needs an application object; the window speaks language's script.
QImage draw(const QLocale &language, int scale);

} // namespace WindowPicture
