#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays the page the browser draws (game.html) through in a real engine, as
a player would, on a 1280 x 720 desktop: the built-in script whole with the
mouse to the wrap, each line and each dot held to the script and to where the
desktop draws it, and the window's whole picture held to the desktop's (the
dot's box, the line's ink in the label's band, nothing else drawn); then the
close button, "I win!" with its text and OK focused, and the game over. Then
browsers set to other languages, each playing the first of its languages
that the game speaks, in a face its readers expect, its own words right to
left in Arabic. Then links, whose scripts the game's loader in the worker
takes or refuses: a
short one played to the wrap and its ending, and three refused in the
player's language (one the page cannot unpack, one the loader finds is not
a script the game plays, one longer than the game plays).

usage: window.py --engine chromium|firefox|webkit PAGE_DIR RESOURCES_DIR"""
import json
import math
import os
import subprocess
import sys

import numpy

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import (BOX_TEXT, HEIGHT, SAYS, WIDTH, dodges, engine_and_args, fail, fragment, script, short,  # noqa: E402
                  shots, wait_for)
from page import no_console_error  # noqa: E402
from play import Engine  # noqa: E402
from serve import Server  # noqa: E402

# Where the desktop's window draws the first line's ink (Xvfb, the Kai face
# at 20 px): a band centred 313 px down the 640 x 480 field.
LINE_BAND = (298, 328)

STATE = """const field = document.getElementById("field").getBoundingClientRect();
    const dot = document.getElementById("dot").getBoundingClientRect();
    const box = document.getElementById("box");
    return { steps: Number(document.body.dataset.steps || 0), line: document.getElementById("line").textContent,
             field: [field.left, field.top, field.width, field.height],
             dot: [dot.left - field.left, dot.top - field.top, dot.width, dot.height],
             focused: document.activeElement && document.activeElement.id,
             box: box.open, boxText: document.getElementById("box-text").textContent,
             boxTitle: document.getElementById("box-title").textContent,
             over: !document.getElementById("over").hidden,
             refused: !document.getElementById("link-problem").hidden &&
                 document.getElementById("link-problem-text").textContent,
             notice: !document.getElementById("link-notice").hidden,
             overText: document.getElementById("over").textContent.trim() };"""


def expected_box(kind, places):
    if kind == 2:
        x, y = next(places)
        return [x - 25, y - 25, 50, 50]
    size = 5 if kind == 1 else 50
    return [WIDTH / 2 - size / 2, HEIGHT / 2 - size / 2, size, size]


def picture(browser, state, box, what):
    """The field as drawn: red only in the dot's box, ink only in the
    label's band, white everywhere else but for the dot's focus ring."""
    # The field's first whole pixel: a page centred in an odd width puts it
    # half-way through one.
    x0, y0 = math.ceil(state["field"][0]), math.ceil(state["field"][1])
    image = numpy.asarray(browser.shot().convert("RGB"), dtype=int)[y0:y0 + HEIGHT, x0:x0 + WIDTH]
    if shots:
        from PIL import Image
        Image.fromarray(image.astype("uint8")).save(os.path.join(shots, "window-%s.png" % what.replace(" ", "-")))
    red = (image[:, :, 0] > 200) & (image[:, :, 1] < 80) & (image[:, :, 2] < 80)
    ys, xs = numpy.nonzero(red)
    want = [round(v) for v in box]
    if box[2] >= 50:
        seen = [int(xs.min()), int(ys.min()), int(xs.max() - xs.min() + 1), int(ys.max() - ys.min() + 1)]
        if any(abs(a - b) > 1 for a, b in zip(seen, want)):
            fail("%s: the dot is drawn at %r; the desktop draws it at %r" % (what, seen, want))
    # The dot's focus ring, 8 px round its box, is the dot's.
    ring = numpy.zeros(red.shape, dtype=bool)
    ring[max(want[1] - 8, 0):want[1] + want[3] + 8, max(want[0] - 8, 0):want[0] + want[2] + 8] = True
    ink = (image.sum(axis=2) < 300) & ~ring
    ys, xs = numpy.nonzero(ink)
    if len(ys) == 0 or ys.min() < LINE_BAND[0] or ys.max() > LINE_BAND[1]:
        fail("%s: the line's ink is not in the label's band %r: rows %s" % (what, LINE_BAND,
             (ys.min(), ys.max()) if len(ys) else None))
    # Its ends by any grey at all: a full stop is a thin light ring.
    xs = numpy.nonzero(((image.sum(axis=2) < 700) & ~ring).any(axis=0))[0]
    if abs((xs.min() + xs.max()) / 2 - WIDTH / 2) > 4:
        fail("%s: the line is not centred: its ink spans %d to %d" % (what, xs.min(), xs.max()))
    # Anything else not white is the dot's or its ring's.
    drawn = image.sum(axis=2) < 740
    drawn[LINE_BAND[0]:LINE_BAND[1] + 1, :] = False
    drawn &= ~ring
    if drawn.any():
        ys, xs = numpy.nonzero(drawn)
        fail("%s: something else is drawn in the field, at rows %d-%d, columns %d-%d"
             % (what, ys.min(), ys.max(), xs.min(), xs.max()))


def engine_name(name):
    return {"chromium": "Chromium", "firefox": "Firefox", "webkit": "WebKitGTK"}[name]


def state_when(browser, what, test):
    return wait_for(what, lambda: (lambda s: s if test(s) else None)(browser.js(STATE)))


def play_through(browser, entries, pictures, what):
    """Every step by the mouse to the wrap, each line and dot the desktop's;
    then the close wins, "I win!" and OK end the game."""
    n = len(entries)
    state = state_when(browser, "%s: the worker's first step" % what, lambda s: s["steps"] >= 1)
    places = iter(dodges(2 * n))
    for press in range(n + 1):
        kind, text = entries[press % (n - 1)]
        box = expected_box(kind, places)
        if state["line"] != text or any(abs(a - b) > 0.01 for a, b in zip(state["dot"], box)):
            fail("%s: step %d shows %r with its dot at %r; the desktop shows %r at %r"
                 % (what, press, state["line"], state["dot"], text, box))
        if pictures and (press in (0, 14) or kind == 1):
            picture(browser, state, box, "step %d" % press)
        if press == n:
            break
        x, y = state["field"][0] + box[0] + box[2] / 2, state["field"][1] + box[1] + box[3] / 2
        browser.click(x, y)
        state = state_when(browser, "%s: press %d's step" % (what, press + 1), lambda s: s["steps"] > press + 1)
        if state["steps"] != press + 2:
            fail("%s: press %d made %d steps" % (what, press + 1, state["steps"] - press - 1))
    print("ok: %s: %d presses by the mouse through the wrap, each line and dot the desktop's%s"
          % (what, n, ", the window's picture the desktop's" if pictures else ""))

    centre = """const r = document.getElementById(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];"""
    browser.click(*browser.js(centre, "close"))
    state = state_when(browser, "%s: the 'I win!' box" % what, lambda s: s["box"])
    if (state["boxTitle"], state["boxText"], state["focused"]) != ("I win!", BOX_TEXT, "ok"):
        fail("%s: the box: %r, %r, the focus on %r" % (what, state["boxTitle"], state["boxText"], state["focused"]))
    browser.click(*browser.js(centre, "ok"))
    state = state_when(browser, "%s: the game over with its new game focused" % what,
                       lambda s: s["over"] and s["focused"] == "again")
    if not state["overText"].startswith(SAYS["zh-TW"]["over"]):
        fail("%s: the game over says %r" % (what, state["overText"]))
    print("ok: %s: the close wins, 'I win!' says its text with OK focused, OK ends the game" % what)


def main():
    name, args = engine_and_args("chromium")
    page_dir, resources = os.path.abspath(args[0]), args[1]
    entries = script(os.path.join(resources, SAYS["zh-TW"]["script"]))
    server, engine = Server(page_dir), Engine(name)
    browser = None
    try:
        browser = engine.open("desktop")
        url = server.url + "game.html"
        browser.load(url)
        play_through(browser, entries, True, browser.name)
        if browser.js(STATE)["notice"]:
            fail("%s: the built-in script says its words are a link's" % browser.name)

        lines = short(entries)
        # Each link a new address (a query apart): a fragment alone would
        # not load the page again.
        browser.load(url + "?link" + fragment(lines))
        play_through(browser, lines, False, "%s, a link's script" % browser.name)
        if not browser.js(STATE)["notice"]:
            fail("%s: a link's script does not say whose words they are" % browser.name)
        table = json.loads(subprocess.run(
            ["node", "-e", "global.QuibbetStrings = require(process.argv[1]); require(process.argv[2]);"
             "console.log(JSON.stringify(QuibbetStrings.table))",
             os.path.join(page_dir, "strings.js"), os.path.join(page_dir, "strings-world.js")],
            capture_output=True, text=True, check=True).stdout)
        for number, (link, want) in enumerate((("#s=!!", "linkDamaged"), (fragment([(5, "five")]), "linkDamaged"),
                           (fragment([(0, "a")] * 1001), "linkOver"))):
            browser.load(url + "?refused%d" % number + link)
            state = state_when(browser, "%s: the link %s refused" % (browser.name, link[:20]), lambda s: s["refused"])
            if state["refused"] != table["zh-Hant"][want]:
                fail("%s: the link %s is refused with %r" % (browser.name, link[:20], state["refused"]))
        print("ok: %s: links the game cannot play are refused in the player's language" % browser.name)
        no_console_error(browser, "the play of the browser's window")
        browser.quit()

        # Browsers in other languages: the first one the game speaks, its
        # script fetched by the worker, the page's words in it.
        # (WebKitGTK tells a page only the first of its languages.)
        for languages, language, face in (("es-MX", "es", "QuibbetKai"),
                                          ("ar-EG" if name == "webkit" else "sv,ar-EG", "ar", "Noto Naskh Arabic"),
                                          ("ja,en", "ja", "Noto Serif CJK JP")):
            browser = engine.open("desktop", languages)
            lines = script(os.path.join(resources, "data-%s.xml" % language.replace("-", "_")))
            browser.load(url)
            state = state_when(browser, "%s in %s: the first step" % (browser.name, languages), lambda s: s["steps"] >= 1)
            seen = browser.js("""return [document.documentElement.lang, document.documentElement.dir,
                getComputedStyle(document.getElementById("line")).fontFamily,
                getComputedStyle(document.getElementById("window")).direction];""")
            if state["line"] != lines[0][1] or state["boxText"] != table[language]["win"] or \
                    seen[:2] != [language, "rtl" if language == "ar" else ""] or \
                    not seen[2].strip('"').startswith(face) or seen[3] != "ltr":
                fail("%s in %s: the page shows %r, its box %r, its lang, dir, line's face and window's direction %r"
                     % (browser.name, languages, state["line"], state["boxText"], seen))
            browser.click(*browser.js("""const r = document.getElementById("dot").getBoundingClientRect();
                return [r.left + r.width / 2, r.top + r.height / 2];"""))
            state = state_when(browser, "%s in %s: a press" % (browser.name, languages), lambda s: s["steps"] >= 2)
            if state["line"] != lines[1][1]:
                fail("%s in %s: a press shows %r, not %r" % (browser.name, languages, state["line"], lines[1][1]))
            if shots:
                browser.shot().save(os.path.join(shots, "window-%s.png" % language))
            no_console_error(browser, "the page in %s" % languages)
            browser.quit()
        print("ok: %s: browsers in Spanish, %sArabic, and Japanese then English play Spanish, Arabic right to "
              "left and Japanese, each in its face" % (engine_name(name), "" if name == "webkit" else "Swedish then "))

        # A window narrower than the game, where the viewport meta is not
        # honoured: the whole window shown scaled down, its dot pressed there.
        browser = engine.open("narrow")
        browser.load(url)
        state = state_when(browser, "the narrow window's first step", lambda s: s["steps"] >= 1)
        shown = browser.js("""const r = document.getElementById("window").getBoundingClientRect();
            const d = document.getElementById("dot").getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight, d.left + d.width / 2,
                    d.top + d.height / 2, d.width];""")
        left, top, right, bottom, width, height, x, y, size = shown
        if left < 0 or top < 0 or right > width or bottom > height or not 20 < size < 50:
            fail("%s, a narrow window: the window is shown at %r in %d x %d, its dot %.1f px"
                 % (browser.name, (left, top, right, bottom), width, height, size))
        browser.click(x, y)
        state = state_when(browser, "the narrow window's press", lambda s: s["steps"] >= 2)
        if state["line"] != entries[1][1]:
            fail("%s, a narrow window: the press shows %r" % (browser.name, state["line"]))
        print("ok: %s: a window narrower than the game shows it whole, scaled to %.2f, and its dot takes a press"
              % (browser.name, size / 50))
        no_console_error(browser, "the narrow window")
    finally:
        if browser:
            browser.quit()
        engine.close()
        server.close()


if __name__ == "__main__":
    main()
