#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package twice from clean, in two different folders, with
# SOURCE_DATE_EPOCH set to the last commit's time, and checks that the two
# packages are the same to the byte.
# usage: check-reproducible.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tree in first second-build; do
    cmake -S "$root" -B "$work/$tree" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$work/$tree" -j2 >/dev/null
    (cd "$work/$tree" && cpack -G DEB >/dev/null)
done
a=$(ls "$work"/first/ostra-quibbet_*.deb)
b=$(ls "$work"/second-build/ostra-quibbet_*.deb)
if ! cmp -s "$a" "$b"; then
    echo "FAIL: the two packages differ" >&2
    diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") >&2 || true
    exit 1
fi
echo "ok: two clean builds give the same package, $(sha256sum "$a" | cut -c1-16)…"
