// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

class Quibbet;

// All that ties the game to its web page. Qt 6.4 has no accessibility on
// the web, so the page keeps its own layer (web/access.js) of real buttons
// and a live region beside the canvas: it hears each change of the window
// as it happens, and presses, answers and closes through the window's own
// entries. The page (web/page.js) hears when the game is over. Only in the
// web build.
namespace PageBridge {

// Places window in the middle of the page and ties the page to it, from its
// line and dot as they are now. The window must outlive the page's calls.
void attach(Quibbet *window);

} // namespace PageBridge
