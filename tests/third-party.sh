#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# The downloads' notices, from a small stand-in for a cross-built Qt's record:
# a component goes in exactly when the compiler read one of its files, Qt
# Test's stay out, the web's says it goes under the GPL-3.0, and the check
# that CI runs on the real .zips passes such a download and fails one that
# lacks the notices or carries one too many.
# usage: third-party.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

qt=$work/qt
notices=$qt/share/quibbet-notices
component() { # DIR NAME LICENCE_ID FILES
    mkdir -p "$notices/$1"
    printf '{ "Name": "%s", "Version": "1.0", "LicenseId": "%s", "LicenseFile": "LICENSE",%s\n  "Copyright": "Copyright %s\nsecond line" }\n' \
        "$2" "$3" "${4:+ \"Files\": \"$4\",}" "$2" >"$notices/$1/qt_attribution.json"
    echo "the licence of $2" >"$notices/$1/LICENSE"
}
component src/3rdparty/zlib "Data Compression Library (zlib)" Zlib ""
component src/3rdparty/libjpeg "LibJPEG-turbo" IJG ""
component src/gui/painting "Anti-aliasing rasterizer" FTL "qgrayraster.c"
component src/testlib/3rdparty "Valgrind" BSD-4-Clause "valgrind_p.h"
mkdir -p "$notices/LICENSES" "$qt/lib"
echo 'GNU LESSER GENERAL PUBLIC LICENSE / Version 3, 29 June 2007' >"$notices/LICENSES/LGPL-3.0-only.txt"
echo 'GNU GENERAL PUBLIC LICENSE / Version 3, 29 June 2007' >"$notices/LICENSES/GPL-3.0-only.txt"
printf 'src/3rdparty/zlib/adler32.c\nsrc/gui/painting/qgrayraster.c\nsrc/testlib/3rdparty/valgrind_p.h\n' >"$notices/read-files.txt"
echo 'qt_patch () { true; }' >"$notices/patch.sh"
printf '6.4.2+dfsg-10\n-DFEATURE_jpeg=OFF\n' >"$qt/.complete"
touch "$qt/lib/libQt6BundledZLIB.a"
echo 'runtime terms' >"$work/runtime"

for platform in windows web; do
    out=$work/$platform.txt
    python3 "$src/packaging/third-party" "$out" "$qt" $platform 9.9 "Devs <devs@example>" "A runtime=$work/runtime" ||
        fail "the $platform notices were not written"
    for wanted in "^Data Compression Library (zlib), version 1.0" "the licence of Data Compression Library" \
        "^Anti-aliasing rasterizer" "The FreeType Project" "apt-get source qt6-base=6.4.2+dfsg-10" \
        "    -DFEATURE_jpeg=OFF" "qt_patch () { true; }" "runtime terms" "Version 3, 29 June 2007" "devs@example"; do
        grep -q -- "$wanted" "$out" || fail "the $platform notices lack: $wanted"
    done
    for unwanted in LibJPEG "Independent JPEG Group" Valgrind; do
        ! grep -q "$unwanted" "$out" || fail "the $platform notices speak of $unwanted, which is not linked"
    done
done
grep -q 'conveyed under the terms of the\s*$' "$work/web.txt" || fail "the web's notices do not say they go under the GPL-3.0"
! grep -q 'GPL-3.0 alone' "$work/windows.txt" || fail "the Windows notices speak of the web's GPL-only plugin"
echo "ok: each download's notices hold what its Qt compiled, and nothing it left out"

# The check on a built download: it passes these notices, and fails a .zip
# without them (every download before them) and one with a notice too many.
mkdir -p "$work/zip/game"
cp "$work/windows.txt" "$work/zip/game/THIRD-PARTY.txt"
(cd "$work/zip" && zip -qr ../good.zip game)
bash "$src/tests/package/check-notices.sh" "$work/good.zip" "$qt" >/dev/null || fail "the check refused good notices"
rm "$work/zip/game/THIRD-PARTY.txt" && echo game >"$work/zip/game/quibbet.exe"
(cd "$work/zip" && zip -qr ../bare.zip game)
! bash "$src/tests/package/check-notices.sh" "$work/bare.zip" "$qt" 2>/dev/null || fail "the check passed a .zip with no notices"
{ cat "$work/windows.txt"; echo "LibJPEG-turbo, version 2"; } >"$work/zip/game/THIRD-PARTY.txt"
(cd "$work/zip" && zip -qr ../extra.zip game)
! bash "$src/tests/package/check-notices.sh" "$work/extra.zip" "$qt" 2>/dev/null || fail "the check passed a notice for a library left out"
echo "ok: the check passes a download with its notices and fails one without, or with one too many"
