// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// What a player's own script may hold. The built-in scripts (163 entries,
// a few dozen characters a line, some 10 KB) are far inside. The manual page
// reads the numbers from here, so keep each one a plain literal.
namespace ScriptLimits {
constexpr int maxEntries = 1000;
// Counted in Unicode characters, not UTF-16 units: one emoji is one.
constexpr int maxTextCharacters = 200;
// 1 MB, in bytes.
constexpr qint64 maxFileBytes = 1048576;
// A script is three levels deep; anything near this is not a script, and Qt's
// DOM builder would take time that grows with the square of the depth.
constexpr int maxNesting = 1000;
} // namespace ScriptLimits
