#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Opens a download that links a cross-built Qt and checks its THIRD-PARTY.txt
# against that Qt: the LGPL-3.0's text, Qt's notice with the Debian source it
# was built from, and a notice for each library that Qt bundles exactly when
# that Qt built it, as its installed Qt6Bundled* libraries say.
#   tests/package/check-notices.sh ZIP QT_PREFIX
set -euo pipefail
zip=$1
qt=$2
fail() { echo "FAIL: $(basename "$zip"): $*" >&2; exit 1; }

notices=$(unzip -Z1 "$zip" | grep -E '(^|/)THIRD-PARTY\.txt$' | head -n 1) || fail "holds no THIRD-PARTY.txt"
text=$(unzip -p "$zip" "$notices")
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' <<<"$text" && grep -q 'Version 3, 29 June 2007' <<<"$text" ||
    fail "the LGPL-3.0's text is missing"
version=$(head -n 1 "$qt/.complete")
grep -qF "Debian's qt6-base source package, version" <<<"$text" && grep -qF "apt-get source qt6-base=$version" <<<"$text" ||
    fail "Qt's notice does not say where its source ($version) is"

# The name each bundled library's notice starts with.
declare -A heading=(
    [Freetype]="Freetype 2, version" [Harfbuzz]="HarfBuzz-NG, version" [Libjpeg]="LibJPEG-turbo, version"
    [Libpng]="LibPNG, version" [Pcre2]="PCRE2, version" [ZLIB]="Data Compression Library (zlib), version"
)
for lib in "${!heading[@]}"; do
    if compgen -G "$qt/lib/libQt6Bundled$lib.a" >/dev/null; then
        grep -q "^${heading[$lib]}" <<<"$text" || fail "Qt built its own $lib, whose notice is missing"
    else
        ! grep -q "^${heading[$lib]}" <<<"$text" || fail "carries a notice for $lib, which this Qt did not build"
    fi
done
built=$(cd "$qt/lib" && ls libQt6Bundled*.a 2>/dev/null | sed 's/^libQt6Bundled//; s/\.a$//' | sort | tr '\n' ' ')
for lib in $built; do
    [ -n "${heading[$lib]:-}" ] || fail "Qt built a bundled $lib that this check does not know"
done
echo "ok: $(basename "$zip") carries the LGPL-3.0, Qt's source and the notices of its bundled ${built:-libraries: none}"
