#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
#
# The web page speaks the language the game plays in: for each browser's list
# of languages, the page's own choice (strings.js, under node) and the game's
# (the UI language test program, given the LANG that emscripten's C library
# makes of the browser's first language) must be the same language.
# The page's own first line in that language is the one the game plays.
# The page plays three of the game's languages (the original, English and
# Simplified Chinese), so its rows name no other language the game speaks.
#   pagelanguage.sh STRINGS_JS TST_UILANGUAGE
set -euo pipefail
strings=$(realpath "$1") game=$2
. "$(dirname "$0")/need.sh"
need node

# The first line the page shows in its picture of the window, by language:
# it must be the one the game then plays.
declare -A first_line
for page in zh-Hant zh-Hans en; do
    first_line[$page]=$(node -e 'console.log(require(process.argv[1]).table[process.argv[2]].firstLine)' "$strings" "$page")
done
failed=0
# A browser's languages, comma-separated, first preferred; empty for none.
while read -r languages; do
    [ "$languages" = "-" ] && languages=
    first=${languages%%,*}
    # emscripten: (navigator.languages[0] || 'C').replace('-', '_') + '.UTF-8'
    if [ -z "$first" ]; then lang=C; else lang="${first/-/_}.UTF-8"; fi
    page=$(node -e 'const s = require(process.argv[1]);
                    console.log(s.choose(process.argv[2] ? process.argv[2].split(",") : []))' "$strings" "$languages")
    played=$(env -i LANG="$lang" "$game" --print-choice | head -n 1)
    if [ "${first_line[$page]-}" != "$played" ]; then
        echo "FAIL: browser languages '$languages': the page chose $page, the game plays '$played'"
        failed=1
    fi
done <<'ROWS'
-
en
en-US
EN-us
en-GB,zh-TW
en-Latn-US
zh-TW
zh-tw
zh-HK
zh-MO
zh-CN
zh-SG
zh-MY
zh
zh-Hant
zh-Hans
zh-Hant-CN
zh-Hans-TW
zh-US
zh-Latn
zh-TW,en-US
zh-CN,zh-TW
sv-SE
sv-SE,zh-CN
sv-SE,en-US
nl,en
pl-PL
yue-HK
cmn-CN
x-pig-latin
ROWS
[ $failed = 0 ] && echo "ok: the page and the game choose the same language for every browser"

# The browser's own page (game.html) speaks all the game's languages and
# takes the first of the browser's that it speaks, as the game takes the
# first of LANGUAGE's (under a locale it does not speak, which it would take
# next): one table for both.
world=$(realpath "$(dirname "$strings")/strings-world.js")
choose_among='global.QuibbetStrings = require(process.argv[1]); require(process.argv[2]);
    const s = QuibbetStrings, chosen = s.chooseAmong(process.argv[3] ? process.argv[3].split(",") : [], s.table);
    console.log(s.table[chosen].firstLine);'
while read -r languages; do
    [ "$languages" = "-" ] && languages=
    page=$(node -e "$choose_among" "$strings" "$world" "$languages")
    language=${languages//,/:}
    played=$(env -i LANGUAGE="${language//-/_}" LANG=sv_SE.UTF-8 "$game" --print-choice | head -n 1)
    if [ "$page" != "$played" ]; then
        echo "FAIL: browser languages '$languages': the browser's own page plays '$page', the game '$played'"
        failed=1
    fi
done <<'ROWS'
-
es-MX
es-419,en
pt-PT
pt
fr-CA
de-AT,fr
ar-EG
sv,ar-EG
ja,en
en-GB,ja
ko-KR
hi-IN
id
tr-TR
vi-VN
ru,uk
it-CH
sr-Latn,tr
zh-HK,en
zh,es
sv,nl,pl
x-pig-latin,vi
ROWS
[ $failed = 0 ] && echo "ok: the browser's own page and the game choose the same language from every list of languages"
exit $failed
