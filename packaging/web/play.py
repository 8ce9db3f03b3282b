#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays the web page through in a real, headless Chromium, as a player would.

usage: play.py PAGE_DIR RESOURCES_DIR

Serves PAGE_DIR on localhost under a nested path, opens it through WebDriver,
and with real pointer actions clicks the dot through the whole script to the
wrap, checking each step's dot against the script: centred, a pinpoint, or
the dodge's place that the game's seeded generator gives. Reads the first
line, a dodge's line and the closing box's text back with OCR, closes the
game through the frame's close button, ends the box and sees the game-over
state; then a new game, one step by a touch tap, and a close before the wrap.
No console error is allowed. Set E2E_SHOTS to keep screenshots.
"""
import functools
import hashlib
import http.server
import io
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as tree

from PIL import Image
from selenium import webdriver
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from ocr import likeness, ocr  # noqa: E402  the player's reader, shared with the desktop's

WIDTH, HEIGHT = 640, 480
shots = os.environ.get("E2E_SHOTS")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def script(path):
    return [(int(s.findtext("dottype") or 0), s.findtext("text") or "") for s in tree.parse(path).getroot()]


def dodges(count):
    """The game's generator: Qt's QRandomGenerator(1), a mt19937 seeded
    through std::seed_seq. Each dodge draws the row, then the column."""
    n, mask = 624, 0xFFFFFFFF
    state = [0x8B8B8B8B] * n
    t, s, v = 11, 1, [1]
    p, q, m = (n - t) // 2, (n - t) // 2 + t, n
    mix = lambda x: x ^ (x >> 27)
    for k in range(m):
        r1 = (1664525 * mix(state[k % n] ^ state[(k + p) % n] ^ state[(k - 1) % n])) & mask
        r2 = (r1 + (s if k == 0 else (k % n + v[k - 1] if k <= s else k % n))) & mask
        state[(k + p) % n] = (state[(k + p) % n] + r1) & mask
        state[(k + q) % n] = (state[(k + q) % n] + r2) & mask
        state[k % n] = r2
    for k in range(m, m + n):
        r3 = (1566083941 * mix((state[k % n] + state[(k + p) % n] + state[(k - 1) % n]) & mask)) & mask
        r4 = (r3 - k % n) & mask
        state[(k + p) % n] ^= r3
        state[(k + q) % n] ^= r4
        state[k % n] = r4
    import random
    generator = random.Random()
    generator.setstate((3, tuple(state) + (n,), None))
    places = []
    for _ in range(count):
        row, column = generator.getrandbits(32), generator.getrandbits(32)
        # The dot's top-left in the scene, whose origin is the window's centre.
        places.append((WIDTH // 2 + column % 300 - 150 + 25, HEIGHT // 2 + row % 300 - 150 + 25))
    return places


def serve(page):
    """The page under /some/nested/path/, to show that it needs no root."""
    top = tempfile.mkdtemp()
    os.makedirs(os.path.join(top, "some", "nested"))
    os.symlink(page, os.path.join(top, "some", "nested", "path"))
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=top)
    handler.log_message = lambda *args: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/some/nested/path/" % server.server_port, top


def browser(language="zh-TW"):
    """Headless Chromium whose player reads the given language first."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-quic", "--no-first-run", "--window-size=900,700",
                 "--force-device-scale-factor=1", "--lang=" + language,
                 "--user-data-dir=" + tempfile.mkdtemp()):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class Page:
    def __init__(self, driver):
        self.driver = driver
        self.origin = None

    def canvas(self):
        return self.driver.find_element(By.ID, "screen")

    def shot(self, name=None):
        image = Image.open(io.BytesIO(self.canvas().screenshot_as_png)).convert("RGB")
        if shots and name:
            image.save(os.path.join(shots, "web-%s.png" % name))
        return image

    def red(self, image):
        """The box of the red pixels in the game's window (below its frame), in window coordinates."""
        ox, oy = self.origin
        crop = image.crop((ox, oy, ox + WIDTH, oy + HEIGHT))
        pixels = crop.load()
        xs, ys = [], []
        for y in range(HEIGHT):
            for x in range(WIDTH):
                r, g, b = pixels[x, y]
                if r > 200 and g < 90 and b < 90:
                    xs.append(x)
                    ys.append(y)
        if not xs:
            return None
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def label(self, image):
        ox, oy = self.origin
        return hashlib.md5(image.crop((ox, oy + 285, ox + WIDTH, oy + 345)).tobytes()).hexdigest()

    def find_window(self, timeout=60):
        """Waits for the first frame: the dot alone on white, centred in the window."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.canvas().is_displayed():
                image = self.shot()
                pixels = image.load()
                xs = [x for y in range(0, image.height, 2) for x in range(0, image.width, 2)
                      if pixels[x, y][0] > 200 and pixels[x, y][1] < 90 and pixels[x, y][2] < 90]
                ys = [y for y in range(0, image.height, 2) for x in range(0, image.width, 2)
                      if pixels[x, y][0] > 200 and pixels[x, y][1] < 90 and pixels[x, y][2] < 90]
                if len(xs) > 400:
                    # The biggest red thing is the dot; the frame's icon is small.
                    cx = sorted(xs)[len(xs) // 2]
                    cy = sorted(ys)[len(ys) // 2]
                    self.origin = (cx - WIDTH // 2, cy - HEIGHT // 2)
                    box = self.red(image)
                    if box and 49 <= box[2] <= 53:
                        self.origin = (self.origin[0] + box[0] + box[2] // 2 - WIDTH // 2,
                                       self.origin[1] + box[1] + box[3] // 2 - HEIGHT // 2)
                        return image
            time.sleep(0.1)
        fail("no game window with its dot on the page after %d s" % timeout)

    def pointer(self, x, y, kind=interaction.POINTER_MOUSE):
        """A real press and release at window point x, y."""
        canvas = self.canvas()
        size = canvas.size
        dx = self.origin[0] + x - size["width"] // 2
        dy = self.origin[1] + y - size["height"] // 2
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind))
        actions.pointer_action.move_to(canvas, dx, dy).pointer_down().pause(0.05).pointer_up()
        actions.perform()


def box_client(image):
    """The box's light grey inside: the only such ground on the canvas."""
    grey = Image.new("L", image.size, 0)
    grey.putdata([255 if abs(r - 239) < 4 and abs(g - 239) < 4 and abs(b - 239) < 4 else 0
                  for r, g, b in image.getdata()])
    return grey.getbbox()


def read_back(what, image, box, expected, language="chi_tra", light_on_dark=False):
    said = ocr(image, box, language, light_on_dark)
    print("OCR of %s: %r for %r (likeness %.2f)" % (what, said, expected, likeness(said, expected)))
    if likeness(said, expected) < 0.6:
        fail("%s reads %r on the page, not %r: missing glyphs?" % (what, said, expected))


def check_dot(page, image, step, kind, places):
    box = page.red(image)
    if box is None:
        fail("step %d: no dot" % step)
    x, y, w, h = box
    cx, cy = x + w // 2, y + h // 2
    if kind == 1:
        if w > 8 or h > 8:
            fail("step %d: the pinpoint is %dx%d" % (step, w, h))
    elif not (48 <= w <= 53 and 48 <= h <= 53):
        fail("step %d: the dot is %dx%d" % (step, w, h))
    want = places.pop(0) if kind == 2 else (WIDTH // 2, HEIGHT // 2)
    if abs(cx - want[0]) > 3 or abs(cy - want[1]) > 3:
        fail("step %d: the dot (kind %d) is at %d,%d, the script puts it at %d,%d" % (step, kind, cx, cy, *want))
    return cx, cy


def wait_change(page, before, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        image = page.shot()
        if image.tobytes() != before.tobytes():
            time.sleep(0.1)
            settled = page.shot()
            if settled.tobytes() == image.tobytes():
                return settled
        time.sleep(0.03)
    return None


def wait_game_over(driver, what):
    for _ in range(100):
        if driver.find_element(By.ID, "over").is_displayed():
            return
        time.sleep(0.1)
    fail("%s did not end the game" % what)


def console_errors(driver):
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def close_window(page, title_y=-14):
    """The close button: the rightmost control of the frame Qt draws above the window."""
    image = page.shot()
    ox, oy = page.origin
    pixels = image.load()
    # Walk the frame's row from the right edge in to its last dark pixel: the cross.
    y = oy + title_y
    for x in range(ox + WIDTH - 2, ox + WIDTH - 60, -1):
        r, g, b = pixels[x, y]
        if r + g + b < 200:
            page.pointer(x - ox - 3, title_y)
            return
    fail("no close button on the window's frame")


def main():
    page_dir, resources = sys.argv[1], sys.argv[2]
    entries = script(os.path.join(resources, "data.xml"))
    n = len(entries)
    server, url, top = serve(os.path.abspath(page_dir))
    driver = browser()
    try:
        started = time.time()
        driver.get(url)
        if driver.title != "Ostra Quibbet":
            fail("the page's title is %r" % driver.title)
        page = Page(driver)
        image = page.find_window()
        print("first frame %.2f s after navigation" % (time.time() - started))
        page.shot("step-0")
        places = dodges(n)
        check_dot(page, image, 0, entries[0][0], [])
        ox, oy = page.origin
        read_back("the first line", image, (ox + 20, oy + 285, ox + 620, oy + 345), entries[0][1])

        labels = {0: page.label(image)}
        for step in range(1, n):
            entry = step % (n - 1)
            x, y, w, h = page.red(image)
            page.pointer(x + w // 2, y + h // 2)
            if entries[entry] == entries[(step - 1) % (n - 1)] and entries[entry][0] != 2:
                time.sleep(0.3)
                image = page.shot()
            else:
                image = wait_change(page, image)
                if image is None:
                    fail("click %d on the dot did not move the game on" % step)
            check_dot(page, image, step, entries[entry][0], places)
            if step in (9, 14):
                page.shot("step-%d" % step)
            if step == 14:
                read_back("a dodge's line", image, (ox + 20, oy + 285, ox + 620, oy + 345), entries[14][1])
            if entry == 0:
                if page.label(image) != labels[0]:
                    fail("after click %d the first line should show again" % step)
            else:
                labels[entry] = page.label(image)
        print("ok: %d clicks with the mouse, every dot where the script puts it" % (n - 1))

        close_window(page)
        time.sleep(1)
        image = page.shot("verdict")
        box_text = "哈哈，果然說重覆的話你就會把我關掉~~"
        client = box_client(image)
        if client is None:
            fail("no box after closing the wrapped game")
        x0, y0, x1, y1 = client
        read_back("the box's title", image, (x0, y0 - 22, x0 + 200, y0 - 2), "Iwin!", "eng", True)
        read_back("the box's text", image, (x0 + 55, y0, x1 - 4, y1 - 45), box_text)
        # OK is the box's default button.
        webdriver.ActionChains(driver).send_keys("\n").perform()
        wait_game_over(driver, "OK on the box")
        driver.save_screenshot(os.path.join(shots, "web-over.png")) if shots else None
        print("ok: closed after the wrap, 'I win!', OK, then the game-over page")

        # A new game: one touch tap moves it on exactly once.
        driver.find_element(By.ID, "again").click()
        image = page.find_window()
        if page.label(image) != labels[0]:
            fail("the new game does not start at the first line")
        x, y, w, h = page.red(image)
        page.pointer(x + w // 2, y + h // 2, interaction.POINTER_TOUCH)
        image = wait_change(page, image)
        if image is None:
            fail("a tap on the dot did not move the game on")
        time.sleep(0.5)
        image = page.shot("tapped")
        if page.label(image) != labels[1]:
            fail("a tap moved the game on %s" % ("twice" if page.label(image) == labels[2] else "wrongly"))
        print("ok: a touch tap moves the game on exactly once")
        close_window(page)
        wait_game_over(driver, "closing before the wrap")
        print("ok: closed before the wrap: no box, the game-over page")

        errors = console_errors(driver)
        if errors:
            fail("console errors: %s" % errors)
        print("ok: no console error")
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(top)


if __name__ == "__main__":
    main()
