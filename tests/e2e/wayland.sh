#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The game as a native Wayland client, under weston's headless back end: it
# starts, puts up its window with its title and desktop id, and keeps running.
# usage: wayland.sh QUIBBET
set -euo pipefail
quibbet=$1

# shellcheck source=xsession.sh
. "$(dirname "$0")/xsession.sh"
need weston
export XDG_RUNTIME_DIR=$work
weston --backend=headless-backend.so --socket=quibbet-test --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$work/quibbet-test" ] && break; sleep 0.1; done
[ -S "$work/quibbet-test" ] || fail "weston did not start"

# The protocol log shows what the client asked of the compositor.
WAYLAND_DISPLAY=quibbet-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$quibbet" >"$work/protocol.txt" 2>&1 &
game=$!
pids+=("$game")
sleep 4
kill -0 "$game" 2>/dev/null || fail "the game ended by itself"

# libwayland names objects "interface@id" up to 1.22 and "interface#id" from
# 1.23 on; a log in neither form says so rather than reading as a missing title.
grep -q -E 'xdg_toplevel[@#][0-9]+\.' "$work/protocol.txt" ||
    fail "the protocol log names no xdg_toplevel request in a form this test reads"
grep -q -E 'xdg_toplevel[@#][0-9]+\.set_title\("Ostra Quibbet"\)' "$work/protocol.txt" || fail "no window titled Ostra Quibbet"
grep -q -E 'xdg_toplevel[@#][0-9]+\.set_app_id\("org\.ostraquibbet\.OstraQuibbet"\)' "$work/protocol.txt" ||
    fail "the window does not name its desktop entry"
grep -q -E 'wl_surface[@#][0-9]+\.commit\(\)' "$work/protocol.txt" || fail "the window never drew"
if grep -v '^\[' "$work/protocol.txt" | grep -q .; then
    grep -v '^\[' "$work/protocol.txt" >&2
    fail "the game wrote messages under Wayland"
fi
echo "ok: runs under Wayland as org.ostraquibbet.OstraQuibbet"
