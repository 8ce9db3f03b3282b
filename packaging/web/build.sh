#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Builds the game as a web page into build-web/ against the Qt that build-qt
# makes, building that first if it is not cached. Extra arguments go to CMake's
# configure (bench/run adds -DQUIBBET_BENCH=ON for the floor's page).
#   packaging/web/build.sh [CMAKE_ARG...]
# QUIBBET_WEB_BUILD names another build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${QUIBBET_WEB_BUILD:-$root/build-web}
fail() { echo "FAIL: $*" >&2; exit 1; }

# build-qt prints the prefix alone on stdout and its diagnostics on stderr.
qt=$(bash "$root/packaging/web/build-qt") || fail "building Qt for the web failed (its log's tail is above)"

# Qt's CMake wants an emsdk layout to read emscripten's version from; this
# one points at Debian's emscripten.
mkdir -p "$build/emsdk/emscripten"
ln -sf /usr/bin/emcc "$build/emsdk/emscripten/emcc"
echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$build/emsdk/.emscripten"
export EMSDK=$build/emsdk
# emscripten's optimiser runs under node and needs Debian's acorn, which a
# node from elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
# Debian's emcc starts ${EMSDK_PYTHON:-python3}: Debian's own, not a shim.
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF "$@" >"$build/configure.log" 2>&1 ||
    { tail -n 40 "$build/configure.log" >&2; fail "configuring the web build failed"; }
cmake --build "$build" >"$build/build.log" 2>&1 || { tail -n 40 "$build/build.log" >&2; fail "the web build failed"; }
