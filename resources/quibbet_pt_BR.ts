<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="pt_BR">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Haha, eu sabia! É só eu me repetir que você me fecha~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>ponto vermelho</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: um ponto vermelho que implora para você não clicar nele. Clique mesmo assim.
As opções do próprio Qt (-platform, -style, -reverse, ...) também funcionam; veja quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: “%1”.</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Usa FILE, um roteiro seu no mesmo formato do embutido, no lugar dele: no máximo %1 entradas, %2 caracteres de texto por entrada e %3 MB de arquivo.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>tem mais de %1 MB, o máximo para um roteiro.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>não é um roteiro: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>não é um roteiro: a entrada %1 não tem &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>tem mais de %1 níveis de aninhamento; um roteiro tem só três.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>não tem nenhuma entrada.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>tem mais de %1 entradas, o máximo para um roteiro.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>o texto da entrada %1 passa de %2 caracteres, o máximo por entrada.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>o tipo de ponto da entrada %1 não é 0 (centralizado), 1 (pontinho) nem 2 (desvio).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
</context>
</TS>
