#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Builds the game as a web page against the Qt that build-qt makes (building
# that first if it is not cached), packs its .zip and shows that it comes out
# the same when linked and packed again, and plays the page through in
# Chromium, Firefox ESR and WebKitGTK side by side (tests/web/play.py); in
# Chromium makes a script on the script page and plays it from its link,
# plays the page by keys alone, read from its accessibility tree, taps
# the dot faster than the game ticks, and holds the game's download back to
# look at the window's picture and press its dot before the game is on.
#   packaging/web/test-web.sh
# The build goes to build-web/, the page to build-web/page/ and the download
# to build-web/ostra-quibbet-<version>-web.zip. Set E2E_SHOTS to keep
# screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${QUIBBET_WEB_BUILD:-$root/build-web}
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$root/packaging/web/build.sh"
# The second link below runs emscripten again, with what build.sh set up for it.
export EMSDK=$build/emsdk NODE_PATH=/usr/share/nodejs
unset EM_CACHE
# Debian's emcc starts ${EMSDK_PYTHON:-python3}: Debian's own, not a shim.
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}

# The download, and the same bytes when the game is linked and packed again.
zip=$(bash "$root/packaging/pack-twice.sh" "$build" quibbet.js quibbet.wasm) || fail "the web .zip is not reproducible"
echo "ok: $(basename "$zip") comes out the same when linked and packed again"
bash "$root/packaging/check-notices.sh" "$zip" "$(bash "$root/packaging/web/build-qt")"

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

# The page played in each engine, and in Chromium the script page, the play
# by keys alone and the taps faster than the tick, side by side, as many at
# once as the machine has pairs of cores (each browser keeps about two busy;
# crowded, they miss their own waits): each one's output is shown whole once
# it ends, under its name. QUIBBET_WEB_PLAYERS sets how many at once.
players=$(mktemp -d)
trap 'rm -rf "$unpacked" "$players"; kill $(jobs -p) 2>/dev/null || true' EXIT
at_once=${QUIBBET_WEB_PLAYERS:-$(( $(nproc) / 2 > 1 ? $(nproc) / 2 : 1 ))}
names=()
# Starts player $1, the command after it, once a place is free; its exit
# status is kept beside its log.
player() {
    local name=$1
    shift
    while (($(jobs -rp | wc -l) >= at_once)); do wait -n || true; done
    names+=("$name")
    ("$@" >"$players/$name.log" 2>&1; echo $? >"$players/$name.status") &
}
for engine in chromium firefox webkit; do
    # Each engine's screenshots apart, under the same names.
    if [ -n "${E2E_SHOTS:-}" ]; then mkdir -p "$E2E_SHOTS/$engine"; fi
    player "$engine" env E2E_SHOTS="${E2E_SHOTS:+$E2E_SHOTS/$engine}" \
        /usr/bin/python3 "$root/tests/web/play.py" --engine "$engine" "$build/page" "$root/resources"
done
player make /usr/bin/python3 "$root/tests/web/play-make.py" "$build/page"
player access /usr/bin/python3 "$root/tests/web/access.py" "$build/page" "$root/resources"
player burst node "$root/tests/web/burst.mjs" "$build/page"
player early /usr/bin/python3 "$root/tests/web/early.py" "$build/page" "$root/resources"
wait
failed=()
for i in "${!names[@]}"; do
    if [ "$(cat "$players/${names[$i]}.status")" != 0 ]; then
        # WebKitGTK now and then traps in the game's WebAssembly ("Out of
        # bounds memory access" from one of Qt's bound callbacks), seen in
        # about one run of four and in no other engine; not yet found. That
        # one fault is played again once, and said so; any other fails.
        if [ "${names[$i]}" = webkit ] && grep -q "Out of bounds memory access" "$players/webkit.log"; then
            sed "s/^/webkit (first try): /" "$players/webkit.log"
            echo "webkit: the known WebKitGTK trap above; playing WebKitGTK once more"
            /usr/bin/python3 "$root/tests/web/play.py" --engine webkit "$build/page" "$root/resources" >"$players/webkit.log" 2>&1 ||
                failed+=(webkit)
        else
            failed+=("${names[$i]}")
        fi
    fi
    sed "s/^/${names[$i]}: /" "$players/${names[$i]}.log"
done
[ ${#failed[@]} -eq 0 ] || fail "the page did not play through in: ${failed[*]}"
