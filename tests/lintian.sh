#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The package's lintian check fails when lintian checked nothing: such runs
# print no tag, which once read as a clean package. A package with an error
# fails too, with the error's tag named: lintian's own status for that (2)
# once read as a lintian that never ran.
# usage: lintian.sh SOURCE_DIR
set -euo pipefail
check=$1/tests/package/check-lintian.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'not an archive' >"$work/corrupt.deb"
# A package lintian reads whole and finds at fault: no copyright file.
mkdir -p "$work/bare/DEBIAN" "$work/bare/usr/share/quibbet-bare"
echo bare >"$work/bare/usr/share/quibbet-bare/file"
cat >"$work/bare/DEBIAN/control" <<'CONTROL'
Package: quibbet-bare
Version: 1.0
Architecture: all
Maintainer: Nobody <nobody@example.org>
Description: a package at fault
 Made by the lintian check's test.
CONTROL
dpkg-deb --root-owner-group --build "$work/bare" "$work/bare.deb" >/dev/null
while read -r name deb expect; do
    rc=0
    bash "$check" "$work/$deb" >"$work/out" 2>&1 || rc=$?
    if ((rc == 0)); then
        echo "FAIL: a $name package passed the lintian check" >&2
        cat "$work/out" >&2
        exit 1
    fi
    if ! grep -q -- "$expect" "$work/out"; then
        echo "FAIL: the lintian check of a $name package does not say '$expect'" >&2
        cat "$work/out" >&2
        exit 1
    fi
    echo "ok: a $name package fails the lintian check: $(grep FAIL "$work/out")"
done <<'CASES'
missing missing.deb FAIL
corrupt corrupt.deb FAIL
faulty bare.deb E: no-copyright-file
CASES
