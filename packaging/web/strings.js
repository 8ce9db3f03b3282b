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
            unsupported: "這個瀏覽器無法執行遊戲：遊戲需要 WebAssembly 與 WebGL。",
            crashed: "遊戲意外停止了。請重新載入頁面。",
            over: "遊戲結束。",
            again: "新遊戲",
            licences: "授權條款",
        },
        "zh-Hans": {
            loading: "加载中…",
            unsupported: "这个浏览器无法运行游戏：游戏需要 WebAssembly 和 WebGL。",
            crashed: "游戏意外停止了。请重新加载页面。",
            over: "游戏结束。",
            again: "新游戏",
            licences: "许可证",
        },
        "en": {
            loading: "Loading…",
            unsupported: "This browser cannot run the game: it needs WebAssembly and WebGL.",
            crashed: "The game stopped unexpectedly. Please reload the page.",
            over: "Game over.",
            again: "New game",
            licences: "Licences",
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

    const lang = choose(typeof navigator === "object" ? navigator.languages : []);
    const text = table[lang];

    function apply(doc) {
        doc.documentElement.lang = lang;
        for (const element of doc.querySelectorAll("[data-text]"))
            element.textContent = text[element.dataset.text];
        for (const element of doc.querySelectorAll("[data-title]"))
            element.title = text[element.dataset.title];
    }

    return { table, choose, lang, text, apply };
})();

if (typeof module === "object")
    module.exports = QuibbetStrings;
