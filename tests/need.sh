# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Shared by the tests that drive outside tools. Source it.

# Ends the test as skipped (CTest's SKIP_RETURN_CODE 77), naming what is
# missing, unless every program named is on PATH. CI installs them all and
# fails on any skip.
need() {
    local tool missing=()
    for tool in "$@"; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
    if ((${#missing[@]})); then
        echo "SKIP: needs ${missing[*]}, not installed (see .ci/install-deps)"
        exit 77
    fi
}
