#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Where Qt cannot read an icon format (its image plugin missing), the icon
# check must fail, not compare two unreadable files as equal. A qt.conf beside
# a copy of icongen points Qt at a plugin folder with no image plugins, only
# the platform that the card is drawn on.
# usage: icongen-unreadable.sh ICONGEN SOURCE_DIR PLATFORM_PLUGIN
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/icongen"
mkdir -p "$work/plugins/platforms"
cp "$3" "$work/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$work/plugins" >"$work/qt.conf"
if "$work/icongen" check "$2" 2>"$work/err"; then
    echo "FAIL: the check passed without the plugins to read the icons"
    exit 1
fi
grep -q 'cannot read the pictures of resources/quibbet.ico' "$work/err" ||
    { cat "$work/err"; echo "FAIL: no word of the unreadable .ico"; exit 1; }
echo "ok: without image plugins the icon check fails and says why"
