#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Cross-builds the game and its unit tests for 64-bit Windows against the Qt
# that build-qt makes (building that first if it is not cached), then, under
# wine on a private Xvfb, runs the unit tests and plays the .exe end to end
# with the same player as the Linux build, once more in English; packs the
# Windows .zip and shows that it comes out the same when linked again.
#   tests/windows/test-windows.sh HOST_BUILD_DIR
# HOST_BUILD_DIR is a Linux build with tests, for the player's probe.
# The Windows build goes to build-windows/ beside it; set E2E_SHOTS to keep
# screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
host_build=$(cd "$1" && pwd)
build=$root/build-windows
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64

# shellcheck source=../e2e/xsession.sh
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
zip=$(bash "$root/packaging/pack-twice.sh" "$build" quibbet.exe) || fail "the Windows .zip is not reproducible"
unzip -l "$zip" | grep -q ' ostra-quibbet-[^/]*-windows-x64/quibbet.exe$' || fail "the .zip holds no quibbet.exe at its top"
echo "ok: $(basename "$zip") holds the .exe and comes out the same when linked and packed again"
bash "$root/tests/package/check-notices.sh" "$zip" "$qt"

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
# Wine gives Windows programs the language of LANG: English, played once
# through to its box.
LANG=en_US.UTF-8 E2E_ONCE=1 E2E_OCR_LANGUAGE=eng \
    E2E_BOX_TEXT="Haha, I knew it! Start repeating myself and you close me~~" E2E_LAUNCHER=$wine \
    bash "$root/tests/e2e/play.sh" "$build/bin/quibbet.exe" "$host_build/bin/probe" "$root/resources/data-en.xml" ||
    fail "the Windows build did not play through in English"

# A refused option, started with no console, is said in a box of its own,
# and the program still ends with status 2.
"$wine" "$build/bin/quibbet.exe" --bogus >"$work/bogus.log" 2>&1 &
bogus=$!
box=$(find_window quibbet 20) || fail "no box for a refused option"
sleep 0.5
import -window "$box" "$work/shot.png"
keep refused-option
/usr/bin/python3 "$root/tests/e2e/ocr.py" "$work/shot.png" eng "quibbet: Unknown option 'bogus'." 50 0 0 40 ||
    fail "the box does not say why the option was refused"
xdotool windowactivate --sync "$box" key Return
rc=0
wait "$bogus" || rc=$?
((rc == 2)) || fail "a refused option ended with status $rc, not 2"
echo "ok: a refused option is said in a box under wine, status 2"
echo "ok: the Windows build passes its unit tests and plays through under wine"
