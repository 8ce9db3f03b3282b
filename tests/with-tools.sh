#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# Runs a command when the programs it needs are installed, and skips otherwise.
# usage: with-tools.sh TOOL... -- COMMAND [ARG...]
set -euo pipefail
# shellcheck source=need.sh
. "$(dirname "$0")/need.sh"
tools=()
while (($#)) && [ "$1" != -- ]; do tools+=("$1"); shift; done
shift
need "${tools[@]}"
exec "$@"
