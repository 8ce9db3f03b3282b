// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// Every string the pages show, in the three languages the game speaks, and
// the choice between them, made as the game makes it. Loaded by each page
// before its own script (and by node in the tests):
//   QuibbetStrings.lang        "zh-Hant", "zh-Hans" or "en": the game's choice
//   QuibbetStrings.text.KEY    a string in that language
//   QuibbetStrings.apply(doc)  sets <html lang> and fills every element that
//                              names a key in data-text (or data-title, for
//                              its title attribute)
// A new string goes into all three tables, with the same key.
"use strict";

const QuibbetStrings = (() => {
    const table = {
        // The game's own language, and its choice for every other one.
        "zh-Hant": {
            loading: "載入中…",
            // The window's picture shown while the game downloads (page.js): its
            // first line as text, and what a press on its dot waits for.
            firstLine: "請不要點我。",
            // The "I win!" box's text (the game's own, from its translations).
            win: "哈哈，果然說重覆的話你就會把我關掉~~",
            waiting: "遊戲還在載入：一開始就接著你這一下。",
            unsupported: "這個瀏覽器無法執行遊戲：遊戲需要 WebAssembly 與 WebGL。",
            crashed: "遊戲意外停止了。請重新載入頁面。",
            over: "遊戲結束。",
            again: "新遊戲",
            licences: "授權條款",
            // The page's accessible layer (access.js): the dot, the frame's close
            // button and Qt's hidden field for a phone's keyboard.
            dot: "紅點",
            close: "關閉",
            keyboard: "鍵盤輸入",
            // Making one's own script (make.html), and opening a link to one.
            make: "自己寫點說的話",
            makeIntro: "一行是一次點擊：點照順序說，說完再從頭開始。連結裡帶著整份劇本，只在你和收到連結的人之間。",
            makeFromGame: "從遊戲的劇本開始",
            makeEmpty: "從空白開始",
            makeOpen: "開啟劇本…",
            makeDownload: "下載 .xml",
            makeAdd: "加一行",
            makeRemove: "刪掉這一行",
            kindCentred: "置中",
            kindPinpoint: "小點",
            kindDodge: "閃躲",
            makeTooWide: "太寬，視窗放不下",
            makeTooLong: "超過 200 個字",
            makeMissing: "遊戲的楷體裡沒有，這一行由瀏覽器用你的字型畫出：",
            makeTooMany: "遊戲最多只演 1,000 行。",
            makeNothing: "至少寫一行。",
            makeLink: "連結",
            makeCopy: "複製",
            makeCopied: "已複製。",
            makeLinkTooLong: "這份劇本太長，放不進連結（超過 16 KB）。請改用下載的 .xml。",
            makeTry: "在這裡試玩",
            makeBadFile: "這個檔案不是遊戲能演的劇本。",
            makeBack: "回到遊戲",
            linkNotice: "這個遊戲裡的話，是傳連結給你的人寫的。",
            linkDamaged: "這個連結壞了或被截斷，遊戲讀不出裡面的劇本。",
            linkOver: "這個連結裡的劇本超過遊戲能演的長度（最多 1,000 行，每行 200 個字）。",
            linkOriginal: "玩遊戲原本的劇本",
        },
        "zh-Hans": {
            loading: "加载中…",
            firstLine: "请不要点我。",
            // The "I win!" box's text (the game's own, from its translations).
            win: "哈哈，果然说重复的话你就会把我关掉~~",
            waiting: "游戏还在加载：一开始就接着你这一下。",
            unsupported: "这个浏览器无法运行游戏：游戏需要 WebAssembly 和 WebGL。",
            crashed: "游戏意外停止了。请重新加载页面。",
            over: "游戏结束。",
            again: "新游戏",
            licences: "许可证",
            dot: "红点",
            close: "关闭",
            keyboard: "键盘输入",
            make: "自己写点说的话",
            makeIntro: "一行是一次点击：点按顺序说，说完再从头开始。链接里带着整份剧本，只在你和收到链接的人之间。",
            makeFromGame: "从游戏的剧本开始",
            makeEmpty: "从空白开始",
            makeOpen: "打开剧本…",
            makeDownload: "下载 .xml",
            makeAdd: "加一行",
            makeRemove: "删掉这一行",
            kindCentred: "居中",
            kindPinpoint: "小点",
            kindDodge: "闪躲",
            makeTooWide: "太宽，窗口放不下",
            makeTooLong: "超过 200 个字",
            makeMissing: "游戏的楷体里没有，这一行由浏览器用你的字体画出：",
            makeTooMany: "游戏最多只演 1,000 行。",
            makeNothing: "至少写一行。",
            makeLink: "链接",
            makeCopy: "复制",
            makeCopied: "已复制。",
            makeLinkTooLong: "这份剧本太长，放不进链接（超过 16 KB）。请改用下载的 .xml。",
            makeTry: "在这里试玩",
            makeBadFile: "这个文件不是游戏能演的剧本。",
            makeBack: "回到游戏",
            linkNotice: "这个游戏里的话，是发链接给你的人写的。",
            linkDamaged: "这个链接坏了或被截断，游戏读不出里面的剧本。",
            linkOver: "这个链接里的剧本超过游戏能演的长度（最多 1,000 行，每行 200 个字）。",
            linkOriginal: "玩游戏原本的剧本",
        },
        "en": {
            loading: "Loading…",
            firstLine: "Please don't click me.",
            // The "I win!" box's text (the game's own, from its translations).
            win: "Haha, I knew it! Start repeating myself and you close me~~",
            waiting: "The game is still loading: your click counts as soon as it starts.",
            unsupported: "This browser cannot run the game: it needs WebAssembly and WebGL.",
            crashed: "The game stopped unexpectedly. Please reload the page.",
            over: "Game over.",
            again: "New game",
            licences: "Licences",
            dot: "red dot",
            close: "Close",
            keyboard: "Keyboard input",
            make: "Make your own dot",
            makeIntro: "One line is one click: the dot says them in order, then starts over. The link carries the whole script, and it stays between you and whoever you send it to.",
            makeFromGame: "Start from the game's script",
            makeEmpty: "Start empty",
            makeOpen: "Open a script…",
            makeDownload: "Download .xml",
            makeAdd: "Add a line",
            makeRemove: "Remove this line",
            kindCentred: "centred",
            kindPinpoint: "pinpoint",
            kindDodge: "dodge",
            makeTooWide: "too wide for the window",
            makeTooLong: "over 200 characters",
            makeMissing: "not in the game's Kai face, so the browser draws this line in your own fonts: ",
            makeTooMany: "The game plays at most 1,000 lines.",
            makeNothing: "Write at least one line.",
            makeLink: "Link",
            makeCopy: "Copy",
            makeCopied: "Copied.",
            makeLinkTooLong: "This script is too long for a link (over 16 KB). Download the .xml instead.",
            makeTry: "Try it here",
            makeBadFile: "That file is not a script the game can play.",
            makeBack: "Back to the game",
            linkNotice: "The words in this game were written by whoever sent you the link.",
            linkDamaged: "This link is damaged or cut short: the game cannot read its script.",
            linkOver: "This link's script is longer than the game plays (at most 1,000 lines of 200 characters).",
            linkOriginal: "Play the game's own script",
        },
    };

    // The page's C library hands the game only the browser's first language,
    // as LANG (emscripten's environment); the game then takes English for
    // English, Simplified for Chinese written in Simplified, and its own
    // Traditional for everything else, no language included. Chinese that
    // names no script is Traditional only in Taiwan, Hong Kong and Macao,
    // as Qt's likely subtags have it.
    const traditionalRegions = new Set(["tw", "hk", "mo"]);
    function choose(languages) {
        const first = (languages && languages.length) ? String(languages[0]) : "";
        const parts = first.toLowerCase().split(/[-_.@]/);
        if (parts[0] === "en")
            return "en";
        if (parts[0] !== "zh")
            return "zh-Hant";
        const rest = parts.slice(1);
        if (rest.includes("hans"))
            return "zh-Hans";
        if (rest.includes("hant"))
            return "zh-Hant";
        return rest.some((part) => traditionalRegions.has(part)) ? "zh-Hant" : "zh-Hans";
    }

    // The browser's own page (game.html) speaks every language the game
    // does (strings-world.js brings the other tables), and takes the first
    // of the browser's languages that it speaks, as the desktop takes the
    // first of the player's (LANGUAGE, then the locale) that it speaks: a
    // region goes to its language, every Portuguese to Brazil's, Chinese as
    // choose() has it; none, or none spoken, is the original.
    function chooseAmong(languages, spoken) {
        for (const language of languages || []) {
            const primary = String(language).toLowerCase().split(/[-_.@]/)[0];
            if (primary === "zh")
                return choose([language]);
            const tag = primary === "pt" ? "pt-BR" : primary;
            if (spoken[tag])
                return tag;
        }
        return "zh-Hant";
    }

    const browserLanguages = typeof navigator === "object" ? navigator.languages : [];
    const strings = { table, choose, chooseAmong, lang: choose(browserLanguages), apply, speak };
    strings.text = table[strings.lang];

    // The other languages' tables, and the choice made among them all.
    function speak(more) {
        Object.assign(table, more);
        strings.lang = chooseAmong(browserLanguages, table);
        strings.text = table[strings.lang];
    }

    function apply(doc) {
        doc.documentElement.lang = strings.lang;
        for (const element of doc.querySelectorAll("[data-text]"))
            element.textContent = strings.text[element.dataset.text];
        for (const element of doc.querySelectorAll("[data-title]"))
            element.title = strings.text[element.dataset.title];
    }

    return strings;
})();

if (typeof module === "object")
    module.exports = QuibbetStrings;
