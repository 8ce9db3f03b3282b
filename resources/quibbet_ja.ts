<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="ja">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>あはは、やっぱり！同じ話をくり返したら閉じるんだね〜〜</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>赤い点</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet：クリックしないでと頼んでくる赤い点。それでも押しちゃえ。
Qt 自身のオプション（-platform、-style、-reverse など）も使えます。詳しくは quibbet(6) を参照してください。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>想定外の引数「%1」です。</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>組み込みの台本の代わりに、同じ形式で自作した台本 FILE を再生します。上限は %1 項目、1 項目あたり %2 文字、ファイルは %3 MB です。</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>読み込めません：%1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>台本の上限である %1 MB を超えています。</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>台本ではありません：%1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>台本ではありません：項目 %1 に &lt;%2&gt; がありません。</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>入れ子が %1 階層を超えています。台本は 3 階層です。</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>項目がひとつもありません。</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>台本の上限である %1 項目を超えています。</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>項目 %1 のテキストが、1 項目の上限である %2 文字を超えています。</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>項目 %1 の点の種類が 0（中央）、1（小さい点）、2（よける）のどれでもありません。</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>%1 行目、%2 列目：%3</translation>
    </message>
</context>
</TS>
