// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QLabel;
class QPixmap;
class QString;

// The page carries Kai faces only, cut to Chinese, ASCII and full-width
// punctuation. A player's line in another script, or with an emoji, is drawn
// by the browser's own text engine instead, which has the player's fonts, and
// shapes, orders and colours what it draws as the player's phone does; the
// label shows that picture. Only in the web build; the drawing itself is the
// page's (QuibbetLink.drawLine in web/link.js, which the script page
// measures lines with too).
namespace BrowserLine {

// Whether label's faces lack a character of text, so that Qt alone cannot
// draw it.
bool needed(const QLabel *label, const QString &text);
// text drawn by the browser as label would draw it: at its font's size and
// its colour, centred in its width at its device pixel ratio, its baseline
// where Qt puts it, cut at both ends where it is wider. A null pixmap where
// the page cannot draw it (a page without link.js).
QPixmap drawn(const QLabel *label, const QString &text);

} // namespace BrowserLine
