#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package from a configured build folder (tests included)
# and checks it as a packager and a player would, without touching the
# system's installed packages: Debian's lintian passes it without an error or
# a warning; unpacked into a scratch root it holds what it should, its
# dependencies resolve, and the game from there starts on Xvfb with its title
# and icon and exits cleanly.
# usage: test-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
probe=$build/bin/probe

# shellcheck source=../e2e/xsession.sh
. "$root/tests/e2e/xsession.sh"
need cpack dpkg-deb lintian file desktop-file-validate apt-get

rm -f "$build"/ostra-quibbet_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log") || fail "cpack failed"
deb=$(ls "$build"/ostra-quibbet_*.deb)
dpkg-deb --field "$deb" Package Version Section Depends Recommends

bash "$root/tests/package/check-lintian.sh" "$deb" || fail "the package does not pass lintian"

# What it holds, unpacked where it harms nothing.
dpkg-deb -x "$deb" "$work/root"
id=org.ostraquibbet.OstraQuibbet
for file in usr/games/quibbet usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/icons/hicolor/48x48/apps/$id.png \
    usr/share/man/man6/quibbet.6.gz usr/share/doc/ostra-quibbet/copyright usr/share/doc/ostra-quibbet/changelog.gz; do
    [ -e "$work/root/$file" ] || fail "the package does not hold /$file"
done
file "$work/root/usr/games/quibbet" | grep -q ', stripped' || fail "the packaged game is not stripped"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "the packaged desktop entry is invalid"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$work/root/usr/share/applications/$id.desktop")
[ -x "$work/root/usr/games/$exec_name" ] || fail "the desktop entry starts '$exec_name', which the package lacks"

# Its dependencies resolve here, asked of apt without installing anything.
apt-get install --simulate -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt cannot resolve the package's dependencies"

start_x
"$work/root/usr/games/quibbet" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
wid=$(find_window "Ostra Quibbet") || fail "the packaged game shows no window"
sleep 0.5
check_icon "$wid"
grab "$wid"
keep packaged
wmctrl -c 'Ostra Quibbet'
check_exit "$game"
echo "ok: the package passes lintian, holds what it should, and its game plays and closes cleanly"
