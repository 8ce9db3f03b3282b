#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The metainfo against AppStream's validator at its strictest. The game has
# no web site of its own, and none may be made up, so the one warning that
# AppStream 1.0 gives for that, url-homepage-missing, is accepted by name;
# any other error or warning fails, and so does a validator that did not run.
# usage: metainfo.sh METAINFO
set -euo pipefail
out=$(mktemp)
trap 'rm -f "$out"' EXIT
rc=0
appstreamcli validate --pedantic --no-net --no-color "$1" >"$out" 2>&1 || rc=$?
cat "$out"
grep -q -E '^(✔|✘|Validation)|[Vv]alidation' "$out" || { echo "FAIL: the validator said nothing of the file" >&2; exit 1; }
if ((rc != 0)); then
    others=$(grep -E '^[EW]: ' "$out" | grep -v -E '^W: [^ ]+ url-homepage-missing' || true)
    if [ -n "$others" ] || ! grep -q -E '^W: [^ ]+ url-homepage-missing' "$out"; then
        echo "FAIL: the validator exited with $rc" >&2
        exit 1
    fi
fi
echo "ok: the metainfo is valid${rc:+ (validator status $rc)}"
