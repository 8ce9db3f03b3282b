#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The cross builds' Qt script, run with stand-ins for apt, dpkg and cmake: it
# removes only a folder it made, says on stderr why a build failed, and keeps
# stdout for the prefix alone.
# usage: build-qt.sh SOURCE_DIR
set -euo pipefail
build_qt=$1/packaging/windows/build-qt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    for f in out err; do [ -s "$work/$f" ] && { echo "--- std$f" >&2; cat "$work/$f" >&2; }; done
    exit 1
}

# Stand-ins: the source fetch makes an empty tree; cmake records its calls and
# fails its build step when FAKE_BUILD_FAILS is set.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
echo 6.4.2+dfsg-10
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
case " $* " in *" source "*) touch qt6-base_6.4.2.dsc ;; esac
STUB
cat >"$work/bin/dpkg-source" <<'STUB'
#!/bin/sh
mkdir -p "$3/src/plugins/platforms/windows" "$3/LICENSES" "$3/src/3rdparty/zlib" "$3/src/3rdparty/pcre2"
echo '#if QT_CONFIG(dynamicgl)' >"$3/src/plugins/platforms/windows/qwindowswindow.cpp"
echo 'LGPL text' >"$3/LICENSES/LGPL-3.0-only.txt"
for lib in zlib pcre2; do
    printf '{ "Id": "%s", "LicenseFile": "LICENSE",\n  "Copyright": "two\nlines" }\n' "$lib" >"$3/src/3rdparty/$lib/qt_attribution.json"
    echo "$lib licence" >"$3/src/3rdparty/$lib/LICENSE"
done
STUB
# ninja's record of what the compiler read: one zlib file, an outside header.
cat >"$work/bin/ninja" <<'STUB'
#!/bin/sh
printf 'zlib.o: #deps 2, deps mtime 1 (VALID)\n    ../src/src/3rdparty/zlib/adler32.c\n    /usr/include/stdio.h\n\n'
STUB
cat >"$work/bin/cmake" <<'STUB'
#!/bin/sh
echo "$1" >>"$FAKE_CALLS"
if [ "$1" = --build ] && [ -n "${FAKE_BUILD_FAILS:-}" ]; then echo "error: the compiler broke"; exit 1; fi
[ "$1" = --build ] && mkdir -p "$2" && echo summary >"$2/config.summary"
if [ "$1" = --install ]; then
    prefix=$(sed -n 's/^-DCMAKE_INSTALL_PREFIX=//p' "$FAKE_CALLS.prefix")
    mkdir -p "$prefix/lib" && touch "$prefix/lib/libQt6Core.a"
fi
case "$*" in *-DCMAKE_INSTALL_PREFIX=*) printf '%s\n' "$@" | grep '^-DCMAKE_INSTALL_PREFIX=' >"$FAKE_CALLS.prefix" ;; esac
exit 0
STUB
chmod +x "$work"/bin/*
export PATH="$work/bin:$PATH" FAKE_CALLS="$work/calls" XDG_CACHE_HOME="$work/cache"
unset QUIBBET_WINDOWS_QT

run() {
    rc=0
    : >"$work/calls"
    bash "$build_qt" "$@" >"$work/out" 2>"$work/err" || rc=$?
}

# A folder of someone else's, named by mistake, is refused and left whole.
mine="$work/my qt"
mkdir "$mine" && echo keep >"$mine/notes.txt"
run "$mine"
((rc == 1)) || fail "a foreign folder gave rc $rc"
[ -f "$mine/notes.txt" ] || fail "a foreign folder was removed"
grep -q 'not made by this script' "$work/err" || fail "the refusal does not say why"
[ ! -s "$work/calls" ] || fail "Qt was configured into a foreign folder"
echo "ok: a non-empty folder it did not make is refused and kept"

# A failed build says so on stderr, names the step and shows the log's tail;
# stdout stays empty, so a caller's \$(...) gets no prefix.
prefix="$work/qt"
FAKE_BUILD_FAILS=1 run "$prefix"
((rc != 0)) || fail "a failed build exited 0"
grep -q 'the compiler broke' "$work/err" && grep -q 'building Qt failed' "$work/err" ||
    fail "a failed build does not say what failed"
[ ! -s "$work/out" ] || fail "a failed build printed on stdout"
echo "ok: a failed build is reported on stderr"

# Its own half-made folder is taken up again; then the finished one is reused.
echo stale >"$prefix/stale"
run "$prefix"
((rc == 0)) || fail "rebuilding its own folder gave rc $rc"
[ ! -e "$prefix/stale" ] || fail "its own half-made folder was not cleared"
[ "$(cat "$work/out")" = "$prefix" ] || fail "stdout is not the prefix alone"
notices=$prefix/share/quibbet-notices
[ "$(cat "$notices/read-files.txt")" = src/3rdparty/zlib/adler32.c ] ||
    fail "the list of files the compiler read is not kept, relative to the source"
for f in LICENSES/LGPL-3.0-only.txt config.summary src/3rdparty/zlib/LICENSE src/3rdparty/pcre2/qt_attribution.json; do
    [ -s "$notices/$f" ] || fail "the notices lack $f"
done
echo "ok: a finished build keeps what the licence notices are made from"
run "$prefix"
((rc == 0)) && [ ! -s "$work/calls" ] && [ "$(cat "$work/out")" = "$prefix" ] ||
    fail "a finished build was not reused"
echo "ok: its own folders are rebuilt, a finished one is reused"

# A clone in another folder (CI's) reuses that build too.
mkdir -p "$work/elsewhere/packaging/windows"
cp "$1/packaging/build-qt.sh" "$1/packaging/qt-lean.sh" "$work/elsewhere/packaging/"
cp "$1/packaging/windows/build-qt" "$1/packaging/windows/mingw-w64.cmake" "$work/elsewhere/packaging/windows/"
build_qt=$work/elsewhere/packaging/windows/build-qt run "$prefix"
((rc == 0)) && [ ! -s "$work/calls" ] || fail "a clone in another folder built Qt again"
echo "ok: a clone in another folder reuses the finished build"

# An empty folder of anyone's may be used, and is the default's kind.
run
((rc == 0)) && [ "$(cat "$work/out")" = "$work/cache/ostra-quibbet/qt-6.4.2-mingw64" ] ||
    fail "the default prefix was not used"
echo "ok: the default prefix lies in the cache"
