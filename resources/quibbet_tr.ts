<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="tr">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Haha, biliyordum! Kendimi tekrarlamaya başlar başlamaz kapattın beni~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>kırmızı nokta</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: ona tıklamaman için sana yalvaran kırmızı bir nokta. Sen yine de tıkla.
Qt&apos;nin kendi seçenekleri (-platform, -style, -reverse, ...) de çalışır; bkz. quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman: “%1”.</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Yerleşik senaryonun yerine FILE dosyasını, aynı biçimde kendi yazdığın bir senaryoyu oynatır: en fazla %1 girdi, girdi başına %2 karakter metin, en fazla %3 MB dosya.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>%1 MB&apos;tan büyük; bir senaryo en fazla bu kadar olabilir.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>senaryo değil: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>senaryo değil: %1. girdide &lt;%2&gt; yok.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>%1 düzeyden daha derin iç içe geçmiş; bir senaryo üç düzeylidir.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>hiç girdi içermiyor.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>%1 girdiden fazlasını içeriyor; bir senaryo en fazla bu kadar girdi içerebilir.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>%1. girdinin metni %2 karakterden uzun; bir girdi en fazla bu kadar olabilir.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>%1. girdinin nokta türü 0 (ortada), 1 (minicik) ya da 2 (kaçan) değil.</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>satır %1, sütun %2: %3</translation>
    </message>
</context>
</TS>
