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
    const field = $("field"), line = $("line"), box = $("box"), windowBox = $("window"), over = $("over");
    // The field's middle, where the desktop's scene has its origin.
    const middle = { x: 320, y: 240 };
    // The game's languages as its C++ names their scripts.
    const scripts = { "zh-Hant": "zh_TW", "zh-Hans": "zh_CN", en: "en" };

    strings.apply(document);
    for (const element of document.querySelectorAll("[data-label]"))
        element.setAttribute("aria-label", strings.text[element.dataset.label]);

    let dot = $("dot");
    let worker;
    // A press is the same whichever way it comes (a click, a tap, Enter or
    // Space, a screen reader's action): the button's click. The worker takes
    // it at the next tick; presses while one waits are that one.
    const press = () => worker.postMessage({ press: true });

    // Each step a new button where the dot now is: a screen reader hears the
    // new focused button, named and described by its line, once.
    function show(step) {
        const next = dot.cloneNode(false);
        next.addEventListener("click", press);
        Object.assign(next.style, { left: middle.x + step.x + "px", top: middle.y + step.y + "px",
                                    width: step.width + "px", height: step.height + "px" });
        line.textContent = step.text;
        // How many steps the window has shown: what the page's players wait on.
        document.body.dataset.steps = Number(document.body.dataset.steps || 0) + 1;
        const focused = document.activeElement === dot;
        dot.replaceWith(next);
        dot = next;
        if (focused)
            dot.focus();
    }

    function start() {
        worker = new Worker("rules-worker.js");
        worker.onmessage = ({ data }) => {
            if (data.step)
                show(data.step);
            else if ("wins" in data)
                data.wins ? box.showModal() : end();
        };
        document.body.dataset.steps = 0;
        worker.postMessage({ play: "built-in", language: scripts[strings.lang] });
        over.hidden = true;
        windowBox.hidden = false;
        dot.focus();
    }

    function end() {
        worker.terminate();
        windowBox.hidden = true;
        over.hidden = false;
        $("again").focus();
    }

    dot.addEventListener("click", press);
    $("close").addEventListener("click", () => worker.postMessage({ close: true }));
    $("ok").addEventListener("click", () => box.close());
    // OK, Escape or the box closed any other way: the window closes with it.
    box.addEventListener("close", end);
    $("again").addEventListener("click", () => {
        line.textContent = strings.text.firstLine;
        start();
    });
    start();
})();
