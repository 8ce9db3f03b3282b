<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="de">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Haha, wusst ich's doch! Kaum wiederhole ich mich, machst du mich zu~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>roter Punkt</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: ein roter Punkt, der dich anfleht, ihn nicht anzuklicken. Klick trotzdem.
Die Qt-eigenen Optionen (-platform, -style, -reverse, ...) funktionieren ebenfalls; siehe quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Spielt statt des eingebauten Skripts FILE ab, ein eigenes Skript im selben Format: höchstens %1 Einträge, %2 Zeichen Text je Eintrag und %3 MB Dateigröße.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>ist größer als %1 MB, mehr darf ein Skript nicht haben.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>ist kein Skript: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>ist kein Skript: Eintrag %1 hat kein &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>ist tiefer als %1 Ebenen verschachtelt; ein Skript hat drei Ebenen.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>enthält keine Einträge.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>enthält mehr als %1 Einträge, mehr darf ein Skript nicht enthalten.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>der Text von Eintrag %1 ist länger als %2 Zeichen, mehr darf ein Eintrag nicht haben.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>der Punkttyp von Eintrag %1 ist nicht 0 (mittig), 1 (winzig) oder 2 (ausweichend).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
</TS>
