<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="hi">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>हाहा, पता था! मैंने बातें दोहराईं नहीं कि तुमने मुझे बंद कर दिया~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>लाल बिंदु</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: एक लाल बिंदु जो विनती करता है कि उस पर क्लिक न करें। फिर भी क्लिक कीजिए।
Qt के अपने विकल्प (-platform, -style, -reverse, ...) भी काम करते हैं; देखें quibbet(6)।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित आर्ग्युमेंट &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>बिल्ट-इन स्क्रिप्ट की जगह FILE चलाएँ, यानी उसी फ़ॉर्मेट में आपकी अपनी स्क्रिप्ट: अधिकतम %1 एंट्री, हर एंट्री में %2 अक्षर तक, और फ़ाइल %3 MB तक।</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>पढ़ी नहीं जा सकती: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>%1 MB से बड़ी है, जबकि स्क्रिप्ट इससे बड़ी नहीं हो सकती।</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>स्क्रिप्ट नहीं है: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>स्क्रिप्ट नहीं है: एंट्री %1 में &lt;%2&gt; नहीं है।</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>%1 स्तरों से ज़्यादा गहराई तक नेस्टेड है; स्क्रिप्ट तीन स्तर गहरी होती है।</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>इसमें कोई एंट्री नहीं है।</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>इसमें %1 से ज़्यादा एंट्री हैं, जबकि स्क्रिप्ट में इससे ज़्यादा नहीं हो सकतीं।</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>एंट्री %1 का टेक्स्ट %2 अक्षरों से लंबा है, जबकि एक एंट्री में इससे ज़्यादा नहीं हो सकते।</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>एंट्री %1 का बिंदु-प्रकार 0 (बीच में), 1 (सुई की नोक) या 2 (चकमा) नहीं है।</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>लाइन %1, कॉलम %2: %3</translation>
    </message>
</context>
</TS>
