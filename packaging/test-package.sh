#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Builds the Debian package from a configured build folder, installs it with
# apt, starts the installed game on Xvfb, checks its window and icon, closes
# it, and removes the package again. Needs root (or sudo) for apt.
# usage: test-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# shellcheck source=../tests/e2e/xsession.sh
. "$root/tests/e2e/xsession.sh"
removed=no
remove_package() {
    [ "$removed" = yes ] || "${sudo[@]}" apt-get remove -y -q ostra-quibbet >/dev/null 2>&1 || true
    removed=yes
}
trap 'remove_package; cleanup' EXIT

(cd "$build" && cpack -G DEB >"$work/cpack.log") || fail "cpack failed"
deb=$(ls "$build"/ostra-quibbet_*.deb)
dpkg-deb --field "$deb" Package Version Depends Recommends
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" ||
    fail "apt could not install $deb"

id=org.ostraquibbet.OstraQuibbet
for file in /usr/bin/quibbet /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/icons/hicolor/48x48/apps/$id.png; do
    [ -e "$file" ] || fail "the package does not install $file"
done
desktop-file-validate /usr/share/applications/$id.desktop || fail "installed desktop entry is invalid"

start_x
/usr/bin/quibbet >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
wid=$(find_window "Ostra Quibbet") || fail "the installed game shows no window"
sleep 0.5
check_red_icon "$wid"
grab "$wid"
keep installed
wmctrl -c 'Ostra Quibbet'
check_exit "$game"

remove_package
[ ! -e /usr/bin/quibbet ] || fail "removing the package left /usr/bin/quibbet"
echo "ok: the package installs, plays, closes and removes cleanly"
