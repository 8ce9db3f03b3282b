#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Debian's checker on one package, at its strictest: errors and warnings fail,
# and so does a run that checked nothing (a missing or unreadable file, a
# package lintian skipped), which prints no tag at all. The pedantic and
# informational tags that remain are printed.
# usage: check-lintian.sh DEB
set -euo pipefail
deb=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
rc=0
lintian --pedantic --info --verbose --tag-display-limit 0 "$deb" >"$out" 2>&1 || rc=$?
grep -v -E '^N: (Using|Setting|Processing|Starting|Finished|Running|Lintian|----)|^running with root' "$out" || true
fail() { echo "FAIL: lintian on $deb: $*" >&2; exit 1; }
# 1 means tags at the level that fails, judged below; 2 and up, it did not run.
((rc < 2)) || fail "lintian stopped with status $rc"
! grep -q '^Skipping' "$out" || fail "lintian skipped it: $(grep -m1 '^Skipping' "$out")"
grep -q '^N: Processing binary package' "$out" || fail "lintian checked no package"
! grep -q -E '^[EW]: ' "$out" || fail "lintian reports errors or warnings"
echo "ok: lintian checked $(basename "$deb") and reports no error and no warning"
