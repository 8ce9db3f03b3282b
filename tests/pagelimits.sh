#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# The web page holds a player's script to the loader's own limits: the
# numbers in link.js (under node) must be those of script/scriptlimits.h, and
# the page must count a line's characters as the loader does, one for each
# Unicode character, an emoji or a rare CJK character beyond the BMP too.
#   pagelimits.sh LINK_JS SCRIPTLIMITS_H
set -euo pipefail
link=$(realpath "$1") header=$2
. "$(dirname "$0")/need.sh"
need node

failed=0
limit() { sed -n "s/^constexpr [a-z0-9]* $1 = \([0-9]*\);.*/\1/p" "$header"; }
page() { node -e 'console.log(require(process.argv[1]).limits[process.argv[2]])' "$link" "$1"; }
for pair in entries:maxEntries characters:maxTextCharacters bytes:maxFileBytes; do
    ours=$(page "${pair%%:*}") theirs=$(limit "${pair#*:}")
    if [ -z "$theirs" ] || [ "$ours" != "$theirs" ]; then
        echo "FAIL: the page's ${pair%%:*} limit is '$ours', the loader's ${pair#*:} is '$theirs'"
        failed=1
    fi
done

# Text, then its count in Unicode characters.
while IFS=' ' read -r text count; do
    got=$(node -e 'console.log(require(process.argv[1]).characters(process.argv[2]))' "$link" "$text")
    if [ "$got" != "$count" ]; then
        echo "FAIL: the page counts '$text' as $got characters, the loader as $count"
        failed=1
    fi
done <<'ROWS'
abc 3
請不要點我。 6
😀😀 2
𠀀a 2
a😀b 3
ROWS
[ $failed = 0 ] && echo "ok: the page's limits and its count of characters are the loader's"
exit $failed
