<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="ru">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Ха-ха, так я и знала! Стоит мне начать повторяться — и ты меня закрываешь~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>красная точка</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: красная точка, которая умоляет не нажимать на неё. А ты всё равно нажми.
Собственные параметры Qt (-platform, -style, -reverse, ...) тоже работают; см. quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Лишний аргумент «%1».</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Разыграть вместо встроенного сценария FILE — свой сценарий в том же формате: не более %1 записей, не более %2 символов текста в записи, файл не больше %3 МБ.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>больше %1 МБ, а это предел для сценария.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>это не сценарий: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>это не сценарий: в записи %1 нет &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>вложенность глубже %1 уровней, а у сценария их всего три.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>не содержит ни одной записи.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>содержит больше %1 записей, а это предел для сценария.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>текст записи %1 длиннее %2 символов, а это предел для записи.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>тип точки в записи %1 — не 0 (в центре), не 1 (крохотная) и не 2 (уворачивается).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
</context>
</TS>
