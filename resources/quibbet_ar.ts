<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="ar">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>هاها، كنت أعرف! ما إن أكرّر كلامي حتى تغلقني~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>نقطة حمراء</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: نقطة حمراء تتوسّل إليك ألّا تنقر عليها. انقر عليها على أي حال.
خيارات Qt نفسها (-platform، -style، -reverse، ...) تعمل أيضًا؛ انظر quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقَّع: «%1».</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>شغّل FILE، وهو سيناريو من تأليفك بصيغة السيناريو المدمج، بدلًا منه. الحد الأقصى: %1 مُدخل، و%2 حرف لنص كل مُدخل، و%3 ميغابايت لحجم الملف.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>تتعذّر قراءته: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>حجمه أكبر من %1 ميغابايت، وهو أقصى حجم للسيناريو.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>ليس سيناريو: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>ليس سيناريو: المُدخل %1 ليس فيه &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>عمق تداخله يتجاوز %1 مستويات؛ والسيناريو عمقه ثلاثة مستويات.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>لا يحتوي على أي مُدخل.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>عدد مُدخلاته يتجاوز %1، وهو أقصى ما يتّسع له السيناريو.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>طول نص المُدخل %1 يتجاوز %2 حرف، وهو أقصى طول للمُدخل.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>نوع النقطة في المُدخل %1 ليس 0 (في الوسط) ولا 1 (رأس دبوس) ولا 2 (مراوغة).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>السطر %1، العمود %2: %3</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
</TS>
