#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# At twice the scale the window doubles in device pixels and the dot stays a
# smooth round disc: drawn at the new size, not a blown-up bitmap.
# usage: hidpi.sh QUIBBET PROBE
set -euo pipefail
quibbet=$1
probe=$2

# shellcheck source=xsession.sh
. "$(dirname "$0")/xsession.sh"
start_x 1920x1200x24

QT_SCALE_FACTOR=2 "$quibbet" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
wid=$(find_window "Ostra Quibbet") || fail "no game window"
geometry=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {print $2}')
[ "$geometry" = 1280x960 ] || fail "at scale 2 the window is $geometry"

for _ in $(seq 100); do
    grab "$wid" && [[ $("$probe" shot "$work/shot.png") != *none ]] && break
    sleep 0.1
done
keep hidpi
read -r _ x y w h <<<"$("$probe" shot "$work/shot.png")"
((w >= 99 && w <= 104 && h >= 99 && h <= 104)) || fail "the dot is ${w}x${h} device pixels"
cx=$((x + w / 2)) cy=$((y + h / 2))
((cx >= 636 && cx <= 644 && cy >= 476 && cy <= 484)) || fail "the dot is centred at $cx,$cy"

# Round: the red area is that of a circle of this width. Smooth: the rim
# blends red into the white around it, and nothing else is drawn.
read -r red blends foreign off_rim area < <("$probe" disc "$work/shot.png" "$x" "$y" "$w" "$h")
expected=$((w * h * 785 / 1000)) # pi / 4 of the box
((area * 100 >= expected * 97 && area * 100 <= expected * 103)) ||
    fail "the dot covers $area pixels, a disc of its size about $expected"
((foreign == 0)) || fail "$foreign pixels in the dot are not red on white"
((blends > 0)) || fail "the dot's rim is a staircase: no blended pixels"
((off_rim == 0)) || fail "$off_rim blended pixels away from the rim"
echo "ok: at scale 2 the window is $geometry and the dot a smooth ${w}x${h} disc ($red red, $blends on the rim)"

wmctrl -c 'Ostra Quibbet'
check_exit "$game"
