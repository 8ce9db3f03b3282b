#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package twice from clean, in two different folders, with
# SOURCE_DATE_EPOCH set to the last commit's time, and checks that the two
# packages are the same to the byte. Given a build folder made from clean
# with the same SOURCE_DATE_EPOCH (CI's own, tests and all: rcc writes each
# resource's time into the game, the date's or else the file's), that build
# is the first of the two, packed again here, and only the second is built.
# usage: check-reproducible.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Packs the build in $1, built first if $2 says so.
package() {
    if [ "${2:-}" = build ]; then
        cmake -S "$root" -B "$1" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build "$1" -j2 >/dev/null
    fi
    rm -f "$1"/ostra-quibbet_*.deb
    (cd "$1" && cpack -G DEB >/dev/null)
    ls "$1"/ostra-quibbet_*.deb
}
if [ $# -gt 0 ]; then
    a=$(package "$(cd "$1" && pwd)")
else
    a=$(package "$work/first" build)
fi
b=$(package "$work/second-build" build)
if ! cmp -s "$a" "$b"; then
    echo "FAIL: the two packages differ${1:+ (was $1 built with SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH?)}" >&2
    diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") >&2 || true
    exit 1
fi
echo "ok: two clean builds give the same package, $(sha256sum "$a" | cut -c1-16)…"
