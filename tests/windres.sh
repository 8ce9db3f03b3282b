#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Compiles the Windows resource script with MinGW's resource compiler, as a
# Windows build would, and checks that it carries IDI_ICON1 with its four images.
# usage: windres.sh RESOURCES_DIR
set -euo pipefail
resources=$1
# shellcheck source=need.sh
. "$(dirname "$0")/need.sh"
need x86_64-w64-mingw32-windres cpp
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

windres=x86_64-w64-mingw32-windres
# windres preprocesses with the MinGW gcc by default; the host's cpp does as well.
"$windres" --preprocessor=cpp -I "$resources" "$resources/quibbet.rc" -O coff -o "$work/quibbet.o"
"$windres" --preprocessor=cpp -I "$resources" "$resources/quibbet.rc" -O res -o "$work/quibbet.res"
"$windres" -J res -i "$work/quibbet.res" -O rc >"$work/back.rc"

grep -q '^"IDI_ICON1" 14 /\* RT_GROUP_ICON \*/' "$work/back.rc" || { echo "FAIL: no icon group IDI_ICON1"; exit 1; }
images=$(grep -c '^[0-9]* 3 /\* RT_ICON \*/' "$work/back.rc")
((images == 4)) || { echo "FAIL: the icon holds $images images, not 4"; exit 1; }
echo "ok: quibbet.rc compiles and names IDI_ICON1 with $images images"
