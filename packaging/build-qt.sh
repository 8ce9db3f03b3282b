# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# What the cross builds of Qt share; sourced by packaging/<platform>/build-qt.
# Builds a static Qt Base from Debian's own qt6-base source package, of the
# same version as the host's Qt tools (moc, rcc, uic must be the very version
# built), and installs it into a cache folder. Does nothing when that folder
# already holds a finished build made with the same options. Prints the prefix
# on stdout, its only line there; everything else goes to stderr.
#
# The sourcing script sets:
#   qt_flavour      the prefix's suffix: qt-<version>-<flavour>
#   qt_prefix_env   the name of the variable that may name another prefix
#   qt_configure    an array of options for Qt's CMake configure
# and may define qt_patch, run in the unpacked source folder.
# Its first argument, if any, is the prefix.
set -euo pipefail

version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools)
upstream=${version%%+*}
upstream=${upstream#*:}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/ostra-quibbet
prefix=${1:-${!qt_prefix_env:-$cache/qt-$upstream-$qt_flavour}}
# The stamp holds what the build was made from: a change of options builds anew.
# Paths into this checkout are written relative to it, so that every clone,
# wherever it lies, finds the same Qt.
tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
recipe=$(printf '%s\n' "$version" "${qt_configure[@]//"$tree"/.}" "$(declare -f qt_patch || true)")
# Only a folder this script made carries the mark; it is the only kind it ever
# removes, so a mistyped prefix cannot cost anyone a folder.
mark=$prefix/.ostra-quibbet-qt

# One build of a prefix at a time: a second caller (CI's background build and
# a script that needs its Qt) waits for the first and then finds it done.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$recipe" ]; then
    echo "$prefix"
    exit 0
fi
if [ -e "$prefix" ] && [ ! -f "$mark" ] && [ -n "$(ls -A "$prefix" 2>/dev/null)" ]; then
    echo "build-qt: $prefix is not empty and was not made by this script; name an empty or new folder" >&2
    exit 1
fi
if [ -f "$mark" ]; then
    # A build of ours that stopped half-way, or one made from other options.
    rm -rf "$prefix"
fi
mkdir -p "$prefix"
touch "$mark"

work=$(mktemp -d "${TMPDIR:-/tmp}/quibbet-qt-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
    [ -f "$2" ] && tail -n 50 "$2" >&2
    echo "build-qt: $1 (Qt for $qt_flavour, into $prefix)" >&2
    exit 1
}

# apt with a sources list of its own: deb-src lines for the archives the system
# already takes its binary packages from, and lists kept in the scratch folder,
# so the system's apt configuration and state are left as they are.
mkdir -p "$work/apt/lists/partial" "$work/apt/parts"
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
    sort -u | sed 's/^/deb-src /' > "$work/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
          -o "Dir::Etc::SourceParts=$work/apt/parts"
          -o "Dir::State::Lists=$work/apt/lists"
          -o "APT::Sandbox::User=root")
{
    apt-get "${apt_opts[@]}" -q update &&
    (cd "$work" && apt-get "${apt_opts[@]}" -q source --download-only "qt6-base=$version") &&
    dpkg-source -x "$work"/qt6-base_*.dsc "$work/src"
} > "$work/source.log" 2>&1 || fail "fetching Debian's qt6-base $version source failed" "$work/source.log"

if declare -f qt_patch > /dev/null; then
    (cd "$work/src" && qt_patch) || fail "patching Qt's source failed" /dev/null
fi

echo "build-qt: building Qt $upstream for $qt_flavour into $prefix" >&2
cmake -G Ninja -S "$work/src" -B "$work/build" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    "${qt_configure[@]}" > "$work/configure.log" 2>&1 || fail "configuring Qt failed" "$work/configure.log"
# -k 0: a failed build names every file that does not compile, not just the
# first, so one long build is enough to see what a switch breaks.
cmake --build "$work/build" -- -k 0 > "$work/build.log" 2>&1 || {
    grep -E -A5 'FAILED:|error:' "$work/build.log" | head -n 200 >&2
    fail "building Qt failed" "$work/build.log"
}
cmake --install "$work/build" > "$work/install.log" 2>&1 || fail "installing Qt failed" "$work/install.log"

# What the downloads' licence notices are made from (packaging/third-party):
# every bundled component's attribution and licence files, Qt's own licence
# texts, the configuration's summary, the patch applied, and every source
# and header file the compiler read, from ninja's own record of dependencies.
# That last list is what tells a component this configuration built from one
# it left out.
notices=$prefix/share/quibbet-notices
mkdir -p "$notices"
{
    cp -r "$work/src/LICENSES" "$notices/" &&
    cp "$work/build/config.summary" "$notices/" &&
    { declare -f qt_patch || true; } > "$notices/patch.sh" &&
    ninja -C "$work/build" -t deps > "$work/deps.txt" &&
    python3 - "$work/src" "$work/build" "$notices" "$work/deps.txt" <<'PY'
import json, os, shutil, sys
src, build, out, deps = sys.argv[1:]
read = set()
for line in open(deps, encoding='utf-8', errors='replace'):
    if line.startswith('    '):
        path = os.path.normpath(os.path.join(build, line.strip()))
        if path.startswith(src + os.sep):
            read.add(os.path.relpath(path, src))
with open(os.path.join(out, 'read-files.txt'), 'w', encoding='utf-8') as f:
    f.writelines(p + '\n' for p in sorted(read))
for top, dirs, files in os.walk(os.path.join(src, 'src')):
    if 'qt_attribution.json' not in files:
        continue
    rel = os.path.relpath(top, src)
    os.makedirs(os.path.join(out, rel), exist_ok=True)
    shutil.copy(os.path.join(top, 'qt_attribution.json'), os.path.join(out, rel))
    text = open(os.path.join(top, 'qt_attribution.json'), encoding='utf-8').read()
    entries = json.loads(text, strict=False)
    for entry in entries if isinstance(entries, list) else [entries]:
        names = entry.get('LicenseFile') or entry.get('LicenseFiles') or []
        for name in [names] if isinstance(names, str) else names:
            target = os.path.normpath(os.path.join(out, rel, name))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy(os.path.join(top, name), target)
PY
} > "$work/notices.log" 2>&1 || fail "keeping the licence notices failed" "$work/notices.log"

printf '%s\n' "$recipe" > "$prefix/.complete"
echo "$prefix"
