#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Cross-builds the game and its unit tests for 64-bit Windows against the Qt
# that build-qt makes (building that first if it is not cached), then, under
# wine on a private Xvfb, runs the unit tests and plays the .exe end to end
# with the same player as the Linux build.
#   packaging/windows/test-windows.sh HOST_BUILD_DIR
# HOST_BUILD_DIR is a Linux build with tests, for the player's probe.
# The Windows build goes to build-windows/ beside it; set E2E_SHOTS to keep
# screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
host_build=$(cd "$1" && pwd)
build=$root/build-windows
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# shellcheck source=../../tests/e2e/xsession.sh
. "$root/tests/e2e/xsession.sh"
need x86_64-w64-mingw32-g++-posix ninja "$wine" "$wineserver"

# build-qt prints the prefix alone on stdout and its diagnostics on stderr.
qt=$(bash "$root/packaging/windows/build-qt") || fail "building Qt for Windows failed (its log's tail is above)"
# Qt's toolchain file remembers the one Qt was built with, by absolute path;
# point it at ours, wherever this checkout is.
cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" >"$work/configure.log" || fail "configuring the Windows build failed"
cmake --build "$build" -j2 >"$work/build.log" || { tail -n 40 "$work/build.log" >&2; fail "the Windows build failed"; }

# A throwaway wine, kept running between the programs so each starts quickly.
export WINEPREFIX=$work/wine WINEDEBUG=-all
trap '"$wineserver" -k 2>/dev/null || true; cleanup' EXIT
start_x
mkdir "$WINEPREFIX"
"$wineserver" -p
"$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "wine could not set up its prefix"

ctest --test-dir "$build" --output-on-failure || fail "unit tests failed under wine"
E2E_LAUNCHER=$wine bash "$root/tests/e2e/play.sh" "$build/bin/quibbet.exe" "$host_build/bin/probe" \
    "$root/resources/data.xml" || fail "the Windows build did not play through under wine"
echo "ok: the Windows build passes its unit tests and plays through under wine"
