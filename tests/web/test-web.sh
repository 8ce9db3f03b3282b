#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Builds the game as a web page against the Qt that build-qt makes (building
# that first if it is not cached), packs its .zip and shows that it comes out
# the same when linked and packed again, and plays the page through in
# Chromium, Firefox ESR and WebKitGTK (tests/web/play.py); in Chromium makes a
# script on the script page and plays it from its link, plays the page by
# keys alone, read from its accessibility tree, and taps the dot faster than
# the game ticks. The players are the web build's CTest tests, label web.
#   tests/web/test-web.sh
# The build goes to build-web/, the page to build-web/page/ and the download
# to build-web/ostra-quibbet-<version>-web.zip. Set E2E_SHOTS to keep
# screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${QUIBBET_WEB_BUILD:-$root/build-web}
fail() { echo "FAIL: $*" >&2; exit 1; }

# With its tests: the page's players.
bash "$root/packaging/web/build.sh" -DBUILD_TESTING=ON
# The second link below runs emscripten again, with what build.sh set up for it.
export EMSDK=$build/emsdk NODE_PATH=/usr/share/nodejs
unset EM_CACHE
# Debian's emcc starts ${EMSDK_PYTHON:-python3}: Debian's own, not a shim.
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}

# The download, and the same bytes when the game is linked and packed again.
zip=$(bash "$root/packaging/pack-twice.sh" "$build" quibbet.js quibbet.wasm) || fail "the web .zip is not reproducible"
echo "ok: $(basename "$zip") comes out the same when linked and packed again"
bash "$root/tests/package/check-notices.sh" "$zip" "$(bash "$root/packaging/web/build-qt")"

# A host that serves a .br instead of its file must send the same bytes: a
# stale copy would be an older game. Every file but the PNGs has one.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
while read -r file; do
    [ -f "$file.br" ] || fail "the .zip's ${file#"$unpacked"/} has no Brotli copy"
    brotli -d -c "$file.br" | cmp -s - "$file" || fail "the .zip's ${file#"$unpacked"/}.br is not its file"
done < <(find "$unpacked" -type f ! -name '*.br' ! -name '*.png')
while read -r copy; do
    [ -f "${copy%.br}" ] || fail "the .zip's ${copy#"$unpacked"/} is a copy of nothing"
done < <(find "$unpacked" -type f -name '*.br')
echo "ok: every Brotli copy in $(basename "$zip") is its file's bytes"

# The page's players, registered in the web build (tests/web/CMakeLists.txt):
# each engine plays the page, and in Chromium the script page, the play by
# keys alone and the taps faster than the tick. A failing one's whole output
# is shown under its name.
if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS"; fi
ctest --test-dir "$build" -L web -j "$(nproc)" --no-tests=error --output-on-failure ||
    fail "the page did not play through in every engine (the failing players' output is above)"
