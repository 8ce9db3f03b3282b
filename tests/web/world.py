#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays a link with one line in each of the world's common scripts in one
browser engine, and holds every line the game draws to the engine's own
drawing of it.

usage: world.py [--engine chromium|firefox|webkit] PAGE_DIR SCRIPT_XML

Opens the script (tests/fixtures/world.xml) from a "#s=" link and presses
through it. For each line:
- every character has a face on the system (fontconfig, which each engine's
  fallback asks), so the engine draws no notdef box;
- the game's line, cut from the canvas, is the engine's own page text of it
  (the same line in a block of the label's width, its fonts, size and
  direction left to choose, composed to NFC): the same ink, in the same
  place, centred as the label centres, right to left where the line is;
  a stand-in, a box or Kai's 〓 is no such ink;
- Arabic is joined and Devanagari forms its conjuncts: the line is narrower
  than its letters each drawn alone, and Arabic is in fewer pieces of ink
  than the same letters kept apart by U+200C;
- emoji are in colour (but for the family, whose Noto glyph is grey);
- the page's accessible line is the line's text.
Set E2E_SHOTS to keep each line's picture and the engine's.
"""
import os
import subprocess
import sys
import unicodedata

import numpy
from PIL import Image

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import WIDTH, engine_and_args, fail, fragment, script, shots, wait_for  # noqa: E402
from page import Page, no_console_error, wait_change  # noqa: E402
from play import Engine  # noqa: E402
from serve import Server  # noqa: E402

# The label's band in the window, and its width: the window's less the layout's margins.
BAND = (285, 345)
LABEL = 616
# The engine's own drawing of a line: a block of the label's width over the
# page's top left corner, in the fonts the page draws a player's line with.
SAMPLE = """const [text, height] = arguments;
    const sample = document.createElement("div");
    sample.id = "world-sample";
    sample.dir = "auto";
    sample.textContent = text;
    Object.assign(sample.style, { position: "fixed", left: "0px", top: "0px", width: "%dpx", height: height + "px",
        lineHeight: height + "px", font: "20px " + (QuibbetLink.ownFonts || "sans-serif"), color: "#000", background: "#fff",
        textAlign: "center", whiteSpace: "pre", overflow: "hidden", zIndex: 10, margin: 0, padding: 0 });
    document.body.append(sample);
    await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));""" % LABEL


# The advances of a line's letters, each drawn alone in the same fonts.
APART = """const brush = document.createElement("canvas").getContext("2d");
    brush.font = "20px " + (QuibbetLink.ownFonts || "sans-serif");
    return Array.from(arguments[0]).reduce((sum, letter) => sum + brush.measureText(letter).width, 0);"""


def ink_mask(image):
    grey = numpy.asarray(image.convert("L"), dtype=numpy.int32)
    return grey < 160


def ink_box(mask):
    ys, xs = numpy.nonzero(mask)
    if not len(xs):
        return None
    return int(xs.min()), int(ys.min()), int(xs.max()) + 1, int(ys.max()) + 1


def pieces(mask):
    """Connected pieces of ink (8-neighbours) bigger than a speck."""
    seen = numpy.zeros_like(mask)
    count = 0
    height, width = mask.shape
    for y, x in zip(*numpy.nonzero(mask)):
        if seen[y, x]:
            continue
        stack, size = [(y, x)], 0
        seen[y, x] = True
        while stack:
            cy, cx = stack.pop()
            size += 1
            for ny in range(max(cy - 1, 0), min(cy + 2, height)):
                for nx in range(max(cx - 1, 0), min(cx + 2, width)):
                    if mask[ny, nx] and not seen[ny, nx]:
                        seen[ny, nx] = True
                        stack.append((ny, nx))
        count += size > 3
    return count


def coloured(image):
    pixels = numpy.asarray(image, dtype=numpy.int32)
    return int(numpy.count_nonzero(pixels.max(axis=2) - pixels.min(axis=2) > 80))


def faceless(text):
    """The characters of text that no face on the system has."""
    out = []
    for c in set(text):
        if c in "\u200d\u200c\ufe0f" or unicodedata.category(c) == "Zs":
            continue
        found = subprocess.run(["fc-list", ":charset=%x" % ord(c), "family"], capture_output=True, text=True).stdout
        if not found.strip():
            out.append("U+%04X" % ord(c))
    return sorted(out)


def sample(browser, page, text, height):
    """The engine's own drawing of text, at one device pixel to a CSS pixel's scale of the shot."""
    browser.js(SAMPLE, text, height)
    image = browser.shot()
    view_width = page.measure()[4]
    k = image.width / view_width
    shot = image.crop((0, 0, int(round(LABEL * k)), int(round(height * k))))
    browser.js('document.getElementById("world-sample").remove();')
    return shot.resize((LABEL, height), Image.LANCZOS) if k != 1 else shot


def likeness(a, b):
    """How much of two ink masks, each cut to its own box and laid top left
    on top left, falls together, allowing a pixel's shift: 1 is the same."""
    ba, bb = ink_box(a), ink_box(b)
    a = a[ba[1]:ba[3], ba[0]:ba[2]]
    b = b[bb[1]:bb[3], bb[0]:bb[2]]
    height, width = max(a.shape[0], b.shape[0]) + 2, max(a.shape[1], b.shape[1]) + 2
    pa, pb = numpy.zeros((height, width), bool), numpy.zeros((height, width), bool)
    pa[1:1 + a.shape[0], 1:1 + a.shape[1]] = a
    pb[1:1 + b.shape[0], 1:1 + b.shape[1]] = b

    def grown(m):
        g = m.copy()
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                g |= numpy.roll(numpy.roll(m, dy, axis=0), dx, axis=1)
        return g
    hit = numpy.count_nonzero(pa & grown(pb)) + numpy.count_nonzero(pb & grown(pa))
    return hit / max(numpy.count_nonzero(pa) + numpy.count_nonzero(pb), 1)


def check_line(browser, page, image, number, text):
    shown = unicodedata.normalize("NFC", text)
    what = "line %d %r" % (number, shown)
    missing = faceless(shown)
    if missing:
        fail("%s: no face on the system has %s: the engine can only draw boxes" % (what, ", ".join(missing)))
    ox, oy = page.origin
    band = image.crop(page.px((ox, oy + BAND[0], ox + WIDTH, oy + BAND[1])))
    if page.scale != 1:
        band = band.resize((WIDTH, BAND[1] - BAND[0]), Image.LANCZOS)
    own = sample(browser, page, shown, BAND[1] - BAND[0])
    if shots:
        band.save(os.path.join(shots, "world-%02d-game.png" % number))
        own.save(os.path.join(shots, "world-%02d-engine.png" % number))
    game_ink, own_ink = ink_mask(band), ink_mask(own)
    gb, ob = ink_box(game_ink), ink_box(own_ink)
    if gb is None or ob is None:
        fail("%s: no ink (the game's %s, the engine's %s)" % (what, gb, ob))
    # The engine's block starts at the page's left, the label 12 px into the window.
    margin = (WIDTH - LABEL) // 2
    game_centre, own_centre = (gb[0] + gb[2]) / 2, (ob[0] + ob[2]) / 2 + margin
    sizes = (gb[2] - gb[0], gb[3] - gb[1]), (ob[2] - ob[0], ob[3] - ob[1])
    alike = likeness(game_ink, own_ink)
    print("%s: ink %dx%d at %.1f, the engine's %dx%d at %.1f; alike %.2f"
          % (what, sizes[0][0], sizes[0][1], game_centre, sizes[1][0], sizes[1][1], own_centre, alike))
    if abs(sizes[0][0] - sizes[1][0]) > 3 or abs(sizes[0][1] - sizes[1][1]) > 3 or alike < 0.85:
        fail("%s: the game draws other ink than the engine's own text (%dx%d against %dx%d, alike %.2f)"
             % (what, sizes[0][0], sizes[0][1], sizes[1][0], sizes[1][1], alike))
    if abs(game_centre - own_centre) > 2.5:
        fail("%s: centred at %.1f, the engine's text at %.1f" % (what, game_centre, own_centre))

    scripts = {unicodedata.name(c, "").split(" ")[0] for c in shown}
    if "ARABIC" in scripts or "DEVANAGARI" in scripts:
        # Each letter drawn alone: Arabic's isolated forms, Devanagari's
        # signs on a dotted circle and its consonants whole, each with its
        # virama.
        width_apart = browser.js(APART, shown)
        width = gb[2] - gb[0]
        print("%s: %d px wide; its letters each alone, %.0f px" % (what, width, width_apart))
        if width > 0.9 * width_apart:
            fail("%s: not shaped: %d px wide, its letters each alone %.0f px" % (what, width, width_apart))
    if "ARABIC" in scripts:
        # Kept apart by U+200C, the letters take their isolated forms.
        apart = sample(browser, page, "\u200c".join(shown), BAND[1] - BAND[0])
        joined, joined_apart = pieces(game_ink), pieces(ink_mask(apart))
        print("%s: %d pieces of ink; its letters kept apart, %d" % (what, joined, joined_apart))
        if joined >= joined_apart:
            fail("%s: not joined: %d pieces of ink, its letters apart %d" % (what, joined, joined_apart))
    # Noto Color Emoji draws a family joined by U+200D as a grey silhouette.
    if "\u200d" not in shown and any(unicodedata.category(c) == "So" and ord(c) >= 0x1F000 for c in shown):
        count = coloured(band)
        print("%s: %d coloured pixels" % (what, count))
        if count < 40:
            fail("%s: the emoji are not in colour (%d coloured pixels)" % (what, count))
    said = browser.js('return document.getElementById("access-line").textContent')
    if said != shown:
        fail("%s: the page's accessible line says %r" % (what, said))


def main():
    name, args = engine_and_args("chromium")
    page_dir, fixture = os.path.abspath(args[0]), args[1]
    entries = script(fixture)
    server, engine = Server(page_dir), Engine(name)
    browser = engine.open("desktop")
    try:
        print("%s: the world's scripts from a link" % browser.version)
        browser.load(server.url + fragment(entries))
        page = Page(browser)
        image = page.find_window()
        said = None
        for number, (_, text) in enumerate(entries[:-1]):
            if number:
                # The dot, not the red of a flag in the line under it.
                ox, oy = page.origin
                dot_only = image.copy()
                dot_only.paste((255, 255, 255), page.px((ox, oy + BAND[0], ox + WIDTH, oy + BAND[1])))
                x, y, w, h = page.red(dot_only)
                page.pointer(x + w / 2, y + h / 2)
                image = wait_change(page, image)
                if image is None:
                    fail("a click on the dot did not move the game on to line %d" % number)
            said = wait_for("line %d on the page's accessible line" % number, lambda: (lambda line: line != said and line)(
                browser.js('return document.getElementById("access-line").textContent')))
            check_line(browser, page, page.shot("world-%02d" % number), number, text)
        no_console_error(browser, "the world's scripts")
        print("ok: %s draws all %d lines as its own text: real glyphs, shaped, right to left where they are, "
              "emoji in colour" % (browser.version, len(entries) - 1))
    finally:
        browser.quit()
        server.close()
        engine.close()


if __name__ == "__main__":
    main()
