<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="vi">
<context>
    <name>Quibbet</name>
    <message>
        <source>哈哈，果然說重覆的話你就會把我關掉~~</source>
        <translation>Haha, biết ngay mà! Tớ mới nói lại mấy câu cũ là cậu tắt tớ liền~~</translation>
    </message>
</context>
<context>
    <name>DotAccessible</name>
    <message>
        <source>紅點</source>
        <translation>chấm đỏ</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Ostra Quibbet: a red dot that begs you not to click it. Click it anyway.
Qt&apos;s own options (-platform, -style, -reverse, ...) work as well; see quibbet(6).</source>
        <translation>Ostra Quibbet: một chấm đỏ năn nỉ bạn đừng bấm vào nó. Cứ bấm đi.
Các tùy chọn riêng của Qt (-platform, -style, -reverse, ...) cũng dùng được; xem quibbet(6).</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Đối số thừa: “%1”.</translation>
    </message>
    <message>
        <source>Play FILE, a script of your own in the format of the built-in one, in its place: at most %1 entries, %2 characters of text an entry, %3 MB of file.</source>
        <translation>Chạy FILE, một kịch bản của riêng bạn theo định dạng của kịch bản có sẵn, thay cho kịch bản đó: tối đa %1 mục, mỗi mục %2 ký tự văn bản, tệp tối đa %3 MB.</translation>
    </message>
</context>
<context>
    <name>ScriptProblem</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>không đọc được: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB, the most a script may be.</source>
        <translation>lớn hơn %1 MB, mức tối đa của một kịch bản.</translation>
    </message>
    <message>
        <source>is not a script: %1</source>
        <translation>không phải kịch bản: %1</translation>
    </message>
    <message>
        <source>is not a script: entry %1 has no &lt;%2&gt;.</source>
        <translation>không phải kịch bản: mục %1 không có &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>nests deeper than %1 levels; a script is three levels deep.</source>
        <translation>lồng sâu quá %1 cấp; một kịch bản chỉ sâu ba cấp.</translation>
    </message>
    <message>
        <source>holds no entries.</source>
        <translation>không có mục nào.</translation>
    </message>
    <message>
        <source>holds more than %1 entries, the most a script may hold.</source>
        <translation>có hơn %1 mục, quá số mục tối đa của một kịch bản.</translation>
    </message>
    <message>
        <source>the text of entry %1 is longer than %2 characters, the most an entry may have.</source>
        <translation>văn bản của mục %1 dài hơn %2 ký tự, mức tối đa của một mục.</translation>
    </message>
    <message>
        <source>the dot type of entry %1 is not 0 (centred), 1 (pinpoint) or 2 (dodging).</source>
        <translation>kiểu chấm của mục %1 không phải 0 (ở giữa), 1 (chấm nhỏ) hay 2 (né).</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>dòng %1, cột %2: %3</translation>
    </message>
</context>
</TS>
