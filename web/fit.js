// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// The game's box (the window with its frame, whichever page draws it) whole
// on any screen. Loaded before the page's own script:
//   const fitted = QuibbetFit(box, after)   box: the element to fit; after:
//                                           called once a new scale is set
//   fitted.scale                            the scale the box is shown at
"use strict";

function QuibbetFit(game, after) {
    const state = { scale: 1 };
    // A phone lays a page out at its own width and shows it at one CSS pixel
    // to one of its own, which cuts the 648 px window off. The layout is
    // widened instead, until the whole box fits both ways; the browser then
    // shows it scaled down, and the game is drawn at the scale it is shown
    // at, so it stays sharp and every tap lands where it is drawn. A screen
    // that holds the box keeps one to one.
    const viewport = document.querySelector('meta[name="viewport"]');
    // Desktop browsers (and WebKitGTK at any size) ignore the viewport meta,
    // so a window narrower than the game would cut it off: there the game's
    // box itself is shown scaled down, at state.scale.
    function fit() {
        const body = document.body, view = document.documentElement;
        // The page's box as laid out at one to one, whatever the scale now.
        const box = { width: body.offsetWidth + game.offsetWidth * (1 - state.scale),
                      height: body.offsetHeight + game.offsetHeight * (1 - state.scale) };
        // The visible part's shape, whatever the scale it is shown at now,
        // and its width at one to one (pinch zoom changes both of these
        // together): the screen's, or the part of it the browser has. The
        // visual viewport has it unrounded: the window's rounded sizes give a
        // turned phone a layout a pixel short of the box, which then scrolls.
        const v = window.visualViewport;
        const aspect = v ? v.width / v.height : window.innerWidth / window.innerHeight;
        const deviceWidth = v ? v.width * v.scale : window.screen.width;
        let content = "width=device-width";
        if (deviceWidth < box.width || deviceWidth / aspect < box.height)
            content = "width=" + Math.ceil(Math.max(box.width, box.height * aspect));
        if (viewport.content !== content)
            viewport.content = content;
        // The layout viewport: as wide as the meta asked where it is
        // honoured, as the window where not. Pinch zoom leaves it alone.
        const scale = Math.min(1, (view.clientWidth - box.width + game.offsetWidth) / game.offsetWidth,
            (view.clientHeight - box.height + game.offsetHeight) / game.offsetHeight);
        if (scale === state.scale)
            return;
        state.scale = scale;
        game.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
        // The box takes only the room it is shown in, so nothing scrolls.
        game.style.marginRight = scale < 1 ? -game.offsetWidth * (1 - scale) + "px" : "";
        game.style.marginBottom = scale < 1 ? -game.offsetHeight * (1 - scale) + "px" : "";
        after();
    }
    // A turn or a drag of the window's edge sends resize events in a burst: the
    // page is laid out once for them, in the next frame.
    let fitting = 0;
    function refit() {
        if (!fitting)
            fitting = requestAnimationFrame(() => { fitting = 0; fit(); });
    }
    fit();
    window.addEventListener("resize", refit);
    window.addEventListener("orientationchange", refit);
    // The page changes size with no resize event too: a link's notice goes in
    // under the box after this first fit, and a scroll bar that comes or goes
    // changes the layout's width (Firefox's takes 12 px of a narrow window).
    if (window.ResizeObserver) {
        const resized = new ResizeObserver(refit);
        resized.observe(document.body);
        resized.observe(document.documentElement);
    }
    return state;
}

if (typeof module === "object")
    module.exports = QuibbetFit;
