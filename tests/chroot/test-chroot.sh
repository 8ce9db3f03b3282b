#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# Runs this checkout's tests in a fresh Debian chroot, as a new machine
# would: debootstrap from the mirror this system already takes its packages
# from, with the release's updates and security archives, a clone of this
# checkout inside, and nothing cached. Needs root.
#   tests/chroot/test-chroot.sh RELEASE [tests|unit|ci]
# RELEASE is a Debian code name (bookworm for 12, trixie for 13).
#   tests  the README's test command: install-deps, the build, every test (the default)
#   unit   the same with only what the build and its unit tests need
#          installed (install-deps unit), and only the unit tests run
#   ci     all of CI's run, .ci/run with CI=true, cross Qts built from nothing:
#          how long a new build machine's CI takes. Such a machine comes with
#          its compilers, CMake, debuggers and Node.js with npm; they are
#          installed first, and .ci/run is timed apart from them.
# Prints the time each took. The chroot goes to a scratch folder and is
# removed afterwards.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
release=${1:?usage: test-chroot.sh RELEASE [tests|unit|ci]}
mode=${2:-tests}
fail() { echo "FAIL: $*" >&2; exit 1; }
case $mode in
    tests) run='bash .ci/install-deps >/tmp/install-deps.log 2>&1 || { tail -n 30 /tmp/install-deps.log >&2; exit 1; }
                cmake -S . -B build && cmake --build build -j2 && ctest --test-dir build --output-on-failure' ;;
    unit) run='bash .ci/install-deps unit >/tmp/install-deps.log 2>&1 || { tail -n 30 /tmp/install-deps.log >&2; exit 1; }
               cmake -S . -B build && cmake --build build -j2 && ctest --test-dir build --output-on-failure -L unit' ;;
    ci) run='apt-get install -y -q --no-install-recommends g++ make cmake clang-format clang-tidy cppcheck clangd bear \
                 gdb valgrind heaptrack googletest libgmock-dev libbenchmark-dev nodejs npm >/tmp/machine.log 2>&1 ||
                 { tail -n 30 /tmp/machine.log >&2; exit 1; }
             echo "== the machine'"'"'s own tools installed; .ci/run starts at $(date +%T)"
             ci_start=$SECONDS
             CI=true bash .ci/run </dev/null
             echo "== .ci/run alone: $((SECONDS - ci_start)) s"' ;;
    *) fail "unknown mode $mode" ;;
esac
command -v debootstrap >/dev/null || fail "debootstrap is not installed (.ci/install-deps installs it)"

mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' | grep -v security | sort -u | head -n 1)
[ -n "$mirror" ] || fail "no Debian mirror in this system's apt sources"
chroot=$(mktemp -d "${TMPDIR:-/var/tmp}/quibbet-$release-XXXXXX")
mounted=()
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
    rm -rf --one-file-system "$chroot"
}
trap cleanup EXIT
start=$SECONDS

echo "== debootstrap $release from $mirror"
debootstrap --variant=minbase "$release" "$chroot" "$mirror" >"$chroot.debootstrap.log" 2>&1 ||
    { tail -n 30 "$chroot.debootstrap.log" >&2; rm -f "$chroot.debootstrap.log"; fail "debootstrap failed"; }
rm -f "$chroot.debootstrap.log"
# A new machine takes its release's updates and security fixes too (its
# browsers among them), from where this system takes its own; debootstrap
# alone names the release's first point only.
security=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' | grep security | sort -u | head -n 1)
{
    echo "deb $mirror $release main"
    echo "deb $mirror $release-updates main"
    if [ -n "$security" ]; then echo "deb $security $release-security main"; fi
} >"$chroot/etc/apt/sources.list"
for fs in proc sys dev dev/pts dev/shm; do
    [ -d "/$fs" ] || continue
    mkdir -p "$chroot/$fs"
    mount --bind "/$fs" "$chroot/$fs"
    mounted+=("$chroot/$fs")
done
cp /etc/resolv.conf "$chroot/etc/resolv.conf" 2>/dev/null || true
# The host's certificate authorities, for what fetches over TLS inside (npm,
# behind a proxy that signs its own): handed to node beside the chroot's own.
# Those node was handed here come along too, for a chroot within a chroot.
cat /etc/ssl/certs/ca-certificates.crt ${NODE_EXTRA_CA_CERTS:+"$NODE_EXTRA_CA_CERTS"} \
    >"$chroot/etc/host-ca-certificates.crt" 2>/dev/null || true
git clone -q "$root" "$chroot/src"
echo "== $mode inside, $((SECONDS - start)) s after the start"

chroot "$chroot" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root CI="${CI:-}" LANG=C.UTF-8 \
    NODE_EXTRA_CA_CERTS=/etc/host-ca-certificates.crt \
    QUIBBET_CI_DEBIAN13="${QUIBBET_CI_DEBIAN13:-}" QUIBBET_UNSAFE_IO=1 \
    bash -c 'set -euo pipefail; cd /src
             apt-get update -q >/dev/null && apt-get install -y -q --no-install-recommends git ca-certificates >/dev/null
             . /etc/os-release; echo "$PRETTY_NAME"
             '"$run" || fail "$mode failed on Debian $release after $((SECONDS - start)) s"
echo "ok: $mode passes on a fresh Debian $release, in $((SECONDS - start)) s"
