#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Waiting for a click, the game sleeps, shown or minimised: a few wakeups a
# second at most (a 10 ms poll would make a hundred). Restored, it takes the
# next click at once.
# usage: idle.sh QUIBBET PROBE
set -euo pipefail
quibbet=$1
probe=$2

# shellcheck source=xsession.sh
. "$(dirname "$0")/xsession.sh"
start_x

"$quibbet" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
wid=$(find_window "Ostra Quibbet") || fail "no game window"
for _ in $(seq 100); do
    grab "$wid" && [[ $("$probe" shot "$work/shot.png") != *none ]] && break
    sleep 0.1
done

# Voluntary context switches of all the game's threads over $1 seconds, per second.
wakeups() {
    local before after
    before=$(cat /proc/"$game"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}')
    sleep "$1"
    after=$(cat /proc/"$game"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}')
    echo $(((after - before) / $1))
}

shown=$(wakeups 3)
((shown <= 5)) || fail "shown and untouched, the game still wakes $shown times a second"

xdotool windowminimize --sync "$wid"
sleep 0.5
minimised=$(wakeups 3)
((minimised <= 5)) || fail "minimised, the game still wakes $minimised times a second"
echo "ok: $shown wakeups a second shown, $minimised minimised"

xdotool windowactivate --sync "$wid"
sleep 0.3
grab "$wid"
before=$("$probe" shot "$work/shot.png")
read -r _ x y w h <<<"$before"
xdotool mousemove --window "$wid" $((x + w / 2)) $((y + h / 2)) click 1
for _ in $(seq 50); do
    sleep 0.05
    grab "$wid"
    [ "$("$probe" shot "$work/shot.png" | cut -d' ' -f1)" != "${before%% *}" ] && break
done
[ "$("$probe" shot "$work/shot.png" | cut -d' ' -f1)" != "${before%% *}" ] ||
    fail "restored, a click on the dot did not move the game on"
echo "ok: restored, the next click moves the game on"

wmctrl -c 'Ostra Quibbet'
check_exit "$game"
