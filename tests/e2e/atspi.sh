#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The game through the real accessibility stack, as a screen reader meets
# it: a D-Bus session and AT-SPI registry of its own, Qt's bridge on. Step by
# step through the opening of the script (centred dots, the pinpoint, the
# first dodges), the window holds the line on screen as a label and the dot
# as a button named by it, whose extents are where the dot is drawn, and
# tells readers the script's language (E2E_LOCALE); each click on the dot
# brings the next line, announced by the label itself.
# With E2E_PLAY=press or E2E_PLAY=keys it plays the whole script without a
# pointer instead, by the dot's press action or by keys, through to the box
# (atspi.py play); E2E_ORCA=1 has Orca read along, and every line must be
# what Orca says.
# usage: atspi.sh QUIBBET PROBE SCRIPT_XML
set -euo pipefail
quibbet=$1
probe=$2
script=$3

# shellcheck source=xsession.sh
. "$(dirname "$0")/xsession.sh"
launcher=/usr/libexec/at-spi-bus-launcher
need dbus-launch xwininfo /usr/bin/python3 "$launcher"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || need python3-pyatspi
start_x

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
"$launcher" --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

if [ -n "${E2E_ORCA:-}" ]; then
    # Orca reads along, in English, saying into a file what it would speak.
    need orca
    export E2E_SPOKEN=$work/spoken.txt
    : >"$E2E_SPOKEN"
    env LANGUAGE=en LC_ALL=C.UTF-8 HOME="$work" /usr/bin/python3 "$(dirname "$0")/reader.py" "$E2E_SPOKEN" \
        --disable braille --user-prefs "$work/orca" >"$work/orca.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do grep -q "Screen reader on" "$E2E_SPOKEN" && break; sleep 0.1; done
    grep -q "Screen reader on" "$E2E_SPOKEN" || fail "Orca did not start"
fi

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$quibbet" >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")
wid=$(find_window "Ostra Quibbet") || fail "no game window"
# Where the window's inside is on screen (xdotool's figure is off by the frame).
if [ -n "${E2E_PLAY:-}" ]; then
    /usr/bin/python3 "$(dirname "$0")/atspi.py" "$script" play "$E2E_PLAY" 2>"$work/atspi-client.log" ||
        fail "the play by $E2E_PLAY went wrong"
    check_exit "$game"
    echo "ok: the game ended with exit status 0"
    exit 0
fi
read -r wx wy < <(xwininfo -id "$wid" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {print x, $NF}')

shot=""
for step in $(seq 0 16); do
    # Where the dot is drawn, on screen.
    for _ in $(seq 50); do
        grab "$wid" && shot=$("$probe" shot "$work/shot.png") && [[ $shot != *none ]] && break
        sleep 0.1
    done
    read -r _ x y w h <<<"$shot"
    cx=$((wx + x + w / 2)) cy=$((wy + y + h / 2))
    told=$(/usr/bin/python3 "$(dirname "$0")/atspi.py" "$script" "$step" "$cx" "$cy" 2>"$work/atspi-client.log") ||
        fail "step $step: the screen reader's view is wrong"
    read -r ax ay aw ah <<<"$told"
    # The extents are the dot's box; its smooth rim may lie a pixel outside
    # what the probe counts as red.
    for d in $((ax - wx - x)) $((ay - wy - y)) $((aw - w)) $((ah - h)); do
        ((d >= -2 && d <= 2)) || fail "step $step: the dot is drawn at $((wx + x)),$((wy + y)) ${w}x$h, told at $told"
    done
    # Until the next frame is on screen, the next grab would see the old dot.
    for _ in $(seq 50); do
        grab "$wid" && [ "$("$probe" shot "$work/shot.png")" != "$shot" ] && break
        sleep 0.05
    done
done
echo "ok: 17 steps: the label reads each line, the dot's extents follow it, every change announced"

wmctrl -c 'Ostra Quibbet'
check_exit "$game"
