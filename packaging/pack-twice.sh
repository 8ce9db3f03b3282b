#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Packs a cross build's download with cpack, dated at the last commit, then
# links the game again, packs again and compares the two to the byte. Prints
# the download's path.
#   packaging/pack-twice.sh BUILD_DIR PROGRAM_FILE...
# PROGRAM_FILEs are the linked game's files in BUILD_DIR/bin, removed so that
# the second build links anew.
set -euo pipefail
build=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
pack() {
    rm -rf "$build/_CPack_Packages" "$build"/*.zip
    (cd "$build" && cpack -G ZIP >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; return 1; }
    ls "$build"/*.zip
}
first=$(pack)
mv "$first" "$build/first-pack"
for file in "$@"; do rm -f "$build/bin/$file"; done
cmake --build "$build" >"$build/relink.log" 2>&1 || { tail -n 40 "$build/relink.log" >&2; exit 1; }
second=$(pack)
cmp "$build/first-pack" "$second" >&2 || { echo "pack-twice: $(basename "$second") differs between two builds" >&2; exit 1; }
rm "$build/first-pack"
echo "$second"
