// SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
// SPDX-License-Identifier: MIT

// The script page: a player's own lines, each with its kind, flagged where
// the game would not show them as written, and a link that carries them.
"use strict";

const text = QuibbetStrings.text;
const limits = QuibbetLink.limits;
QuibbetStrings.apply(document);
const lines = document.getElementById("lines");
const status = document.getElementById("status");
const linkField = document.getElementById("link");
const kinds = [text.kindCentred, text.kindPinpoint, text.kindDodge];
// The entry after the last line: the game wraps before it, so it is never
// said. A script opened here keeps its own.
let closing = { kind: 0, text: "" };
// The game's own face for the lines, then the larger one's slices, each
// for what the built-in one lacks, and so fetched only when a line needs it.
const builtInFace = new FontFace("Quibbet Kai", "url(kai.ttf)");
document.fonts.add(builtInFace);
const families = ["Quibbet Kai"];
const sliceFaces = new Map();
let known = null;
const facesReady = QuibbetLink.faces().then((faces) => {
    known = faces;
    for (const slice of faces.table.slices) {
        const codes = Array.from(slice.chars).filter((c) => !faces.builtin.has(c)).map((c) => c.codePointAt(0));
        if (!codes.length)
            continue;
        const ranges = [];
        for (let i = 0; i < codes.length; ++i) {
            let j = i;
            while (j + 1 < codes.length && codes[j + 1] === codes[j] + 1)
                ++j;
            const hex = (code) => "U+" + code.toString(16).toUpperCase();
            ranges.push(i === j ? hex(codes[i]) : hex(codes[i]) + "-" + codes[j].toString(16).toUpperCase());
            i = j;
        }
        const face = new FontFace(slice.family, "url(" + slice.file + ")", { unicodeRange: ranges.join(",") });
        document.fonts.add(face);
        sliceFaces.set(slice.file, face);
        families.push(slice.family);
    }
    document.documentElement.style.setProperty("--kai", families.map((family) => '"' + family + '"').join(", "));
});
document.documentElement.style.setProperty("--kai", '"Quibbet Kai"');
// A line the Kai faces cannot draw whole, the game's page draws in the
// browser's own fonts: the field shows it so.
document.documentElement.style.setProperty("--own", QuibbetLink.ownFonts);

function entries() {
    // Composed, as the game's page hands a link's lines to the game.
    const list = Array.from(lines.children, (item) => ({
        kind: Number(item.querySelector(".kind").value), text: item.querySelector(".text").value.normalize("NFC") }));
    return list.concat([closing]);
}

function addLine(entry, after) {
    const item = document.createElement("li");
    item.innerHTML = '<div class="row"><select class="kind"></select><input class="text" type="text">'
        + '<button class="remove" type="button">×</button></div><div class="flags"></div>';
    const kind = item.querySelector(".kind");
    kinds.forEach((name, value) => kind.add(new Option(name, value)));
    kind.value = entry.kind;
    const field = item.querySelector(".text");
    field.value = entry.text;
    // Right to left where the line begins so, as the game lays it out.
    field.dir = "auto";
    item.querySelector(".remove").title = text.makeRemove;
    lines.insertBefore(item, after ? after.nextSibling : null);
    return item;
}

function setScript(list) {
    lines.replaceChildren();
    // The last entry is the one the game never says.
    closing = list.length > 1 ? list[list.length - 1] : { kind: 0, text: "" };
    const said = list.length > 1 ? list.slice(0, -1) : list;
    for (const entry of said)
        addLine(entry);
    if (!said.length)
        addLine({ kind: 0, text: "" });
    changed();
}

// Measured as the game lays the line out: in Kai at the label's 20 px,
// advances as they are (the web's Qt does not hint them), or, where Kai
// lacks a character, in the fonts the browser draws that line with, against
// the label's width.
const canvas = document.createElement("canvas").getContext("2d");
async function width(line) {
    await facesReady;
    const need = QuibbetLink.needs(known, [line]);
    if (need.missing.length)
        return QuibbetLink.lineWidth(line.normalize("NFC"));
    const slices = need.slices;
    await Promise.all([builtInFace.load()].concat(slices.map((slice) => sliceFaces.get(slice.file).load())));
    canvas.font = "20px " + families.map((family) => '"' + family + '"').join(", ");
    return canvas.measureText(line).width;
}

let generation = 0;
async function changed() {
    const mine = ++generation;
    const list = entries();
    document.getElementById("add").disabled = list.length >= limits.entries;
    await facesReady;
    let problem = "";
    for (const item of lines.children) {
        const line = item.querySelector(".text").value.normalize("NFC");
        const flags = [];
        const wide = await width(line) > QuibbetLink.labelWidth;
        if (mine !== generation)
            return;
        const long = QuibbetLink.characters(line) > limits.characters;
        const missing = QuibbetLink.needs(known, [line]).missing;
        if (wide)
            flags.push(text.makeTooWide);
        if (long)
            flags.push(text.makeTooLong);
        // Each as a reader sees it, a family or a flag whole, and what it is
        // made of.
        if (missing.length)
            flags.push(text.makeMissing + missing.map((part) => part + " (" + Array.from(part, (c) =>
                "U+" + c.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")).join(" ") + ")").join(" "));
        item.classList.toggle("own", missing.length > 0);
        item.classList.toggle("wide", wide);
        item.classList.toggle("long", long);
        item.querySelector(".flags").textContent = flags.join(" · ");
        if (long)
            problem = text.makeTooLong;
    }
    if (list.length > limits.entries)
        problem = text.makeTooMany;
    if (!lines.children.length)
        problem = text.makeNothing;
    let link = "";
    if (!problem) {
        const fragment = await QuibbetLink.encode(QuibbetLink.toXml(list));
        if (mine !== generation)
            return;
        link = new URL("./", location.href).href + fragment;
        if (link.length > limits.link) {
            problem = text.makeLinkTooLong;
            link = "";
        }
    }
    status.textContent = problem;
    linkField.value = link;
    document.getElementById("copy").disabled = document.getElementById("try").disabled = !link;
}

lines.addEventListener("input", changed);
lines.addEventListener("change", changed);
lines.addEventListener("click", (event) => {
    if (!event.target.classList.contains("remove"))
        return;
    event.target.closest("li").remove();
    changed();
});
// Enter starts the next line, as in any list of lines.
lines.addEventListener("keydown", (event) => {
    if (event.key !== "Enter" || !event.target.classList.contains("text") || event.isComposing)
        return;
    event.preventDefault();
    if (entries().length >= limits.entries)
        return;
    addLine({ kind: 0, text: "" }, event.target.closest("li")).querySelector(".text").focus();
    changed();
});
document.getElementById("add").addEventListener("click", () => {
    addLine({ kind: 0, text: "" }).querySelector(".text").focus();
    changed();
});

const builtIn = { "zh-Hant": "scripts/data.xml", "zh-Hans": "scripts/data-zh_CN.xml", "en": "scripts/data-en.xml" };
async function fromGame() {
    const response = await fetch(builtIn[QuibbetStrings.lang]);
    setScript(QuibbetLink.parse(new Uint8Array(await response.arrayBuffer())));
}
document.getElementById("from-game").addEventListener("click", fromGame);
document.getElementById("empty").addEventListener("click", () => {
    setScript([]);
    lines.querySelector(".text").focus();
});
document.getElementById("open").addEventListener("change", async (event) => {
    const file = event.target.files[0];
    event.target.value = "";
    if (!file)
        return;
    try {
        setScript(QuibbetLink.parse(new Uint8Array(await file.arrayBuffer())));
    } catch (error) {
        status.textContent = error.kind === "over" ? text.linkOver : text.makeBadFile;
    }
});
document.getElementById("download").addEventListener("click", () => {
    const url = URL.createObjectURL(new Blob([QuibbetLink.toXml(entries())], { type: "application/xml" }));
    const anchor = document.createElement("a");
    anchor.href = url;
    anchor.download = "quibbet-script.xml";
    anchor.click();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
});
document.getElementById("copy").addEventListener("click", async () => {
    await navigator.clipboard.writeText(linkField.value);
    const copied = document.getElementById("copied");
    copied.hidden = false;
    setTimeout(() => { copied.hidden = true; }, 2000);
});
document.getElementById("try").addEventListener("click", () => {
    const frame = document.getElementById("try-frame");
    frame.hidden = false;
    // A new address each time, so that the game starts again.
    frame.src = "about:blank";
    setTimeout(() => { frame.src = linkField.value; frame.scrollIntoView(); }, 0);
});

fromGame();
