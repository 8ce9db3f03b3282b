// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// The game's page: its strings in the game's language, the whole window on
// any screen, the game loaded through Qt's loader, and the offline copy.
"use strict";

QuibbetStrings.apply(document);

const game = document.getElementById("game");
const loading = document.getElementById("loading");
const over = document.getElementById("over");
const screen = document.getElementById("screen");
const status = document.getElementById("status");

// The window as it opens, drawn at build time in each language, is shown at
// once where Qt will draw it; Qt's canvas covers it with its first frame. A
// shared link's script opens on a line of its own: it waits on the loading
// line instead.
const picture = document.getElementById("picture");
const pictured = location.hash.length <= 1;
if (pictured) {
    picture.src = "window-" + QuibbetStrings.lang + ".png";
    picture.hidden = false;
} else {
    loading.classList.remove("pictured");
    document.getElementById("first-line").remove();
}

// The whole box on any screen (fit.js). The layer's buttons keep the least
// size a finger needs as shown, so a new scale places them anew (a resize
// alone comes before the fit).
const fitted = QuibbetFit(game, () => {
    if (typeof QuibbetAccess === "object")
        QuibbetAccess.fitted();
});

// Qt sizes its screen by the canvas's box as shown, which the scale shrinks
// below the window's size: it is given the box as laid out. Qt reads a
// mouse's place in the canvas's own pixels (offsetX), which need nothing.
screen.getBoundingClientRect = function () {
    const seen = Element.prototype.getBoundingClientRect.call(this);
    return new DOMRect(seen.x, seen.y, this.offsetWidth, this.offsetHeight);
};
// A finger's place, though, Qt takes in the page's pixels, which the scale
// moves off the window's. While scaled, Qt gets no touch events and a finger
// is handed over as the mouse, in the canvas's own pixels.
for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
    game.addEventListener(type, (event) => {
        if (fitted.scale < 1)
            event.stopPropagation();
    }, { capture: true });
}
function asMouse(event) {
    if (fitted.scale === 1 || event.pointerType === "mouse")
        return;
    const mouse = new PointerEvent(event.type, { pointerId: event.pointerId, pointerType: "mouse", isPrimary: true,
        clientX: event.clientX, clientY: event.clientY, button: event.button, buttons: event.buttons, bubbles: true });
    Object.defineProperties(mouse, { offsetX: { value: event.offsetX }, offsetY: { value: event.offsetY } });
    screen.dispatchEvent(mouse);
}
for (const type of ["pointerdown", "pointermove", "pointerup"])
    screen.addEventListener(type, asMouse);

function show(state) {
    loading.hidden = state !== loading;
    over.hidden = state !== over;
    screen.style.display = state === screen ? "block" : "none";
    QuibbetAccess.shown(state);
}

// Called by the game once its last window has closed.
function quibbetOver() { show(over); }
document.getElementById("again").addEventListener("click", () => location.reload());
screen.addEventListener("contextmenu", (event) => event.preventDefault());

// Qt's frame takes presses on its close button from a mouse only, so a
// finger's tap on it (or just beside it: the button is small on a phone)
// is handed to the game, which closes its window as the button would. A
// mouse's press there is the game's too, and Qt never sees it, so that both
// close the one way; Qt 6.4's own left its frame drawn pressed, the close
// button alone, when the game refused the close (our Qt build mends that too).
const closeZone = { left: 612, right: 648, top: 0, bottom: 26 };
const inCloseZone = (event) => event.offsetX >= closeZone.left && event.offsetX < closeZone.right &&
    event.offsetY >= closeZone.top && event.offsetY < closeZone.bottom;
let closePress = null;
// While scaled, the finger is the mouse already (above): its own events,
// which come after the mouse's, leave the press to that.
const fingerAsMouse = (event) => event.pointerType !== "mouse" && fitted.scale < 1;
screen.addEventListener("pointerdown", (event) => {
    if (fingerAsMouse(event))
        return;
    const mouse = event.pointerType === "mouse";
    closePress = inCloseZone(event) ? event.pointerId : null;
    if (closePress !== null && mouse)
        event.stopImmediatePropagation();
});
screen.addEventListener("pointerup", (event) => {
    if (fingerAsMouse(event))
        return;
    const pressed = event.pointerId === closePress;
    closePress = null;
    if (pressed && event.pointerType === "mouse")
        event.stopImmediatePropagation();
    if (pressed && inCloseZone(event))
        qtLoader.module().quibbetClose();
});

// Qt's loader says what went wrong in English, on the console; the player
// reads it in their language.
function fail(text) {
    status.textContent = text;
    show(loading);
}
// Qt asks what the clipboard may do, which the game never uses; WebKit knows
// neither name and rejects the question, which lands on the console. The
// answer is Qt's to ignore, so a refusal is as good as any.
if (navigator.permissions) {
    const query = navigator.permissions.query.bind(navigator.permissions);
    navigator.permissions.query = (descriptor) => {
        const asked = query(descriptor);
        return /^clipboard-/.test(descriptor && descriptor.name) ? asked.catch(() => ({ state: "denied" })) : asked;
    };
}
// Qt's loader is made only when the game starts: making it asks whether
// WebGL works, by making a WebGL context, tens of milliseconds of a phone's
// main thread that the page's first paint need not wait for.
let qtLoader;
function makeLoader() {
    return QtLoader({
        canvasElements: [screen],
        showLoader: () => { status.textContent = QuibbetStrings.text.loading; show(loading); },
        showError: () => fail(qtLoader.canLoadQt ? QuibbetStrings.text.crashed : QuibbetStrings.text.unsupported),
        // Status 2 is the game refusing a shared link's script before any window
        // opens. Its exit from main ends in a trap, which the loader counts as a
        // crash, so the status is read first. (link.js is loaded with a link,
        // and declares QuibbetLink with const: it is no property of window.)
        showExit: (crashed, code) => code === 2 && typeof QuibbetLink === "object" ? QuibbetLink.refused()
            : crashed ? fail(QuibbetStrings.text.crashed) : show(over),
        showCanvas: () => show(screen),
    });
}
// A reload while the game downloads cuts the downloads off, and Qt's loader
// would say so on the console on its way out: a download cut off by the
// page's own leaving never settles instead, and the new page loads clean.
let leaving = false;
for (const type of ["beforeunload", "pagehide"])
    window.addEventListener(type, () => { leaving = true; });
// Back from the browser's history cache, the page has not left after all.
window.addEventListener("pageshow", () => { leaving = false; });
const settle = (promise) => promise.catch((error) => leaving ? new Promise(() => {}) : Promise.reject(error));
const download = window.fetch.bind(window);
window.fetch = (...args) => settle(download(...args).then((response) => {
    // The body can be cut off as well, after the response has come.
    for (const read of ["text", "arrayBuffer"]) {
        const own = response[read].bind(response);
        response[read] = () => settle(own());
    }
    return response;
}));
function start() {
    qtLoader = qtLoader || makeLoader();
    // Qt 6.4's loader calls its module's onAbort when a download fails (a
    // reload cuts one off) before it has set one up: given here, it says so
    // on the page. The loader keeps that module's settings on the window.
    window.moduleConfig.onAbort = () => fail(QuibbetStrings.text.crashed);
    qtLoader.loadEmscriptenModule(document.body.dataset.program);
}

// The picture's dot, in the frame's pixels (the first line is centred): a
// press on it before the game is on is kept, and handed to the game as its
// first press once its window is shown; if the wait is long, the page says
// so. A finger gets some slack round the dot.
const firstDot = { x: 324, y: 266, radius: 25 };
const slack = 12;
let kept = false;
let keptSaid = 0;
let gameShown = false;
game.addEventListener("click", (event) => {
    if (!pictured || gameShown || kept)
        return;
    const box = game.getBoundingClientRect();
    const x = (event.clientX - box.left) / fitted.scale, y = (event.clientY - box.top) / fitted.scale;
    if (Math.hypot(x - firstDot.x, y - firstDot.y) > firstDot.radius + slack)
        return;
    kept = true;
    keptSaid = setTimeout(() => { document.getElementById("waiting").hidden = false; }, 1000);
});
// Called by the game once its window is shown, from inside its start: the
// kept press goes in once that is over, as a press of its own. Qt draws its
// first frame in the next animation frame; the picture goes once that has
// been shown.
function quibbetShown() {
    gameShown = true;
    clearTimeout(keptSaid);
    if (kept)
        setTimeout(() => qtLoader.module().quibbetPress(), 0);
    kept = false;
    requestAnimationFrame(() => requestAnimationFrame(() => { picture.hidden = true; }));
}

// A player's own script rides in the fragment (make.html writes such links):
// the code that reads it is loaded only then.
if (location.hash.length > 1) {
    const link = document.createElement("script");
    link.src = "link.js";
    // The link's script goes into the settings that making the loader
    // sets up, so here the loader is made first.
    link.onload = () => {
        qtLoader = makeLoader();
        QuibbetLink.play(start);
    };
    link.onerror = () => fail(QuibbetStrings.text.linkDamaged);
    document.head.append(link);
} else {
    // The download waits until the picture has been painted: Lighthouse's
    // phone then counts it, not the game's 2.4 MB, towards the largest paint.
    // Where the browser tells of its largest paint, that is waited for (a
    // busy phone shows a frame well after it has drawn it); elsewhere a frame
    // after the picture is decoded. A hidden tab paints nothing: after two
    // seconds the game starts anyway.
    let started = false;
    const go = () => {
        if (!started)
            start();
        started = true;
    };
    if (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes.includes("largest-contentful-paint")) {
        new PerformanceObserver((list, observer) => {
            if (list.getEntries().some((entry) => entry.element === picture)) {
                observer.disconnect();
                setTimeout(go, 0);
            }
        }).observe({ type: "largest-contentful-paint", buffered: true });
    } else {
        const painted = () => requestAnimationFrame(() => setTimeout(go, 0));
        picture.decode().then(painted, painted);
    }
    setTimeout(go, 2000);
}
// A link pasted into this tab is a new game.
window.addEventListener("hashchange", () => location.reload());

// The offline copy: the worker keeps every file of this release.
if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("no offline copy:", error));
