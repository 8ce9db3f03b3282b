// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// The game's window drawn by the browser (game.html): the dot a button, the
// line text, the "I win!" box a dialog. Every step, the wrap and a close's
// verdict come from the game's own C++ in a worker (rules-worker.js); this
// file only shows its answers and hands it the player's presses. Needs
// strings.js.
"use strict";

(() => {
    const strings = QuibbetStrings;
    const $ = (id) => document.getElementById(id);
    const line = $("line"), box = $("box"), windowBox = $("window"), over = $("over");
    // The field's middle, where the desktop's scene has its origin.
    const middle = { x: 320, y: 240 };
    // The page's language as the game's C++ names its script.
    const script = { "zh-Hant": "zh_TW", "zh-Hans": "zh_CN" }[strings.lang] || strings.lang.replace("-", "_");

    strings.apply(document);
    // The page's own words read right to left where the language does; the
    // window, its dot and its line's box stay as the desktop draws them.
    if (strings.lang === "ar")
        document.documentElement.dir = "rtl";
    // The whole window on any screen.
    QuibbetFit(windowBox, () => {});
    for (const element of document.querySelectorAll("[data-label]"))
        element.setAttribute("aria-label", strings.text[element.dataset.label]);

    let dot = $("dot");
    let worker;
    // A press is the same whichever way it comes (a click, a tap, Enter or
    // Space, a screen reader's action): the button's click. The worker takes
    // it at the next tick; presses while one waits are that one.
    const press = () => worker.postMessage({ press: true });

    // Each step after the first a new button where the dot now is, taking
    // the focus straight from the old one, as each step is a new dot on the
    // desktop: a screen reader speaks the focused button with its line, once,
    // in every engine (WebKit says nothing of a live region's change, and
    // Firefox would say a line twice). The first step takes the button the
    // page opened with, and the focus once the game is on.
    function show(step) {
        const steps = Number(document.body.dataset.steps || 0);
        const next = steps ? dot.cloneNode(false) : dot;
        Object.assign(next.style, { left: middle.x + step.x + "px", top: middle.y + step.y + "px",
                                    width: step.width + "px", height: step.height + "px" });
        line.textContent = step.text;
        // How many steps the window has shown: what the page's players wait on.
        document.body.dataset.steps = steps + 1;
        if (!steps) {
            dot.focus({ preventScroll: true });
            return;
        }
        next.addEventListener("click", press);
        dot.removeAttribute("id");
        dot.after(next);
        if (document.activeElement === dot)
            next.focus({ preventScroll: true });
        dot.remove();
        dot = next;
    }

    // The link's script (made by make.html, "#s=" and its packed bytes),
    // unpacked by link.js, which only a link loads; null for the built-in.
    // Whether it plays is the game's loader's to say, in the worker.
    const load = (tag, attributes) => new Promise((resolve, reject) => {
        const element = Object.assign(document.createElement(tag), attributes, { onload: resolve, onerror: reject });
        document.head.append(element);
    });
    async function linked() {
        if (!location.hash.startsWith("#s="))
            return null;
        // The larger Kai face's slices, each fetched only if a line needs it.
        load("link", { rel: "stylesheet", href: "kai-slices.css" }).catch(() => {});
        await load("script", { src: "link.js" });
        if (location.href.length > QuibbetLink.limits.link)
            throw new QuibbetLink.Problem("over", "link");
        return QuibbetLink.decode(location.hash);
    }
    // The loader's refusals that are a script longer than the game plays.
    const tooLong = new Set(["too-large", "too-many-entries", "text-too-long"]);

    // A link that cannot be played says why in the player's language, with
    // a way to the game's own script, in place of the window.
    function refuse(kind) {
        $("link-problem-text").textContent = tooLong.has(kind) || kind === "over" ? strings.text.linkOver
            : strings.text.linkDamaged;
        $("link-original").href = location.pathname + location.search;
        windowBox.hidden = true;
        $("link-problem").hidden = false;
        $("link-original").focus({ preventScroll: true });
    }

    function start(bytes) {
        worker = new Worker("rules-worker.js");
        worker.onmessage = ({ data }) => {
            if (data.refused)
                refuse(data.refused.kind);
            else if (data.step)
                show(data.step);
            else if ("wins" in data)
                data.wins ? box.showModal() : end();
        };
        document.body.dataset.steps = 0;
        worker.postMessage(bytes ? { play: "own", bytes } : { play: "built-in", language: script });
        over.hidden = true;
        windowBox.hidden = false;
    }

    function end() {
        worker.terminate();
        // The focus goes straight from the window (the box gives it back to
        // the close button) to the new game, and only then does the window
        // go: hidden first, it would drop the focus on the page itself.
        over.hidden = false;
        $("again").focus({ preventScroll: true });
        requestAnimationFrame(() => {
            if (!over.hidden)
                windowBox.hidden = true;
        });
    }

    dot.addEventListener("click", press);
    $("close").addEventListener("click", () => worker.postMessage({ close: true }));
    $("ok").addEventListener("click", () => box.close());
    // OK, Escape or the box closed any other way: the window closes with it.
    box.addEventListener("close", end);
    linked().then((bytes) => {
        if (bytes) {
            // Someone else's words: the line is theirs, in whatever language.
            line.textContent = "";
            line.lang = "";
            $("link-notice").hidden = false;
        }
        $("again").addEventListener("click", () => {
            line.textContent = bytes ? "" : strings.text.firstLine;
            start(bytes);
        });
        start(bytes);
    }, (problem) => refuse(problem.kind));
})();
