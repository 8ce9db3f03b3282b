#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Plays the built game on a real X server with real input, as a player would:
# finds the dot on screenshots, clicks it with xdotool, closes the window
# through the window manager, and answers the verdict.
#
# usage: play.sh QUIBBET PROBE SCRIPT_XML [GAME_ARGUMENT...]
# The game arguments go to QUIBBET: "--script SCRIPT_XML" plays a player's own.
# Set E2E_SHOTS to a folder to keep a screenshot of every step and of the verdict,
# and E2E_LAUNCHER to a program that starts QUIBBET (wine, for the Windows build).
# E2E_ONCE=1 plays only once, through to the wrap; E2E_BOX_TEXT and
# E2E_OCR_LANGUAGE (tesseract's name) read the box's text back, and
# E2E_LINES_LANGUAGE reads every line under the dot back against the script.
set -euo pipefail

quibbet=$1
probe=$2
script=$3
shift 3
game_arguments=("$@")

# shellcheck source=xsession.sh
. "$(dirname "$0")/xsession.sh"
start_x

# One line per entry, "dottype texthash", in script order.
mapfile -t entries < <("$probe" script "$script")
n=${#entries[@]}
((n >= 3)) || fail "the script needs at least three entries, has $n"
kind() { echo "${entries[$1]%% *}"; }
if [ -n "${E2E_LINES_LANGUAGE:-}" ]; then
    mapfile -t texts < <("$probe" texts "$script")
fi

# Reads the line under the dot on the last screenshot against entry "$1"'s
# text: the window below the centred dot, less a strip at the bottom.
check_line() {
    [ -n "${E2E_LINES_LANGUAGE:-}" ] || return 0
    /usr/bin/python3 "$(dirname "$0")/ocr.py" "$work/shot.png" "$E2E_LINES_LANGUAGE" "${texts[$1]}" 0 280 0 100 ||
        fail "entry $1: the line on screen is not the script's"
}

wid=""
shot() {
    grab "$wid" && "$probe" shot "$work/shot.png"
}

# Waits until the window shows something other than "$1" and has settled.
shot_after() {
    local now next
    for _ in $(seq 100); do
        now=$(shot)
        if [ "${now%% *}" != "${1%% *}" ]; then
            sleep 0.05
            next=$(shot)
            [ "$next" = "$now" ] && { echo "$now"; return 0; }
        fi
        sleep 0.03
    done
    return 1
}

# Checks the dot on shot "$1" against script entry "$2".
check_dot() {
    local box x y w h
    read -r _ box <<<"$1"
    [ "$box" != none ] || fail "entry $2: no dot on screen"
    read -r _ x y w h <<<"$1"
    case $(kind "$2") in
    1)
        ((w <= 8 && h <= 8)) || fail "entry $2: a pinpoint is ${w}x${h}"
        # Smooth, yet still a red point: a core of pure red, only red on white.
        local red foreign
        read -r red _ foreign _ < <("$probe" disc "$work/shot.png" "$x" "$y" "$w" "$h")
        ((red >= 4 && foreign == 0)) || fail "entry $2: the pinpoint has $red pure red pixels, $foreign foreign"
        ;;
    *)
        ((w >= 49 && w <= 53 && h >= 49 && h <= 53)) || fail "entry $2: the dot is ${w}x${h}"
        ;;
    esac
    if [ "$(kind "$2")" != 2 ]; then
        # Centred kinds sit at the centre of the 640 x 480 window.
        local cx=$((x + w / 2)) cy=$((y + h / 2))
        ((cx >= 318 && cx <= 322 && cy >= 238 && cy <= 242)) ||
            fail "entry $2: the dot is centred at $cx,$cy"
    fi
}

# Starts the game, makes "$1" clicks on the dot, closes the window and checks
# the verdict: "$2" is "box" or "none". Dodging dots' places go to file "$3".
play() {
    local clicks=$1 verdict=$2 places=$3
    : >"$places"
    # shellcheck disable=SC2086 # the launcher may be a command with arguments
    ${E2E_LAUNCHER:-} "$quibbet" "${game_arguments[@]}" >"$work/game.log" 2>&1 &
    local game=$!
    pids+=("$game")

    wid=$(find_window "Ostra Quibbet") || fail "no game window"
    local geometry
    geometry=$(xdotool getwindowgeometry "$wid" | awk '/Geometry/ {print $2}')
    [ "$geometry" = 640x480 ] || fail "the window is $geometry"
    check_icon "$wid"

    local s=""
    for _ in $(seq 100); do
        s=$(shot 2>/dev/null) && [[ $s != *none ]] && break
        sleep 0.1
    done
    check_dot "$s" 0
    check_line 0
    keep "run-$clicks-step-0"
    local first=${s%% *}

    # A click on empty space changes nothing.
    xdotool mousemove --window "$wid" 20 20 click 1
    sleep 0.3
    [ "$(shot)" = "$s" ] || fail "a click beside the dot changed the window"

    local k x y w h entry previous
    for ((k = 1; k <= clicks; k++)); do
        read -r _ x y w h <<<"$s"
        xdotool mousemove --window "$wid" $((x + w / 2)) $((y + h / 2)) click 1
        entry=$((k % (n - 1)))
        previous=$(((k - 1) % (n - 1)))
        if [ "${entries[$entry]}" = "${entries[$previous]}" ] && [ "$(kind "$entry")" != 2 ]; then
            # Same dot, same words: nothing to see change.
            sleep 0.2
            s=$(shot)
        else
            s=$(shot_after "$s") || fail "click $k on the dot did not move the game on"
        fi
        check_dot "$s" "$entry"
        check_line "$entry"
        if [ "$(kind "$entry")" = 2 ]; then
            read -r _ x y w h <<<"$s"
            echo "$k $x $y" >>"$places"
        fi
        keep "run-$clicks-step-$k"
        # A dodging first entry comes back somewhere else; any other looks the same.
        if ((entry == 0)) && [ "$(kind 0)" != 2 ] && [ "${s%% *}" != "$first" ]; then
            fail "after click $k the first entry should show again"
        fi
    done

    wmctrl -c 'Ostra Quibbet'
    if [ "$verdict" = box ]; then
        local box
        box=$(find_window "I win!" 10) || fail "no 'I win!' box after $clicks clicks"
        if [ -n "${E2E_BOX_TEXT:-}" ]; then
            sleep 0.5
            import -window "$box" "$work/box.png"
            # The text only: not the icon on its left nor the button under it.
            /usr/bin/python3 "$(dirname "$0")/ocr.py" "$work/box.png" "$E2E_OCR_LANGUAGE" "$E2E_BOX_TEXT" 60 0 0 45 ||
                fail "the box does not say '$E2E_BOX_TEXT'"
        fi
        if [ -n "${E2E_SHOTS:-}" ]; then
            sleep 0.3
            import -window root "$E2E_SHOTS/verdict.png"
        fi
        xdotool windowactivate --sync "$box" key Return
    else
        sleep 0.5
        if xdotool search --onlyvisible --name '^I win!$' >/dev/null; then
            fail "an 'I win!' box after only $clicks clicks"
        fi
    fi

    check_exit "$game"
    echo "ok: $clicks clicks, verdict $verdict"
}

if [ -n "${E2E_ONCE:-}" ]; then
    play $((n - 1)) box "$work/places-1"
    exit 0
fi
# Just before the wrap the game has not won yet; one click later it has.
play $((n - 2)) none "$work/places-1"
play $((n - 1)) box "$work/places-2"

# The dodging dot jumps to the same places on every run.
head -n "$(wc -l <"$work/places-1")" "$work/places-2" | diff "$work/places-1" - ||
    fail "the dodging dots moved between runs"
echo "ok: dodging places the same in both runs ($(wc -l <"$work/places-1") dodges)"
