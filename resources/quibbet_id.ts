<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="id">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Haha, udah kuduga! Begitu aku mulai ngulang, kamu langsung nutup aku~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>titik merah</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: titik merah yang memohon agar kamu tidak mengekliknya. Klik saja.
Opsi milik Qt sendiri (-platform, -style, -reverse, ...) juga bisa dipakai; lihat quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumen berlebih &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Mainkan FILE, naskah buatanmu sendiri dengan format yang sama seperti naskah bawaan, sebagai gantinya: paling banyak %1 entri, %2 karakter teks per entri, dan file %3 MB.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>lebih besar dari %1 MB, batas ukuran sebuah naskah.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>bukan naskah: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>bukan naskah: entri %1 tidak punya &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>bersarang lebih dari %1 tingkat; naskah hanya punya tiga tingkat.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>tidak berisi entri apa pun.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>berisi lebih dari %1 entri, batas isi sebuah naskah.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>teks entri %1 lebih panjang dari %2 karakter, batas untuk satu entri.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>jenis titik entri %1 bukan 0 (di tengah), 1 (titik kecil), atau 2 (menghindar).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>baris %1, kolom %2: %3</translation>
    </message>
</context>
</TS>
