#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The page before its game has downloaded, in Chromium: the game's .wasm is
held back by the server until the player has looked.

usage: early.py PAGE_DIR RESOURCES_DIR

On a 1280 x 720 desktop and on a 390 x 844 phone at 3 device pixels to one:
the picture of the window shows while the game downloads, and it is the
same picture as Qt's first frame, in the same place (the whole box compared,
cell by cell, within the anti-aliasing of another font engine). Then, on
each, a press on the picture's dot before the game is on: the page says
that it is kept, and the game starts on its second line.
"""
import functools
import os
import sys
import threading

import numpy

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
from game import FRAME, fail, script, shots, wait_for  # noqa: E402
from page import no_console_error  # noqa: E402
from serve import Files, Quiet  # noqa: E402

# The first dot's middle in the frame's pixels: the window's middle, below
# the frame's title.
DOT = (FRAME[0] / 2, 26 + 480 / 2)
# The game's box in the screenshot's pixels: where the page lays it out and
# the scale it is shown at.
BOX = """const r = document.getElementById("game").getBoundingClientRect(), v = window.visualViewport;
    return [r.left - v.offsetLeft, r.top - v.offsetTop, r.width, r.height, v.width];"""
PICTURED = """const p = document.getElementById("picture");
    return !!p && !p.hidden && p.complete && p.naturalWidth > 0;"""
# The game on: its first dot placed, the picture gone under Qt's frame.
STARTED = """return document.getElementById("picture").hidden
    && !document.getElementById("access").hidden;"""


class Held(Files):
    """Serves the page, but no .wasm until the test lets it go."""

    def do_GET(self):
        if self.path.split("?")[0].endswith(".wasm"):
            self.server.release.wait(60)
        super().do_GET()


class HeldServer:
    def __init__(self, page_dir):
        self.httpd = Quiet(("127.0.0.1", 0), functools.partial(Held, directory=page_dir))
        self.httpd.release = threading.Event()
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_port

    def close(self):
        self.httpd.release.set()
        self.httpd.shutdown()
        self.httpd.server_close()


def box_shot(browser):
    left, top, width, height, view_width = browser.js(BOX)
    image = browser.shot()
    k = image.width / view_width
    return image.crop(tuple(int(round(v * k)) for v in (left, top, left + width, top + height)))


def same_picture(a, b, cell=10, reach=2, tolerance=40):
    """The largest difference, over every cell of a, between its mean colour
    and that of the nearest match among b's cells moved by up to reach
    pixels: a missing or moved line, dot or frame is far above tolerance,
    another font engine's anti-aliasing within it."""
    a = numpy.asarray(a, dtype=numpy.float64)
    b = numpy.asarray(b.resize((a.shape[1], a.shape[0])), dtype=numpy.float64)
    height, width = a.shape[0] // cell * cell, a.shape[1] // cell * cell
    means = lambda p, dx, dy: p[dy:dy + height, dx:dx + width].reshape(
        height // cell, cell, width // cell, cell, 3).mean(axis=(1, 3))
    padded = numpy.pad(b, ((reach, reach), (reach, reach), (0, 0)), mode="edge")
    own = means(a, 0, 0)
    best = None
    for dy in range(2 * reach + 1):
        for dx in range(2 * reach + 1):
            worst = numpy.abs(own - means(padded, dx, dy)).max(axis=2)
            best = worst if best is None else numpy.minimum(best, worst)
    return float(best.max())


def open_held(page_dir, phone):
    server = HeldServer(page_dir)
    browser = Chromium(None, 390, 844, True) if phone else Chromium(None, 1280, 720, False)
    browser.load(server.url)
    wait_for("the window's picture before the download", lambda: browser.js(PICTURED), timeout=20)
    return server, browser


def looks(page_dir, phone, what):
    """The picture before the download against Qt's first frame after it."""
    server, browser = open_held(page_dir, phone)
    try:
        before = box_shot(browser)
        server.httpd.release.set()
        wait_for("the game started after its download", lambda: browser.js(STARTED), timeout=90)
        # The page's own focus ring on the dot is no part of Qt's frame.
        browser.js("document.activeElement.blur();")
        wait_for("Qt's first frame", lambda: browser.js(
            "return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))));"))
        after = box_shot(browser)
        if shots:
            before.save(os.path.join(shots, "web-early-%s-picture.png" % what))
            after.save(os.path.join(shots, "web-early-%s-qt.png" % what))
        if before.size != after.size:
            fail("%s: the box is %s before the game and %s after" % (what, before.size, after.size))
        difference = same_picture(before, after)
        if difference > 40:
            fail("%s: the window's picture is not Qt's first frame: a cell's colour differs by %.0f of 255"
                 % (what, difference))
        no_console_error(browser, what)
        print("ok: %s: the window's picture before the download is Qt's first frame in its place "
              "(cells within %.0f of 255)" % (what, difference))
    finally:
        browser.quit()
        server.close()


def press_early(page_dir, phone, what, second_line):
    """A press on the picture's dot before the game is on: said, kept, and
    the game's first step once it starts."""
    server, browser = open_held(page_dir, phone)
    try:
        left, top, width = browser.js(BOX)[:3]
        k = width / FRAME[0]
        x, y = left + DOT[0] * k, top + DOT[1] * k
        (browser.tap if phone else browser.click)(x, y)
        wait_for("the page saying the press is kept", lambda: browser.js(
            'return !document.getElementById("waiting").hidden'), timeout=5)
        server.httpd.release.set()
        wait_for("the game started after its download", lambda: browser.js(STARTED), timeout=90)
        line = wait_for("the game's second line after the early press", lambda: (lambda t: t == second_line and t)(
            browser.js('return document.getElementById("access-line").textContent')), timeout=10)
        no_console_error(browser, what)
        print("ok: %s: a press on the picture's dot before the game was on is its first step (%r)" % (what, line))
    finally:
        browser.quit()
        server.close()


def main():
    page_dir, resources = os.path.abspath(sys.argv[1]), sys.argv[2]
    entries = script(os.path.join(resources, "data.xml"))
    for phone, what in ((False, "the desktop"), (True, "the phone")):
        looks(page_dir, phone, what)
        press_early(page_dir, phone, what, entries[1][1])


if __name__ == "__main__":
    main()
