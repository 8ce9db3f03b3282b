// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// A player's own script in a link: the script in the game's format, UTF-8,
// compressed with the browser's CompressionStream (raw deflate) and
// base64url-encoded, after "#s=" in the URL's fragment, which no browser
// sends to any server. make.html writes such links; index.html loads this
// file only when it is opened with a fragment, and plays the script with
// QuibbetLink.play. Needs strings.js. Loaded by node in the tests.
"use strict";

const QuibbetLink = (() => {
    // What the game's loader takes (script/scriptlimits.h, which a test holds
    // these to), and the longest link the page makes or opens.
    const limits = { entries: 1000, characters: 200, bytes: 1048576, link: 16384 };
    const prefix = "#s=";
    // The label's width in the game's 640 px window, at the label's 20 px:
    // a wider line is cut at both ends.
    const labelWidth = 616;
    const labelPixels = 20;
    // The page's faces are Kai's alone. A line with a character they lack is
    // drawn by the browser's own text engine (app/web/browserline.cpp), in
    // the player's own fonts: these, at the label's size.
    const ownFonts = "sans-serif";

    class Problem extends Error {
        // kind: "damaged" or "over"; what: the limit passed, for "over".
        constructor(kind, what) {
            super(kind + (what ? " (" + what + ")" : ""));
            this.kind = kind;
            this.what = what;
        }
    }

    function base64url(bytes) {
        let binary = "";
        for (let i = 0; i < bytes.length; i += 0x8000)
            binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
    }

    function unbase64url(text) {
        if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1)
            throw new Problem("damaged");
        const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
        const bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i)
            bytes[i] = binary.charCodeAt(i);
        return bytes;
    }

    async function collect(stream, most) {
        const reader = stream.getReader();
        const parts = [];
        let size = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            size += value.length;
            // A small link can inflate to a great deal: stop one past the limit.
            if (size > most) {
                reader.cancel().catch(() => {});
                throw new Problem("over", "bytes");
            }
            parts.push(value);
        }
        const out = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
            out.set(part, at);
            at += part.length;
        }
        return out;
    }

    // The fragment, "#s=...", for a script's text.
    async function encode(xml) {
        const stream = new Blob([new TextEncoder().encode(xml)]).stream().pipeThrough(new CompressionStream("deflate-raw"));
        return prefix + base64url(await collect(stream, Infinity));
    }

    // The script's bytes from a fragment; throws a Problem.
    async function decode(fragment) {
        if (!fragment.startsWith(prefix))
            throw new Problem("damaged");
        const packed = unbase64url(fragment.slice(prefix.length));
        try {
            return await collect(new Blob([packed]).stream().pipeThrough(new DecompressionStream("deflate-raw")),
                                 limits.bytes);
        } catch (error) {
            throw error instanceof Problem ? error : new Problem("damaged");
        }
    }

    // Unicode characters, as the loader counts them: one emoji is one, and
    // so is each part of a family joined by U+200D or each half of a flag.
    function characters(text) {
        let count = 0;
        for (const _ of text)
            ++count;
        return count;
    }

    // What a reader counts as one character: a family, a flag, a letter
    // with its accents. (Code points where a browser has no segmenter.)
    const segmenter = typeof Intl === "object" && Intl.Segmenter ? new Intl.Segmenter() : null;
    function graphemes(text) {
        return segmenter ? Array.from(segmenter.segment(text), (part) => part.segment) : Array.from(text);
    }

    // The entries, read as the game's loader reads a player's script, or a
    // Problem thrown: one entry for each node under the document element
    // (the parser drops text that is only white space), each with a dottype
    // of 0, 1 or 2 and a text.
    function parse(bytes) {
        if (bytes.length > limits.bytes)
            throw new Problem("over", "bytes");
        let source;
        try {
            source = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
        } catch (error) {
            throw new Problem("damaged");
        }
        const document = new DOMParser().parseFromString(source, "application/xml");
        if (document.getElementsByTagName("parsererror").length || !document.documentElement)
            throw new Problem("damaged");
        const entries = [];
        for (const node of document.documentElement.childNodes) {
            if ((node.nodeType === Node.TEXT_NODE) && !/[^ \t\r\n]/.test(node.data))
                continue;
            if (entries.length === limits.entries)
                throw new Problem("over", "entries");
            const field = (name) => node.nodeType === Node.ELEMENT_NODE
                ? Array.from(node.children).find((child) => child.tagName === name) : undefined;
            const dotType = field("dottype");
            const text = field("text");
            if (!dotType || !text || !/^\s*[+-]?[0-9]+\s*$/.test(dotType.textContent))
                throw new Problem("damaged");
            const kind = parseInt(dotType.textContent, 10);
            if (kind < 0 || kind > 2)
                throw new Problem("damaged");
            // A letter and its accent typed apart is the same letter, which
            // the faces hold whole.
            const line = text.textContent.normalize("NFC");
            if (characters(line) > limits.characters)
                throw new Problem("over", "characters");
            entries.push({ kind, text: line, composed: line !== text.textContent });
        }
        if (!entries.length)
            throw new Problem("damaged");
        return entries;
    }

    // The script's text in the layout of the built-in ones.
    function toXml(entries) {
        const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
        let xml = "<quibbet>\n";
        for (const entry of entries)
            xml += "\t<state>\n\t    <dottype>" + entry.kind + "</dottype>\n\t    <text>" + escape(entry.text)
                + "</text>\n\t</state>\n";
        return xml + "</quibbet>\n";
    }

    // The faces: which characters the built-in face and each slice of the
    // larger one hold (faces.json, written with the slices at build time).
    let facesPromise;
    function faces() {
        facesPromise = facesPromise || fetch("faces.json").then((response) => response.json()).then((table) => {
            const builtin = new Set(table.builtin);
            const slice = new Map();
            for (const entry of table.slices)
                for (const c of entry.chars)
                    slice.set(c, entry);
            return { table, builtin, slice };
        });
        return facesPromise;
    }

    // What the texts need beyond the built-in face: the slices to load for
    // the lines that Kai draws whole, and the characters, whole as a reader
    // sees them, that no Kai face has: their lines the browser draws, and
    // they need no slice.
    function needs(known, texts) {
        const slices = new Set();
        const missing = new Set();
        for (const text of texts) {
            const mine = new Set();
            let kai = true;
            for (const part of graphemes(text.normalize("NFC")))
                for (const c of part) {
                    if (c === "\n" || c === "\r" || c === "\t" || known.builtin.has(c))
                        continue;
                    const entry = known.slice.get(c);
                    if (entry) {
                        mine.add(entry);
                    } else {
                        missing.add(part);
                        kai = false;
                    }
                }
            if (kai)
                mine.forEach((entry) => slices.add(entry));
        }
        return { slices: Array.from(slices), missing: Array.from(missing) };
    }

    // A line in the player's own fonts, as the game's label shows it: the
    // browser's fonts, shaping and colour emoji, laid out right to left
    // where the line's first strong character is, centred in the label.
    function context(width, height) {
        const settings = { willReadFrequently: true };
        let offscreen = null;
        try {
            offscreen = new OffscreenCanvas(width, height).getContext("2d", settings);
        } catch (error) {
            // An engine without OffscreenCanvas, or without its 2D context.
        }
        return offscreen || Object.assign(document.createElement("canvas"), { width, height }).getContext("2d", settings);
    }

    function inOwnFonts(brush, text, pixels, direction) {
        brush.font = pixels + "px " + ownFonts;
        brush.direction = direction || "ltr";
        brush.textAlign = "center";
        brush.textBaseline = "alphabetic";
        return brush.measureText(text);
    }

    // Its width, as the script page measures it.
    function lineWidth(text, pixels) {
        return inOwnFonts(context(1, 1), text, pixels || labelPixels).width;
    }

    // How far its ink reaches above and below the baseline, in whole pixels.
    function lineInk(text, pixels) {
        const metrics = inOwnFonts(context(1, 1), text, pixels);
        return { above: Math.ceil(metrics.actualBoundingBoxAscent), below: Math.ceil(metrics.actualBoundingBoxDescent) };
    }

    // The line drawn in width x height device pixels, ratio of them to a
    // pixel of the label's, the baseline at baseline label pixels: an
    // ImageData, whose pixels are RGBA, not premultiplied.
    function drawLine(text, { pixels, colour, direction, width, height, baseline, ratio }) {
        const brush = context(width, height);
        brush.scale(ratio, ratio);
        inOwnFonts(brush, text, pixels, direction);
        brush.fillStyle = colour;
        brush.fillText(text, width / ratio / 2, baseline);
        return brush.getImageData(0, 0, width, height);
    }

    // Shows why a link cannot be played, over whatever the page shows, with
    // a way to the game's own script. The page calls it too when the game
    // has refused the script (status 2, before any window opens).
    function refuse(problem) {
        const text = QuibbetStrings.text;
        const original = location.pathname + location.search;
        const state = document.createElement("div");
        state.id = "link-problem";
        state.className = "state";
        const words = document.createElement("div");
        words.id = "link-problem-text";
        words.textContent = problem.kind === "over" ? text.linkOver : text.linkDamaged;
        const back = document.createElement("a");
        back.id = "link-original";
        back.href = original;
        back.textContent = text.linkOriginal;
        const dot = document.createElement("div");
        dot.className = "dot";
        state.append(dot, words, back);
        // Over whatever the page shows, whatever it shows next. (The page's
        // policy allows no style sheet of this file's own.)
        Object.assign(state.style, { background: "#fff", zIndex: 2, padding: "1em", textAlign: "center" });
        for (const other of document.querySelectorAll(".state"))
            other.hidden = true;
        (document.getElementById("game") || document.body).append(state);
    }

    function refused() {
        refuse(new Problem("damaged"));
    }

    // Plays the fragment's script in index.html: checks the link, fetches the
    // slices of the larger face its Kai lines need, hands the game the script and
    // the faces as files (the script through the same --script that a desktop
    // player uses), and says who wrote the words. A link that cannot be played
    // shows why, with a way to the game's own script. start() loads the game.
    async function play(start) {
        const text = QuibbetStrings.text;

        let bytes;
        let slices;
        try {
            if (location.href.length > limits.link)
                throw new Problem("over", "link");
            bytes = await decode(location.hash);
            const entries = parse(bytes);
            const need = needs(await faces(), entries.map((entry) => entry.text));
            // The game gets the link's own bytes, unless its accents must be
            // composed.
            if (entries.some((entry) => entry.composed))
                bytes = new TextEncoder().encode(toXml(entries));
            slices = await Promise.all(need.slices.map((entry) => fetch(entry.file).then((response) => {
                if (!response.ok)
                    throw new Error(entry.file + ": " + response.status);
                return response.arrayBuffer();
            }).then((data) => ({ file: entry.file, data: new Uint8Array(data) }))));
        } catch (error) {
            refuse(error instanceof Problem ? error : new Problem("damaged"));
            return;
        }

        const notice = document.createElement("div");
        notice.id = "link-notice";
        notice.textContent = text.linkNotice;
        // Quiet: small and grey under the game, but always there.
        Object.assign(notice.style, { textAlign: "center", fontSize: "14px", color: "#666", margin: "0.4em 0" });
        const game = document.getElementById("game");
        game ? game.after(notice) : document.body.append(notice);

        // Qt 6.4's loader keeps the module's settings in a global of that
        // name, made by QtLoader(), and keeps a preRun and arguments found there.
        const settings = window.moduleConfig;
        settings.arguments = ["--script", "/script.xml"];
        settings.preRun = [(module) => {
            module.FS.writeFile("/script.xml", bytes);
            module.FS.mkdir("/faces");
            for (const slice of slices)
                module.FS.writeFile("/faces/" + slice.file, slice.data);
        }];
        start();
    }

    return { limits, prefix, labelWidth, labelPixels, ownFonts, Problem, encode, decode, parse, toXml, faces, needs,
             characters, graphemes, lineWidth, lineInk, drawLine, play, refused };
})();

if (typeof module === "object")
    module.exports = QuibbetLink;
