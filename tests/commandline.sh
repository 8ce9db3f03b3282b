#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The command line as a packager or a user over ssh meets it: --help and
# --version answer with no display at all; an unknown option or a stray
# argument is refused in one line, with no window; Qt's own options still work.
# A script of the player's own that cannot be played is refused the same way.
# usage: commandline.sh QUIBBET VERSION FIXTURES
set -euo pipefail
quibbet=$1
version=$2
fixtures=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

fail() {
    echo "FAIL: $*" >&2
    for f in out err; do [ -s "$work/$f" ] && { echo "--- std$f" >&2; cat "$work/$f" >&2; }; done
    exit 1
}

# Runs the game with no display of any kind and the rest of the arguments;
# sets rc, and leaves stdout and stderr in $work/out and $work/err.
bare() {
    rc=0
    env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "${extra[@]}" \
        timeout "${limit:-10}" "$quibbet" "$@" >"$work/out" 2>"$work/err" || rc=$?
}

extra=()
for args in "--version" "-v" "-platform offscreen --version"; do
    # shellcheck disable=SC2086 # split on purpose
    bare $args
    ((rc == 0)) || fail "'$args' exited with $rc"
    [ "$(cat "$work/out")" = "quibbet $version" ] || fail "'$args' printed something else"
    [ ! -s "$work/err" ] || fail "'$args' wrote to stderr"
done
echo "ok: --version answers 'quibbet $version' without a display"

bare --help
((rc == 0)) || fail "--help exited with $rc"
grep -q '^Usage: .*quibbet \[options\]' "$work/out" && grep -q -- '--version' "$work/out" ||
    fail "--help does not describe the options"
grep -q 'quibbet(6)' "$work/out" || fail "--help does not point to the manual"
tr -s ' \n' ' ' <"$work/out" | grep -q -- '--script <FILE> .* at most 1000 entries, 200 characters of text an entry, 1 MB of file\.' ||
    fail "--help does not give --script and its limits"
[ ! -s "$work/err" ] || fail "--help wrote to stderr"
echo "ok: --help answers without a display"

# --help-all adds the options Qt itself takes, the GUI's among them.
bare --help-all
((rc == 0)) || fail "--help-all exited with $rc"
grep -q -- '--version' "$work/out" && grep -q -E -- '^ +--platform <' "$work/out" &&
    grep -q -E -- '^ +--qwindowtitle <' "$work/out" ||
    fail "--help-all does not list Qt's options"
[ ! -s "$work/err" ] || fail "--help-all wrote to stderr"
echo "ok: --help-all lists Qt's options too, without a display"

# Refusals happen once Qt has taken its own options, so these get a platform.
extra=(QT_QPA_PLATFORM=offscreen)
while read -r arg message; do
    bare "$arg"
    ((rc == 2)) || fail "'$arg' exited with $rc, not 2 (124: it opened the game)"
    [ "$(cat "$work/err")" = "quibbet: $message" ] || fail "'$arg' was not refused in one line"
    [ ! -s "$work/out" ] || fail "'$arg' wrote to stdout"
done <<'CASES'
--bogus Unknown option 'bogus'.
-x Unknown option 'x'.
stray Unexpected argument 'stray'.
--version=3 Unexpected value after '--version'.
--help=x Unexpected value after '--help'.
CASES
echo "ok: unknown options and stray arguments are refused"

# Qt's own options are not refused: the game starts and keeps running.
limit=3 bare -style fusion -reverse -qwindowtitle "Ostra Quibbet"
((rc == 124)) || fail "with Qt's own options the game exited with $rc"
# A Qt option's value is its own, even when it looks like one of ours.
limit=3 bare -qwindowtitle --version
((rc == 124)) || fail "'-qwindowtitle --version' exited with $rc instead of starting the game"
echo "ok: Qt's own options start the game"

# A player's own script: the bad ones are refused before any window opens, each
# in one line that names the file and says why, and where when the parser
# knows; the hostile ones as fast as the rest. Each gets a second.
scripts="$work/scripts"
mkdir "$scripts"
bash "$fixtures/make-hostile.sh" "$scripts"
cp "$fixtures/dodging.xml" "$scripts"
cd "$scripts"
extra=(QT_QPA_PLATFORM=offscreen)
while read -r file message; do
    limit=1 bare --script "$file"
    ((rc == 2)) || fail "--script $file exited with $rc, not 2 (124: it opened the game, or took over a second)"
    [ "$(cat "$work/err")" = "quibbet: $file: $message" ] || fail "--script $file was not refused in its one line"
    [ ! -s "$work/out" ] || fail "--script $file wrote to stdout"
done < <(grep -v "^#" "$fixtures/refusals.txt")
echo "ok: scripts that cannot be played are refused in one line each, within a second"

# In the player's language, and with the option written as Qt's are.
extra=(QT_QPA_PLATFORM=offscreen LANG=zh_CN.UTF-8)
limit=1 bare -script no-entries.xml
# The refusal's own line, wherever it stands among what stderr carries; and
# no word from Qt of switching the characters to UTF-8 where zh_CN.UTF-8 is
# not a locale the machine has (Qt 6.8): the game has switched them already.
grep -Fqx "quibbet: no-entries.xml: 没有任何条目。" "$work/err" || fail "the refusal is not in Simplified Chinese"
! grep -q 'UTF-8 locale' "$work/err" || fail "Qt's word on the locale reached the player"
echo "ok: a refusal speaks the player's language"

# A script that plays starts the game and keeps it running.
extra=(QT_QPA_PLATFORM=offscreen)
limit=3 bare --script=dodging.xml
((rc == 124)) || fail "--script with a good script exited with $rc"
echo "ok: a good script starts the game"
