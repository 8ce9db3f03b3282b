#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The manual page renders without a single warning from man and groff, and
# holds the sections a reader looks for.
# usage: manpage.sh PAGE
set -euo pipefail
# shellcheck source=need.sh
. "$(dirname "$0")/need.sh"
need man groff
page=$1
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings"; echo "FAIL: the page renders with warnings"; exit 1; }
text=$(MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT "EXIT STATUS"; do
    grep -q "^$section\$" <<<"$text" || { echo "FAIL: no $section section"; exit 1; }
done
echo "ok: $(basename "$page") renders clean"
