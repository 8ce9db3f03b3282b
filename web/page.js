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

// A phone lays a page out at its own width and shows it at one CSS pixel to
// one of its own, which cuts the 648 px window off. The layout is widened
// instead, until the whole box fits both ways; the browser then shows it
// scaled down, and Qt draws at the scale it is shown at, so it stays sharp
// and every tap lands in Qt's own coordinates. A screen that holds the box
// keeps one to one. Desktop browsers ignore this and show it one to one.
const viewport = document.querySelector('meta[name="viewport"]');
function fit() {
    const box = document.body.getBoundingClientRect();
    // The visible part's shape, whatever the scale it is shown at now.
    const aspect = window.innerWidth / window.innerHeight;
    const deviceWidth = window.screen.width;
    let content = "width=device-width";
    if (deviceWidth < box.width || deviceWidth / aspect < box.height)
        content = "width=" + Math.ceil(Math.max(box.width, box.height * aspect));
    if (viewport.content !== content)
        viewport.content = content;
}
fit();
window.addEventListener("resize", fit);
window.addEventListener("orientationchange", fit);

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
// is handed to the game, which closes its window as the button would.
const closeZone = { left: 612, right: 648, top: 0, bottom: 26 };
const inCloseZone = (event) => event.offsetX >= closeZone.left && event.offsetX < closeZone.right &&
    event.offsetY >= closeZone.top && event.offsetY < closeZone.bottom;
let closePress = null;
screen.addEventListener("pointerdown", (event) => {
    closePress = event.pointerType !== "mouse" && inCloseZone(event) ? event.pointerId : null;
});
screen.addEventListener("pointerup", (event) => {
    if (event.pointerId === closePress && inCloseZone(event))
        qtLoader.module().quibbetClose();
    closePress = null;
});

// Qt's loader says what went wrong in English, on the console; the player
// reads it in their language.
function fail(text) {
    status.textContent = text;
    show(loading);
}
const qtLoader = QtLoader({
    canvasElements: [screen],
    showLoader: () => { status.textContent = QuibbetStrings.text.loading; show(loading); },
    showError: () => fail(qtLoader.canLoadQt ? QuibbetStrings.text.crashed : QuibbetStrings.text.unsupported),
    // Status 2 is the game refusing a shared link's script before any window opens.
    showExit: (crashed, code) => crashed ? fail(QuibbetStrings.text.crashed)
        : code === 2 && window.QuibbetLink ? QuibbetLink.refused() : show(over),
    showCanvas: () => show(screen),
});
function start() { qtLoader.loadEmscriptenModule(document.body.dataset.program); }
// A player's own script rides in the fragment (make.html writes such links):
// the code that reads it is loaded only then.
if (location.hash.length > 1) {
    const link = document.createElement("script");
    link.src = "link.js";
    link.onload = () => QuibbetLink.play(start);
    link.onerror = () => fail(QuibbetStrings.text.linkDamaged);
    document.head.append(link);
} else {
    start();
}
// A link pasted into this tab is a new game.
window.addEventListener("hashchange", () => location.reload());

// The offline copy: the worker keeps every file of this release.
if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn("no offline copy:", error));
