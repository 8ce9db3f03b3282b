#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Runs the README's test command in a fresh Debian 13 ("trixie") chroot, as a
# new user on a current distribution would: debootstrap from the mirror this
# system already takes its packages from, a clone of this checkout inside,
# then install-deps, the build and every test. Needs root.
#   packaging/debian-13/test-chroot.sh [unit]
# With "unit", only the unit tests run after the build. The chroot goes to a
# scratch folder and is removed afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
labels=()
[ "${1:-}" = unit ] && labels=(-L unit)
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v debootstrap >/dev/null || fail "debootstrap is not installed (.ci/install-deps installs it)"

mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' | grep -v security | sort -u | head -n 1)
[ -n "$mirror" ] || fail "no Debian mirror in this system's apt sources"
chroot=$(mktemp -d "${TMPDIR:-/var/tmp}/quibbet-trixie-XXXXXX")
mounted=()
cleanup() {
    local m
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
    rm -rf --one-file-system "$chroot"
}
trap cleanup EXIT

echo "== debootstrap trixie from $mirror"
debootstrap --variant=minbase trixie "$chroot" "$mirror" >"$chroot.debootstrap.log" 2>&1 ||
    { tail -n 30 "$chroot.debootstrap.log" >&2; rm -f "$chroot.debootstrap.log"; fail "debootstrap failed"; }
rm -f "$chroot.debootstrap.log"
for fs in proc sys dev dev/pts; do
    mount --bind "/$fs" "$chroot/$fs"
    mounted+=("$chroot/$fs")
done
cp /etc/resolv.conf "$chroot/etc/resolv.conf" 2>/dev/null || true
git clone -q "$root" "$chroot/src"

echo "== the README's test command inside"
chroot "$chroot" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root CI="${CI:-}" LANG=C.UTF-8 \
    bash -c 'set -euo pipefail; cd /src
             apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends git >/dev/null
             . /etc/os-release; echo "$PRETTY_NAME, $(dpkg-query -W -f "Qt \${Version}" libqt6core6t64 2>/dev/null || true)"
             bash .ci/install-deps >/tmp/install-deps.log 2>&1 || { tail -n 30 /tmp/install-deps.log >&2; exit 1; }
             cmake -S . -B build && cmake --build build -j2 && ctest --test-dir build --output-on-failure "$@"' \
    quibbet "${labels[@]}" || fail "the README's test command failed on Debian 13"
echo "ok: the README's test command passes on Debian 13"
