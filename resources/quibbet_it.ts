<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="it">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Ahah, lo sapevo! Appena mi ripeto, mi chiudi~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>pallino rosso</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: un pallino rosso che ti implora di non cliccarlo. Cliccalo lo stesso.
Funzionano anche le opzioni di Qt (-platform, -style, -reverse, ...); vedi quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Recita FILE al posto del copione integrato: un copione tutto tuo, nello stesso formato, con al massimo %1 voci, %2 caratteri di testo per voce e %3 MB di file.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>supera %1 MB, il massimo per un copione.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>non è un copione: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>non è un copione: la voce %1 non ha &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>ha più di %1 livelli di annidamento; un copione ne ha tre.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>non contiene voci.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>contiene più di %1 voci, il massimo per un copione.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>il testo della voce %1 supera i %2 caratteri, il massimo per una voce.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>il tipo di pallino della voce %1 non è né 0 (centrato), né 1 (puntino), né 2 (schivata).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
</context>
</TS>
