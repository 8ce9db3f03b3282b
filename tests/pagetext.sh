#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# How the page reads a player's lines (web/link.js, under node): what a
# reader counts as one character, and what the page fetches or leaves to the
# browser for a line, against faces that hold "ab", "點" (the built-in one)
# and a slice with "曉".
#   pagetext.sh LINK_JS
set -euo pipefail
link=$(realpath "$1")
. "$(dirname "$0")/need.sh"
need node

node - "$link" <<'JS'
"use strict";
const link = require(process.argv[2]);
const known = { builtin: new Set("ab 點"), slice: new Map([["曉", { file: "kai-01.ttf" }]]) };
let failed = 0;
const check = (what, got, want) => {
    if (JSON.stringify(got) !== JSON.stringify(want)) {
        console.log("FAIL: %s: %j, not %j", what, got, want);
        failed = 1;
    }
};
// Text, what a reader counts in it, and what the page needs for it as a
// line: the slices, and the characters (whole) that the browser draws.
const rows = [
    ["ab點", ["a", "b", "點"], [], []],
    ["點曉", ["點", "曉"], ["kai-01.ttf"], []],
    // A decomposed accent is one letter, composed: é, never a bare mark.
    ["ae\u0301", ["a", "e\u0301"], [], ["é"]],
    // A family joined by U+200D is one, a flag is one.
    ["\u{1F468}\u200d\u{1F469}\u200d\u{1F467}", ["\u{1F468}\u200d\u{1F469}\u200d\u{1F467}"], [],
     ["\u{1F468}\u200d\u{1F469}\u200d\u{1F467}"]],
    ["a\u{1F1F9}\u{1F1FC}", ["a", "\u{1F1F9}\u{1F1FC}"], [], ["\u{1F1F9}\u{1F1FC}"]],
    // A line the browser draws needs no slice, whatever else it holds.
    ["曉 \u0627", ["曉", " ", "\u0627"], [], ["\u0627"]],
];
for (const [text, graphemes, slices, missing] of rows) {
    check("the graphemes of " + JSON.stringify(text), link.graphemes ? link.graphemes(text) : null, graphemes);
    const need = link.needs(known, [text]);
    check("the slices for " + JSON.stringify(text), need.slices.map((entry) => entry.file), slices);
    check("what the browser draws of " + JSON.stringify(text), need.missing, missing);
}
if (!failed)
    console.log("ok: the page counts a family, a flag and an accent typed apart as one character each, "
                + "and fetches slices only for the lines Kai draws whole");
process.exit(failed);
JS
