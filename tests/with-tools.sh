#!/usr/bin/env bash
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
