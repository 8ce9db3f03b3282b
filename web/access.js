// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// What a screen reader or a keyboard finds of the game: Qt 6.4 has no
// accessibility on the web, and its canvas is only pixels. Beside the canvas
// the page keeps its own layer, on from the start: a real button over the
// dot, described by the dot's line, one over the frame's close button, and
// the closing box as an alert dialog. The game tells it every
// change (app/web/pagebridge.cpp); the buttons press through the game's own
// entries. Pointers go through the layer to the canvas, so a click is the
// game's as ever. Needs strings.js; page.js calls shown() as its state changes.
"use strict";

const QuibbetAccess = (() => {
    const text = QuibbetStrings.text;
    const canvas = document.getElementById("screen");
    const game = document.getElementById("game");
    // A target no smaller than this, in CSS pixels, however small the dot.
    const least = 24;

    const make = (tag, id, className) => {
        const element = document.createElement(tag);
        element.id = id;
        if (className)
            element.className = className;
        return element;
    };
    const button = (id, name) => {
        const element = make("button", id, "access-over");
        element.type = "button";
        element.setAttribute("aria-label", name);
        return element;
    };

    const layer = make("div", "access");
    layer.hidden = true;
    // Text only: a shared script's line is a stranger's words, never markup.
    const line = make("div", "access-line", "access-unseen");
    const dotButton = () => {
        const element = button("access-dot", text.dot);
        element.setAttribute("aria-describedby", line.id);
        element.addEventListener("click", () => qt() && qt().quibbetPress());
        return element;
    };
    let dot = dotButton();
    const close = button("access-close", text.close);
    const box = make("div", "access-box");
    box.hidden = true;
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-modal", "true");
    box.setAttribute("aria-labelledby", "access-box-title");
    box.setAttribute("aria-describedby", "access-box-text");
    const boxTitle = make("div", "access-box-title", "access-unseen");
    const boxText = make("div", "access-box-text", "access-unseen");
    const ok = button("access-ok", "");
    // WebKit's reader speaks only what takes the focus, not the dialog
    // around it: OK carries the box's words.
    ok.setAttribute("aria-describedby", "access-box-title access-box-text");
    box.append(boxTitle, boxText, ok);
    layer.append(line, dot, close, box);
    canvas.after(layer);

    // Qt makes its canvas editable, for the clipboard, and focuses it; a
    // screen reader would hear an unnamed edit field. The layer stands for
    // it, so it leaves the tree and the tab order, and the focus goes to the
    // dot once the game is on. A click still focuses it (then a reader finds
    // it named, focused or not) and Qt takes its keys.
    canvas.setAttribute("aria-hidden", "true");
    canvas.setAttribute("aria-label", "Ostra Quibbet");
    canvas.tabIndex = -1;
    // A player who points at the game sees it: the focus goes back to the
    // canvas (Qt's press handler keeps the browser from moving it), and the
    // ring, which would point out the pinpoint, goes with it.
    canvas.addEventListener("pointerdown", () => {
        if (layer.contains(document.activeElement))
            canvas.focus({ preventScroll: true });
    });
    // On phones Qt adds a field off screen, for the phone's keyboard. It keeps
    // working, named and out of the tab order.
    new MutationObserver((changes) => {
        for (const change of changes)
            for (const node of change.addedNodes)
                if (node.nodeName === "INPUT" && !node.hasAttribute("aria-label")) {
                    node.setAttribute("aria-label", text.keyboard);
                    node.tabIndex = -1;
                }
    }).observe(document.body, { childList: true, subtree: true });

    const qt = () => (typeof qtLoader === "object" ? qtLoader.module() : null);

    // Places element over rect, given in the coordinates of Qt's screen (of
    // size screen), which the canvas shows at whatever scale the page's fit
    // gives it: the layer sits in #game, which may be scaled itself. The
    // canvas's box is read as shown: page.js answers Qt with the box as laid
    // out, unscaled.
    function place(element, rect, screen) {
        const shown = Element.prototype.getBoundingClientRect.call(canvas);
        const frame = game.getBoundingClientRect();
        const own = frame.width / game.offsetWidth || 1;
        const sx = shown.width / screen.width;
        const sy = shown.height / screen.height;
        const width = Math.max(rect.width * sx, least);
        const height = Math.max(rect.height * sy, least);
        const cx = shown.left - frame.left + (rect.x + rect.width / 2) * sx;
        const cy = shown.top - frame.top + (rect.y + rect.height / 2) * sy;
        Object.assign(element.style, {
            left: (cx - width / 2) / own + "px", top: (cy - height / 2) / own + "px",
            width: width / own + "px", height: height / own + "px",
        });
    }
    // [element, rect, screen] for the window's buttons, and for the box's OK.
    let windowPlaces = [];
    let okPlace = null;
    function placeAll() {
        for (const [element, rect, screen] of okPlace ? windowPlaces.concat([okPlace]) : windowPlaces)
            place(element, rect, screen);
    }
    window.addEventListener("resize", placeAll);

    let playing = false;
    let started = false;
    let focused = false;
    function update() {
        layer.hidden = !(playing && started);
        if (layer.hidden)
            return;
        placeAll();
        // The first time only: later the player puts the focus where they like.
        // Never scrolled to: a browser that shows the page scaled would move
        // it under the player's finger (WebKit did, off the box's OK).
        if (!focused && (document.activeElement === canvas || document.activeElement === document.body))
            dot.focus({ preventScroll: true });
        focused = true;
    }

    close.addEventListener("click", () => qt() && qt().quibbetClose());
    ok.addEventListener("click", () => qt() && qt().quibbetAnswer());
    box.addEventListener("keydown", (event) => {
        // The box has only OK, which Qt's Escape presses too.
        if (event.key === "Escape")
            ok.click();
    });

    // From the game: the line now shown.
    function onLine(words) {
        // The built-in script is in the page's language; a shared one in
        // whatever its writer wrote, which nobody knows.
        line.lang = typeof QuibbetLink === "object" ? "" : QuibbetStrings.lang;
        line.textContent = words;
        // Each step is a new dot's button, which takes the focus from the old
        // one, as each step is a new dot on the desktop: a screen reader
        // speaks the focused button with its line in every engine, where
        // WebKit tells it nothing of a live region's change, and Firefox
        // would say a live region's line a second time.
        const next = dotButton();
        next.hidden = dot.hidden;
        next.style.cssText = dot.style.cssText;
        dot.removeAttribute("id");
        dot.after(next);
        if (document.activeElement === dot)
            next.focus({ preventScroll: true });
        for (const place of windowPlaces)
            if (place[0] === dot)
                place[0] = next;
        dot.remove();
        dot = next;
    }
    // Where the dot is drawn, and the window's frame with the height of its
    // title bar, whose right end holds the close button.
    function onDot(rect, frame, title, screen) {
        const side = Math.max(title, 1);
        const closeRect = { x: frame.x + frame.width - side, y: frame.y, width: side, height: side };
        windowPlaces = [[dot, rect, screen], [close, closeRect, screen]];
        started = true;
        update();
    }
    function onBox(title, words, okName, okRect, screen) {
        boxTitle.textContent = title;
        boxText.textContent = words;
        ok.setAttribute("aria-label", okName);
        // While the box is open the window takes no press, as on the desktop.
        dot.hidden = close.hidden = true;
        box.hidden = false;
        okPlace = [ok, okRect, screen];
        placeAll();
        ok.focus({ preventScroll: true });
    }
    function onBoxClosed() {
        box.hidden = true;
        okPlace = null;
        dot.hidden = close.hidden = false;
    }

    // From the page: state is the element it shows now.
    function shown(state) {
        playing = state === canvas;
        update();
        // A game over is read out from its new-game button.
        if (state.id === "over")
            document.getElementById("again").focus({ preventScroll: true });
    }

    // fitted: the page has scaled the box anew, so the layer follows it.
    return { line: onLine, dot: onDot, box: onBox, boxClosed: onBoxClosed, shown, fitted: placeAll };
})();
