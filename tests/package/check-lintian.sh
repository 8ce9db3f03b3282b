#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Debian's checker on one package, at its strictest: errors and warnings fail,
# and so does a run that checked nothing (a missing or unreadable file, a
# package lintian skipped), which prints no tag at all. Lintian's JSON report
# names the files it checked, so that is what is read; its tags are printed
# one a line.
# usage: check-lintian.sh DEB
set -euo pipefail
deb=$1
out=$(mktemp)
trap 'rm -f "$out" "$out.err"' EXIT
fail() { echo "FAIL: lintian on $deb: $*" >&2; exit 1; }
rc=0
lintian --pedantic --tag-display-limit 0 --exp-output format=json "$deb" >"$out" 2>"$out.err" || rc=$?
# Lintian 2.116: 2 means tags at the level that fails (--fail-on), judged
# below from the report; 1 or anything else, it did not run to the end.
((rc == 0 || rc == 2)) || { cat "$out.err" >&2; fail "lintian stopped with status $rc"; }
! grep -q '^Skipping' "$out.err" || fail "lintian skipped it: $(grep -m1 '^Skipping' "$out.err")"
/usr/bin/python3 - "$out" "$deb" <<'PY' || fail "lintian reports errors or warnings, or checked no package"
import json, os, sys
report, deb = sys.argv[1], os.path.realpath(sys.argv[2])
try:
    groups = json.load(open(report)).get("groups", [])
except ValueError:
    sys.exit("lintian wrote no report")
files = [f for g in groups for f in g.get("input_files", []) if os.path.realpath(f.get("path", "")) == deb]
if not files:
    sys.exit("lintian names no package it checked")
bad = 0
for hint in files[0].get("hints", []):
    level = hint.get("visibility", "?")
    print("%s: %s %s" % (level[0].upper(), hint.get("tag"), hint.get("note", "")))
    bad += level in ("error", "warning")
sys.exit(1 if bad else 0)
PY
echo "ok: lintian checked $(basename "$deb") and reports no error and no warning"
