<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="es">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Jaja, lo sabía: en cuanto me repito, me cierras~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>punto rojo</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: un punto rojo que te suplica que no le hagas clic. Hazle clic igualmente.
Las opciones propias de Qt (-platform, -style, -reverse, ...) también funcionan; consulta quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: «%1».</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Usa FILE, un guion tuyo con el formato del incluido, en su lugar: como máximo %1 entradas, %2 caracteres de texto por entrada y %3 MB de archivo.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>ocupa más de %1 MB, el máximo para un guion.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>no es un guion: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>no es un guion: la entrada %1 no tiene &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>anida más de %1 niveles; un guion tiene solo tres.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>no tiene ninguna entrada.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>tiene más de %1 entradas, el máximo para un guion.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>el texto de la entrada %1 supera los %2 caracteres, el máximo por entrada.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>el tipo de punto de la entrada %1 no es 0 (centrado), 1 (puntito) ni 2 (esquiva).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
</context>
</TS>
