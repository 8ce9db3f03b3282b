#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays the page the browser draws (game.html) through in a real engine, as
a player would, on a 1280 x 720 desktop: the built-in script whole with the
mouse to the wrap, each line and each dot held to the script and to where the
desktop draws it, and the window's whole picture held to the desktop's (the
dot's box, the line's ink in the label's band, nothing else drawn); then the
close button, "I win!" with its text and OK focused, and the game over.

usage: window.py --engine chromium|firefox|webkit PAGE_DIR RESOURCES_DIR"""
import os
import sys

import numpy

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import BOX_TEXT, HEIGHT, SAYS, WIDTH, dodges, engine_and_args, fail, script, shots, wait_for  # noqa: E402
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
    x0, y0 = int(state["field"][0]), int(state["field"][1])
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


def main():
    name, args = engine_and_args("chromium")
    page_dir, resources = os.path.abspath(args[0]), args[1]
    entries = script(os.path.join(resources, SAYS["zh-TW"]["script"]))
    n = len(entries)
    server, engine = Server(page_dir), Engine(name)
    browser = None
    try:
        browser = engine.open("desktop")
        browser.load(server.url + "game.html")
        state = wait_for("the worker's first step", lambda: (lambda s: s if s["steps"] >= 1 else None)(
            browser.js(STATE)))
        places = iter(dodges(2 * n))
        for press in range(n + 1):
            kind, text = entries[press % (n - 1)]
            box = expected_box(kind, places)
            if state["line"] != text or any(abs(a - b) > 0.01 for a, b in zip(state["dot"], box)):
                fail("%s: step %d shows %r with its dot at %r; the desktop shows %r at %r"
                     % (browser.name, press, state["line"], state["dot"], text, box))
            if press in (0, 14) or kind == 1:
                picture(browser, state, box, "step %d" % press)
            if press == n:
                break
            x, y = state["field"][0] + box[0] + box[2] / 2, state["field"][1] + box[1] + box[3] / 2
            browser.click(x, y)
            state = wait_for("press %d's step" % (press + 1), lambda: (lambda s: s if s["steps"] > press + 1 else None)(
                browser.js(STATE)))
            if state["steps"] != press + 2:
                fail("%s: press %d made %d steps" % (browser.name, press + 1, state["steps"] - press - 1))
        print("ok: %s: %d presses by the mouse through the wrap, each line and dot the desktop's, the window's "
              "picture the desktop's" % (browser.name, n))

        frame = browser.js("""const r = document.getElementById("close").getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""")
        browser.click(*frame)
        state = wait_for("the 'I win!' box", lambda: (lambda s: s if s["box"] else None)(browser.js(STATE)))
        if (state["boxTitle"], state["boxText"], state["focused"]) != ("I win!", BOX_TEXT, "ok"):
            fail("%s: the box: %r, %r, the focus on %r" % (browser.name, state["boxTitle"], state["boxText"],
                                                             state["focused"]))
        ok = browser.js("""const r = document.getElementById("ok").getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""")
        browser.click(*ok)
        state = wait_for("the game over with its new game focused", lambda: (
            lambda s: s if s["over"] and s["focused"] == "again" else None)(browser.js(STATE)))
        if not state["overText"].startswith(SAYS["zh-TW"]["over"]) or state["focused"] != "again":
            fail("%s: the game over says %r, the focus on %r" % (browser.name, state["overText"], state["focused"]))
        print("ok: %s: the close wins, 'I win!' says its text with OK focused, OK ends the game" % browser.name)
        no_console_error(browser, "the play of the browser's window")
    finally:
        if browser:
            browser.quit()
        engine.close()
        server.close()


if __name__ == "__main__":
    main()
