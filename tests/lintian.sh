#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The package's lintian check fails when lintian checked nothing: such runs
# print no tag, which once read as a clean package.
# usage: lintian.sh SOURCE_DIR
set -euo pipefail
check=$1/packaging/check-lintian.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo 'not an archive' >"$work/corrupt.deb"
while read -r name deb; do
    rc=0
    bash "$check" "$work/$deb" >"$work/out" 2>&1 || rc=$?
    if ((rc == 0)); then
        echo "FAIL: a $name package passed the lintian check" >&2
        cat "$work/out" >&2
        exit 1
    fi
    echo "ok: a $name package fails the lintian check: $(grep FAIL "$work/out")"
done <<'CASES'
missing missing.deb
corrupt corrupt.deb
CASES
