<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="zh_CN">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>哈哈，果然说重复的话你就会把我关掉~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>红点</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet：一个求你别点它的红点。点下去就对了。
Qt 自己的选项（-platform、-style、-reverse 等）也照样可用；详见 quibbet(6)。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>多余的参数“%1”。</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>播放 FILE，一份你自己写的、格式与内置剧本相同的剧本，以代替内置剧本：最多 %1 个条目，每个条目的文字最多 %2 个字符，文件最大 %3 MB。</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>大于 %1 MB，超出了剧本的上限。</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>不是剧本：%1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>不是剧本：第 %1 个条目没有 &lt;%2&gt;。</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>嵌套超过 %1 层；剧本只有三层。</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>没有任何条目。</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>多于 %1 个条目，超出了剧本的上限。</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>第 %1 个条目的文字长于 %2 个字符，超出了每个条目的上限。</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>第 %1 个条目的点类型不是 0（居中）、1（针尖）或 2（闪躲）。</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行第 %2 列：%3</translation>
    </message>
</context>
</TS>
