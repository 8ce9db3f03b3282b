<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="ko">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>하하, 그럴 줄 알았어! 같은 말 반복하니까 바로 끄는구나~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>빨간 점</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: 제발 누르지 말라고 비는 빨간 점. 그래도 눌러 보세요.
Qt 자체 옵션(-platform, -style, -reverse 등)도 쓸 수 있습니다. 자세한 내용은 quibbet(6)을 참고하세요.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예상하지 못한 인수 &apos;%1&apos;입니다.</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>내장 대본 대신, 같은 형식으로 직접 쓴 대본 FILE을 재생합니다. 최대 %1개 항목, 항목당 %2자, 파일 %3 MB까지입니다.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>대본의 최대 크기인 %1 MB보다 큽니다.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>대본이 아님: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>대본이 아님: %1번 항목에 &lt;%2&gt; 요소가 없습니다.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>중첩이 %1단계보다 깊습니다. 대본은 3단계입니다.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>항목이 하나도 없습니다.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>대본의 최대치인 %1개보다 많은 항목이 있습니다.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>%1번 항목의 텍스트가 항목당 최대치인 %2자보다 깁니다.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>%1번 항목의 점 종류가 0(가운데), 1(작은 점), 2(피하기) 중 어느 것도 아닙니다.</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>%1행 %2열: %3</translation>
    </message>
</context>
</TS>
