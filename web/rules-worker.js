// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// The page's rules in a Web Worker: the game's own C++ (web/rules.cpp, as
// quibbet_rules.js and its .wasm) decides each step off the page's thread.
// The page posts, the worker answers:
//   {play: "built-in", language}  -> {step} (the first): the built-in script
//                                    in language (the game's name for it:
//                                    "es", "pt_BR", "zh_TW"), or
//   {play: "own", bytes}          -> {step}, or {refused} with the reason;
//   {press: true}                 -> {step} at the next tick, at most one a
//                                    tick: a press while one waits is the same press;
//   {close: true}                 -> {wins}: whether a close now wins.
// A step is {kind, text, x, y, width, height, repeated}: the dot's box around
// the field's middle in the desktop's pixels. A refusal is {kind, line,
// column, entry, detail, message}, its kind named as the page's strings are.
// In node (the tests) it is a module: the calls alone, over a module given.
"use strict";

// The C++ entry's calls over one instance of the module.
function quibbetRules(module) {
    const answer = () => Object.assign({}, module.answer);
    return {
        builtIn(language) {
            module.ccall("quibbet_play_built_in", null, ["string"], [language]);
        },
        // bytes: a Uint8Array. The answer: null when it plays, else why not.
        own(bytes) {
            const at = module._malloc(Math.max(bytes.length, 1));
            module.HEAPU8.set(bytes, at);
            const plays = module._quibbet_play_own(at, bytes.length);
            module._free(at);
            return plays ? null : answer();
        },
        step() {
            module._quibbet_step();
            return answer();
        },
        closeWins: () => !!module._quibbet_close_wins(),
        untilTick: (elapsed) => module._quibbet_until_tick(elapsed),
    };
}

// The languages whose scripts the module carries (the web build's
// QUIBBET_LANGUAGES, and the original for any other); every other script is
// fetched from scripts/ for the player who plays it, and goes through the
// same loader as a link's. One that cannot be fetched or played leaves the
// original, and nothing is said.
const carried = new Set(["zh_TW", "en", "zh_CN"]);
async function builtIn(rules, language) {
    if (!carried.has(language) && /^[a-z]{2}(_[A-Z]{2})?$/.test(language)) {
        try {
            const response = await fetch("scripts/data-" + language + ".xml");
            if (response.ok && !rules.own(new Uint8Array(await response.arrayBuffer())))
                return null;
        } catch (error) {
            // Offline with no copy kept: the original plays.
        }
    }
    rules.builtIn(language);
    return null;
}

if (typeof importScripts === "function") {
    importScripts("quibbet_rules.js");
    const ready = QuibbetRules().then(quibbetRules);
    // The ticks keep one grid from the game's start.
    let start = performance.now();
    let waiting = false;
    onmessage = async ({ data }) => {
        const rules = await ready;
        if (data.play) {
            const refused = data.play === "own" ? rules.own(data.bytes) : await builtIn(rules, data.language);
            if (refused) {
                postMessage({ refused });
                return;
            }
            start = performance.now();
            waiting = false;
            postMessage({ step: rules.step() });
        } else if (data.press && !waiting) {
            waiting = true;
            setTimeout(() => {
                waiting = false;
                postMessage({ step: rules.step() });
            }, rules.untilTick(performance.now() - start));
        } else if (data.close) {
            postMessage({ wins: rules.closeWins() });
        }
    };
} else if (typeof module === "object") {
    module.exports = quibbetRules;
}
