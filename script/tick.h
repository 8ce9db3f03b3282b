// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// The steps' clock, the same for the desktop's scene and the page's worker:
// a press is taken at the next mark of a grid of ticks that runs from the
// game's start, at most one step a tick.
namespace Tick {
constexpr int intervalMs = 10;

// How long after elapsedMs (since the game's start) the next mark comes.
constexpr int untilNext(qint64 elapsedMs)
{
    return intervalMs - int(elapsedMs % intervalMs);
}
} // namespace Tick
