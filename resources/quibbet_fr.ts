<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="fr">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Haha, je le savais ! Dès que je radote, tu me fermes~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>point rouge</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet : un point rouge qui te supplie de ne pas cliquer dessus. Clique quand même.
Les options propres à Qt (-platform, -style, -reverse, ...) marchent aussi ; voir quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Joue FILE à la place du script intégré : un script de ta main, au même format, d’au plus %1 entrées, %2 caractères de texte par entrée et %3 Mo.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>impossible à lire : %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>fait plus de %1 Mo, le maximum pour un script.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>n’est pas un script : %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>n’est pas un script : l’entrée %1 n’a pas de &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>s’imbrique sur plus de %1 niveaux ; un script n’en a que trois.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>ne contient aucune entrée.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>contient plus de %1 entrées, le maximum pour un script.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>le texte de l’entrée %1 dépasse %2 caractères, le maximum par entrée.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>le type de point de l’entrée %1 n’est ni 0 (centré), ni 1 (tête d’épingle), ni 2 (esquive).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
</context>
</TS>
