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
</context>
</TS>
