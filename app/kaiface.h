// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The label asks for "標楷體", a Kai (regular-script) face that only Windows
// has. This makes Qt stand in another Kai face where one is installed and, if
// none is, any Traditional Chinese face, instead of whatever the system's
// fallback happens to pick; after those, the faces a player's own lines in
// other scripts and emoji need. Safe to call more than once.
void registerKaiSubstitutes();
