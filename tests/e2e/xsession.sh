# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Shared by the end-to-end scripts: a work folder and the processes started,
# both cleaned up on exit; a private X display with a window manager; and
# screenshots of a window. Source it.

# shellcheck source=../need.sh
. "$(dirname "${BASH_SOURCE[0]}")/../need.sh"

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    local log
    echo "FAIL: $*" >&2
    for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}

# Starts Xvfb on a free display number and openbox on it; exports DISPLAY.
# Once in a cold CI run (two cores, load high) openbox could not open the
# display Xvfb had just named; a display that does not answer, or a manager
# that does not come up on it, is started again, three times in all.
start_x() {
    need Xvfb openbox xdotool wmctrl import xprop
    local attempt xvfb manager
    for attempt in 1 2 3; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
        xvfb=$!
        pids+=("$xvfb")
        for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
        [ -s "$work/display" ] || fail "Xvfb did not start"
        export DISPLAY=":$(head -n 1 "$work/display")"

        if xprop -root >/dev/null 2>&1; then
            openbox >"$work/openbox.log" 2>&1 &
            manager=$!
            pids+=("$manager")
            for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
            kill "$manager" 2>/dev/null || true
        fi
        echo "start_x: display $DISPLAY did not take a window manager (try $attempt of 3)" >&2
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    done
    fail "openbox did not start"
}

# The id of the visible window titled exactly "$1", waiting for it to appear.
# Asks again and again rather than with --sync: a search that meets a window
# being destroyed (wine makes and drops several) fails with BadWindow.
find_window() {
    local deadline=$((SECONDS + ${2:-20})) id
    while ((SECONDS < deadline)); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

# Takes a screenshot of window "$1" into "$work/shot.png".
grab() {
    import -window "$1" "$work/shot.png" 2>>"$work/import.log"
}

# Checks every image of window "$1"'s icon, whole, against the disc the game
# draws; needs $probe.
check_icon() {
    local sizes
    xprop -id "$1" -notype 32c _NET_WM_ICON >"$work/icon.txt" || fail "no _NET_WM_ICON"
    sizes=$("$probe" icon <"$work/icon.txt" 2>"$work/icon.log") || fail "the window's icon is not the clean disc"
    echo "ok: the window's icon is the clean disc at sizes $sizes"
}

# Waits for process "$1" to end and checks that it exited with 0.
check_exit() {
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$1" 2>/dev/null && fail "the game is still running after closing"
    local rc=0
    wait "$1" || rc=$?
    ((rc == 0)) || fail "the game exited with $rc"
}

# Keeps the last screenshot as "$1".png when E2E_SHOTS names a folder.
keep() {
    if [ -n "${E2E_SHOTS:-}" ]; then
        mkdir -p "$E2E_SHOTS"
        cp "$work/shot.png" "$E2E_SHOTS/$1.png"
    fi
}
