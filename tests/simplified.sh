#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

# The Simplified Chinese script and strings are OpenCC's conversion of the
# original, Taiwan's phrases turned into the mainland's as well (tw2sp). To
# make them again after a change to the original:
#   opencc -c tw2sp.json -i resources/data.xml -o resources/data-zh_CN.xml
# usage: simplified.sh SOURCE_DIR
set -euo pipefail
resources=$1/resources
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
opencc -c tw2sp.json -i "$resources/data.xml" -o "$work/data-zh_CN.xml"
cmp "$work/data-zh_CN.xml" "$resources/data-zh_CN.xml" ||
    { echo "FAIL: resources/data-zh_CN.xml is not OpenCC's conversion of data.xml" >&2; exit 1; }
# Each translated string of the program against the conversion of its source.
python3 - "$resources/quibbet_zh_CN.ts" <<'PY'
import subprocess, sys, xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).iter("message"):
    source = message.findtext("source")
    if not any("\u4e00" <= c <= "\u9fff" for c in source):
        continue  # written in English: translated by hand
    converted = subprocess.run(["opencc", "-c", "tw2sp.json"], input=source, capture_output=True,
                               text=True, check=True).stdout.rstrip("\n")
    if message.findtext("translation") != converted:
        sys.exit("FAIL: %r is translated as %r, not %r" % (source, message.findtext("translation"), converted))
PY
echo "ok: the Simplified script and strings are OpenCC's conversion of the original"
