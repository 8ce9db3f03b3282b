// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QString;

// The label asks for "標楷體", a Kai (regular-script) face that only Windows
// has. This makes Qt stand in another Kai face where one is installed and, if
// none is, any Traditional Chinese face, instead of whatever the system's
// fallback happens to pick; after those, the faces a player's own lines in
// other scripts and emoji need. Safe to call more than once.
void registerKaiSubstitutes();

// The family the label asks for in the language the dot speaks (the default
// locale's): "標楷體" for Chinese and for the scripts the Kai faces also draw
// (Latin and Vietnamese's letters), and for Japanese, Korean, Hindi, Arabic
// and Russian a face of the language's own, which its readers expect.
QString labelFamily();
