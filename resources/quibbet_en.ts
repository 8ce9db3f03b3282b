<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="en">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Haha, I knew it! Start repeating myself and you close me~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>red dot</translation>
    </message>
</context>
</TS>
