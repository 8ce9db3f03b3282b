#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays the web page through in a real, headless Chromium, as a player would.

usage: play.py PAGE_DIR RESOURCES_DIR
       play.py --screenshot PAGE_DIR PNG   (the README's picture of the page)

Serves PAGE_DIR on localhost under a nested path and opens it through
WebDriver, on a desktop with a mouse and in Chromium's phone emulation (3
device pixels to a CSS pixel, touch) at 390 x 844 and 360 x 640 upright and
844 x 390 on its side. Each time the whole window, frame and play field, must
be inside what the screen shows, drawn at the device's resolution, and each
step's dot where the script puts it: centred, a pinpoint, or the dodge's place
that the game's seeded generator gives. The desktop and the 390 px phone play
the whole script, with clicks and with taps, to the wrap, close the window,
read "I win!" and the box's text back with OCR, end the box and see the
game-over state; the phone turns on its side in the middle of a game and goes
on at the same step. Then: Chromium's own installability check, a reload with
the server gone, a new release replacing the old cache, and an English and a
Simplified Chinese browser each seeing the page and the game in their
language. No console error, policy violation included, is allowed. Set
E2E_SHOTS to keep screenshots.
"""
import functools
import hashlib
import http.server
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as tree

import numpy
from PIL import Image
from selenium import webdriver
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..", "..")
sys.path.insert(0, os.path.join(here, "..", "e2e"))
from ocr import likeness, ocr  # noqa: E402  the player's reader, shared with the desktop's

# The game's window inside its frame, and the frame: Qt's 4 px borders and
# 18 px title. The page's canvas is exactly the frame.
WIDTH, HEIGHT = 640, 480
FRAME = (648, 510)
shots = os.environ.get("E2E_SHOTS")

# What the page says in each browser's language, as the game's players read it.
SAYS = {
    "zh-TW": {"lang": "zh-Hant", "over": "遊戲結束。", "again": "新遊戲", "licences": "授權條款",
              "loading": "載入中…", "unsupported": "這個瀏覽器無法執行遊戲：遊戲需要 WebAssembly 與 WebGL。",
              "script": "data.xml", "ocr": "chi_tra"},
    "zh-CN": {"lang": "zh-Hans", "over": "游戏结束。", "again": "新游戏", "licences": "许可证",
              "loading": "加载中…", "unsupported": "这个浏览器无法运行游戏：游戏需要 WebAssembly 和 WebGL。",
              "script": "data-zh_CN.xml", "ocr": "chi_sim"},
    "en-US": {"lang": "en", "over": "Game over.", "again": "New game", "licences": "Licences",
              "loading": "Loading…", "unsupported": "This browser cannot run the game: it needs WebAssembly and WebGL.",
              "script": "data-en.xml", "ocr": "eng"},
}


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



class Files(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".webmanifest": "application/manifest+json"})

    def log_message(self, *args):
        pass


class Server:
    """The page under /some/nested/path/, to show that it needs no root."""

    def __init__(self, page):
        self.top = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.top, "some", "nested"))
        os.symlink(page, os.path.join(self.top, "some", "nested", "path"))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Files, directory=self.top))
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/some/nested/path/" % self.httpd.server_port

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None

    def close(self):
        self.stop()
        shutil.rmtree(self.top)


def serve(page):
    """For the benchmarks: the server, its address and its folder."""
    server = Server(page)
    return server.httpd, server.url, server.top


def browser(language="zh-TW", phone=None, flags=()):
    """Headless Chromium whose player reads the given language first: a
    1280 x 720 desktop with a mouse, or a phone of phone = (width, height)
    CSS pixels, 3 device pixels each, with touch."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-quic", "--no-first-run", "--lang=" + language,
                 "--user-data-dir=" + tempfile.mkdtemp()) + tuple(flags):
        options.add_argument(flag)
    if phone:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": phone[0], "height": phone[1], "pixelRatio": 3.0, "touch": True}})
    else:
        options.add_argument("--window-size=1280,720")
        options.add_argument("--force-device-scale-factor=1")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def turn(driver, width, height):
    """The phone turned to width x height CSS pixels: upright or on its side."""
    side = width > height
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True,
        "screenOrientation": {"type": "landscapePrimary" if side else "portraitPrimary", "angle": 90 if side else 0}})


class Page:
    """The game's window on the page. Points are in the window's own (Qt's,
    the page's CSS) pixels; screenshots are in device pixels, scale of them
    to one of the window's."""

    def __init__(self, driver, touch=False):
        self.driver = driver
        self.touch = touch
        self.origin = None
        self.scale = 1.0

    def canvas(self):
        return self.driver.find_element(By.ID, "screen")

    def shot(self, name=None):
        image = Image.open(io.BytesIO(self.canvas().screenshot_as_png)).convert("RGB")
        self.scale = image.width / FRAME[0]
        if shots and name:
            image.save(os.path.join(shots, "web-%s.png" % name))
        return image

    def px(self, box):
        return tuple(int(round(v * self.scale)) for v in box)

    def red(self, image):
        """The box of the red pixels in the game's window (below its frame), in window coordinates."""
        ox, oy = self.origin
        crop = numpy.asarray(image.crop(self.px((ox, oy, ox + WIDTH, oy + HEIGHT))), dtype=numpy.int32)
        mask = (crop[:, :, 0] > 200) & (crop[:, :, 1] < 90) & (crop[:, :, 2] < 90)
        ys, xs = numpy.nonzero(mask)
        if not len(xs):
            return None
        s = self.scale
        return (float(xs.min() / s), float(ys.min() / s), float((xs.max() - xs.min() + 1) / s),
                float((ys.max() - ys.min() + 1) / s))

    def label(self, image):
        ox, oy = self.origin
        return hashlib.md5(image.crop(self.px((ox, oy + 285, ox + WIDTH, oy + 345))).tobytes()).hexdigest()

    def label_image(self, image):
        """The label's line at one device pixel to the window's, as OCR reads it on the desktop."""
        ox, oy = self.origin
        crop = image.crop(self.px((ox, oy, ox + WIDTH, oy + HEIGHT)))
        return crop.resize((WIDTH, HEIGHT), Image.LANCZOS), (20, 285, 620, 345)

    def find_window(self, timeout=90):
        """Waits for the first frame: the dot alone on white, centred in the window."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.canvas().is_displayed():
                image = self.shot()
                pixels = numpy.asarray(image, dtype=numpy.int32)
                mask = (pixels[:, :, 0] > 200) & (pixels[:, :, 1] < 90) & (pixels[:, :, 2] < 90)
                ys, xs = numpy.nonzero(mask)
                if len(xs) > 1500 * self.scale * self.scale:
                    # The biggest red thing is the dot; the frame's icon is small.
                    cx, cy = numpy.median(xs) / self.scale, numpy.median(ys) / self.scale
                    self.origin = (cx - WIDTH / 2, cy - HEIGHT / 2)
                    box = self.red(image)
                    if box and 48 <= box[2] <= 53:
                        self.origin = (round(self.origin[0] + box[0] + box[2] / 2 - WIDTH / 2),
                                       round(self.origin[1] + box[1] + box[3] / 2 - HEIGHT / 2))
                        return image
            time.sleep(0.1)
        fail("no game window with its dot on the page after %d s" % timeout)

    def pointer(self, x, y, kind=None):
        """A real press and release at window point x, y: a click, or a tap on a phone."""
        kind = kind or (interaction.POINTER_TOUCH if self.touch else interaction.POINTER_MOUSE)
        dx = int(round(self.origin[0] + x - FRAME[0] / 2))
        dy = int(round(self.origin[1] + y - FRAME[1] / 2))
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind))
        actions.pointer_action.move_to(self.canvas(), dx, dy).pointer_down().pause(0.05).pointer_up()
        actions.perform()

    def in_view(self, what):
        """The whole canvas, the window's frame and field, inside what the screen shows, and drawn
        at the resolution it is shown at. Returns the scale the screen shows CSS pixels at."""
        for _ in range(50):
            box = self.driver.execute_script("""
                const canvas = document.getElementById("screen"), r = canvas.getBoundingClientRect();
                const v = window.visualViewport;
                return [r.left - v.offsetLeft, r.top - v.offsetTop, v.offsetLeft + v.width - r.right,
                        v.offsetTop + v.height - r.bottom, v.scale, window.devicePixelRatio, canvas.width, r.width];""")
            if min(box[:4]) >= -0.5:
                break
            time.sleep(0.1)
        else:
            fail("%s: the window is not all on the screen: margins %s" % (what, ["%.1f" % v for v in box[:4]]))
        left, top, right, bottom, scale, ratio, drawn, width = box
        if drawn < width * min(scale * ratio, ratio) - 2:
            fail("%s: the window is drawn at %d pixels for %.0f on the screen: blown up" % (what, drawn, width * scale * ratio))
        return scale


def no_grey(driver, what):
    """White around the game: none of the grey Qt clears its screen with."""
    image = numpy.asarray(Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB"), dtype=numpy.int32)
    grey = int(numpy.count_nonzero(numpy.all(image == 51, axis=2)))
    if grey > 100:
        fail("%s: %d pixels of Qt's grey on the page" % (what, grey))


def box_client(image):
    """The box's light grey inside, under its title bar: the only active (blue)
    one once the box is open over the game's window."""
    pixels = numpy.asarray(image, dtype=numpy.int32)
    blue = (pixels[:, :, 0] < 90) & (pixels[:, :, 1] > 110) & (pixels[:, :, 1] < 170) & (pixels[:, :, 2] > 170)
    grey = numpy.all(numpy.abs(pixels - 239) < 4, axis=2)
    # The title bar's rows: the OK button's blue edge is much shorter.
    counts = blue.sum(axis=1)
    blue &= (counts >= max(counts.max() // 2, 1))[:, None]
    ys, xs = numpy.nonzero(blue)
    if len(xs):
        left, right, bottom = xs.min() + 2, xs.max() - 1, ys.max() + 1
        window = numpy.zeros_like(grey)
        window[bottom:bottom + 8 * (bottom - ys.min()), left:right] = True
        grey &= window
    ys, xs = numpy.nonzero(grey)
    if not len(xs):
        return None
    x0, y0, x1 = int(xs.min()), int(ys.min()), int(xs.max()) + 1
    # The inside ends at its last mostly grey row: below it, the light edges
    # of the game's own line, which differs from script to script, can read
    # as the same grey.
    rows = grey[y0:, x0:x1].mean(axis=1) >= 0.5
    return x0, y0, x1, y0 + int(numpy.nonzero(rows)[0].max()) + 1


def read_back(what, image, box, expected, language="chi_tra", light_on_dark=False, again=None, settle=0):
    """OCR of box in image against expected; while it reads wrong, for up to
    settle seconds, again() gives a fresh image to read."""
    deadline = time.time() + settle
    said = ocr(image, box, language, light_on_dark)
    while likeness(said, expected) < 0.6 and time.time() < deadline:
        time.sleep(0.5)
        said = ocr(again(), box, language, light_on_dark)
    print("OCR of %s: %r for %r (likeness %.2f)" % (what, said, expected, likeness(said, expected)))
    if likeness(said, expected) < 0.6:
        fail("%s reads %r on the page, not %r: missing glyphs?" % (what, said, expected))


def read_line(page, image, what, expected, language="chi_tra", settle=0):
    small, box = page.label_image(image)
    read_back(what, small, box, expected, language,
              again=lambda: page.label_image(page.shot())[0], settle=settle)


def dot_fault(page, image, step, kind, want):
    """What is wrong with the dot in image, or None."""
    box = page.red(image)
    if box is None:
        return "step %d: no dot" % step
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    if kind == 1:
        if w > 8 or h > 8:
            return "step %d: the pinpoint is %.1fx%.1f" % (step, w, h)
    elif not (48 <= w <= 53 and 48 <= h <= 53):
        return "step %d: the dot is %.1fx%.1f" % (step, w, h)
    if abs(cx - want[0]) > 3 or abs(cy - want[1]) > 3:
        return "step %d: the dot (kind %d) is at %.1f,%.1f, the script puts it at %d,%d" % (step, kind, cx, cy, *want)
    return None


def check_dot(page, image, step, kind, places, timeout=10):
    """Checks the dot of step; returns the screenshot it was seen right in.
    Under load a shot can catch the canvas half redrawn (after a turn, a strip
    of red a few pixels high) and hold still long enough to pass for settled,
    so a wrong dot is shot again until it is right or the time is up."""
    want = places.pop(0) if kind == 2 else (WIDTH // 2, HEIGHT // 2)
    deadline = time.time() + timeout
    while True:
        fault = dot_fault(page, image, step, kind, want)
        if fault is None:
            return image
        if time.time() > deadline:
            fail(fault)
        time.sleep(0.2)
        image = page.shot()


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


def no_console_error(driver, what):
    errors = console_errors(driver)
    if errors:
        fail("%s: console errors: %s" % (what, errors))


def close_window(page, title_y=-14):
    """The close button: the rightmost control of the frame Qt draws above the window."""
    image = page.shot()
    ox, oy = page.origin
    pixels = image.load()
    # Walk the frame's row from the right edge in to its last dark pixel: the cross.
    y = page.px((oy + title_y,))[0]
    for x in range(page.px((ox + WIDTH - 2,))[0], page.px((ox + WIDTH - 60,))[0], -1):
        r, g, b = pixels[x, y]
        if r + g + b < 200:
            page.pointer(x / page.scale - ox - 2, title_y)
            return
    fail("no close button on the window's frame")


def play(page, entries, steps, places, what, labels=None, shots_at=()):
    """Clicks or taps the dot for steps steps from the first line, checking each
    step's dot; returns the last screenshot."""
    n = len(entries)
    image = page.shot()
    labels = {} if labels is None else labels
    labels.setdefault(0, page.label(image))
    for step in range(1, steps + 1):
        entry = step % (n - 1)
        x, y, w, h = page.red(image)
        page.pointer(x + w / 2, y + h / 2)
        if entries[entry] == entries[(step - 1) % (n - 1)] and entries[entry][0] != 2:
            time.sleep(0.3)
            image = page.shot()
        else:
            image = wait_change(page, image)
            if image is None:
                fail("%s: press %d on the dot did not move the game on" % (what, step))
        image = check_dot(page, image, step, entries[entry][0], places)
        if step in shots_at and shots:
            page.shot("%s-step-%d" % (what, step))
            page.driver.save_screenshot(os.path.join(shots, "web-%s-screen-%d.png" % (what, step)))
        if entry == 0:
            if page.label(image) != labels[0]:
                fail("%s: after press %d the first line should show again" % (what, step))
        else:
            labels[entry] = page.label(image)
    return image


def verdict(page, driver, what, box_text):
    """Closes the wrapped game, reads the box back, ends it with OK."""
    close_window(page)
    time.sleep(1)
    image = page.shot("%s-verdict" % what)
    client = box_client(image)
    if client is None:
        fail("%s: no box after closing the wrapped game" % what)
    s = page.scale
    x0, y0, x1, y1 = (v / s for v in client)
    small = image.resize((FRAME[0], FRAME[1]), Image.LANCZOS)
    # The title after the window's icon; the text on as many lines as Qt wraps it to.
    read_back("the box's title", small, (x0 + 20, y0 - 21, x0 + 120, y0 - 3), "Iwin!", "eng", True)
    area = (x0 + 55, y0, x1 - 4, y1 - 45)
    ink = numpy.asarray(small.crop(area).convert("L")) < 128
    rows = numpy.nonzero(ink.any(axis=1))[0]
    lines, top = [], None
    for row, below in zip(rows, list(rows[1:]) + [None]):
        top = row if top is None else top
        if below is None or below > row + 3:
            lines.append((top, row + 1))
            top = None
    said = "".join(ocr(small, (area[0], area[1] + a - 2, area[2], area[1] + b + 2), "chi_tra") for a, b in lines)
    print("OCR of the box's text on %d lines: %r for %r (likeness %.2f)" % (len(lines), said, box_text, likeness(said, box_text)))
    if likeness(said, box_text) < 0.6:
        fail("%s: the box's text reads %r, not %r" % (what, said, box_text))
    # OK is the box's default button.
    webdriver.ActionChains(driver).send_keys("\n").perform()
    wait_game_over(driver, "%s: OK on the box" % what)
    if shots:
        driver.save_screenshot(os.path.join(shots, "web-%s-over.png" % what))


def over_in(driver, language, what):
    says = SAYS[language]
    seen = driver.execute_script("""return [document.documentElement.lang,
        document.getElementById("over-text").textContent, document.getElementById("again").textContent,
        document.querySelector('#links a[href="THIRD-PARTY.txt"]').textContent,
        document.getElementById("status").textContent]""")
    want = [says["lang"], says["over"], says["again"], says["licences"], says["loading"]]
    if seen != want:
        fail("%s: the page says %s, not %s" % (what, seen, want))


def desktop(url, entries, box_text):
    """The whole script with the mouse at 1280 x 720, the ending, a new game
    and one touch tap on it, a close before the wrap; and the checks that
    need one page: the policy, the manifest and installability."""
    n = len(entries)
    driver = browser()
    try:
        started = time.time()
        driver.get(url)
        if driver.title != "Ostra Quibbet":
            fail("the page's title is %r" % driver.title)
        page = Page(driver)
        image = page.find_window()
        print("first frame %.2f s after navigation" % (time.time() - started))
        if page.in_view("the desktop") != 1 or page.scale != 1:
            fail("the desktop does not show the window one to one")
        no_grey(driver, "the desktop")
        page.shot("desktop-step-0")
        if shots:
            driver.save_screenshot(os.path.join(shots, "web-desktop.png"))
        check_dot(page, image, 0, entries[0][0], [])
        read_line(page, image, "the first line", entries[0][1])
        labels = {}
        play(page, entries, n - 1, dodges(n), "desktop", labels, (9, 14))
        print("ok: desktop, %d clicks with the mouse, every dot where the script puts it" % (n - 1))
        verdict(page, driver, "desktop", box_text)
        print("ok: desktop, closed after the wrap, 'I win!', OK, then the game-over page")

        driver.find_element(By.ID, "again").click()
        image = page.find_window()
        if page.label(image) != labels[0]:
            fail("the new game does not start at the first line")
        x, y, w, h = page.red(image)
        page.pointer(x + w / 2, y + h / 2, interaction.POINTER_TOUCH)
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

        manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
        if manifest.get("errors"):
            fail("the manifest has errors: %s" % manifest["errors"])
        errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
        if errors:
            fail("Chromium would not install the page: %s" % errors)
        print("ok: the manifest is read without error and Chromium finds the page installable")
        no_console_error(driver, "the desktop")
        print("ok: no console error and no policy violation")

        # The game-over state's licences link opens the notices themselves.
        driver.find_element(By.CSS_SELECTOR, '#links a[href="THIRD-PARTY.txt"]').click()
        text = wait_for_text(driver, "GNU LESSER GENERAL PUBLIC LICENSE")
        if "Qt" not in text or "apt-get source qt6-base" not in text:
            fail("the licences link opens a text without Qt's notice and its source")
        print("ok: the licences link opens the notices, the LGPL-3.0 and Qt's source among them")
    finally:
        driver.quit()


def wait_for(what, test, timeout=20):
    """test()'s first true value, asked every tenth of a second."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    fail("%s: not after %d s" % (what, timeout))


def wait_for_text(driver, needle):
    """The body text of the document now shown, once it holds needle."""
    def holding():
        text = driver.execute_script("return document.body ? document.body.innerText : ''")
        return text if needle in text else None
    return wait_for("%r on %s" % (needle, driver.current_url), holding, timeout=10)


def phone(url, entries, box_text):
    """The whole script by taps at 390 x 844, the close by a tap, the ending;
    a new game turned on its side and back in the middle."""
    n = len(entries)
    driver = browser(phone=(390, 844))
    try:
        driver.get(url)
        page = Page(driver, touch=True)
        image = page.find_window()
        scale = page.in_view("the 390 px phone")
        no_grey(driver, "the 390 px phone")
        page.shot("phone-step-0")
        if shots:
            driver.save_screenshot(os.path.join(shots, "web-phone.png"))
        read_line(page, image, "the first line on the phone", entries[0][1])
        image = play(page, entries, n - 1, dodges(n), "phone", None, (9, 14))
        print("ok: 390 x 844 phone at %.3f, %d taps, every dot where the script puts it" % (scale, n - 1))
        verdict(page, driver, "phone", box_text)
        over_in(driver, "zh-TW", "the phone's game-over page")
        print("ok: phone, a tap on the close button after the wrap, 'I win!', OK, the game-over page")

        # On its side in the middle of a game, and back: the same step.
        driver.find_element(By.ID, "again").click()
        image = page.find_window()
        places = dodges(n)
        image = play(page, entries, 15, places, "turned")
        turn(driver, 844, 390)
        time.sleep(1)
        scale = page.in_view("the phone on its side")
        image = page.shot("phone-side")
        if shots:
            driver.save_screenshot(os.path.join(shots, "web-phone-side.png"))
        # Qt redraws at the new scale when it gets round to it, under load
        # well after the turn: the checks below give it time.
        image = check_dot(page, image, 15, entries[15][0], [dodges(n)[1]])
        read_line(page, image, "the line after turning", entries[15][1], settle=5)
        x, y, w, h = page.red(image)
        page.pointer(x + w / 2, y + h / 2)
        image = wait_change(page, image)
        if image is None:
            fail("on its side, a tap on the dot did not move the game on")
        # Qt 6.4 leaves stray pixels of its frame and the old dot after a
        # change of scale, so the next step is read by its line here.
        time.sleep(1)
        image = page.shot()
        read_line(page, image, "the next line on its side", entries[16][1], settle=5)
        turn(driver, 390, 844)
        time.sleep(1)
        page.in_view("the phone upright again")
        image = page.shot()
        read_line(page, image, "the line after turning back", entries[16][1], settle=5)
        print("ok: turned on its side at %.3f and back in the middle of a game: the same step, all on screen" % scale)
        no_console_error(driver, "the phone")
    finally:
        driver.quit()


def sizes(url, entries):
    """A 360 x 640 phone upright and an 844 x 390 one on its side, from the
    start: every kind of dot, with the dot at least 25 CSS pixels across."""
    n = len(entries)
    for width, height, name in ((360, 640, "small"), (844, 390, "side")):
        driver = browser(phone=(width, height))
        try:
            if width > height:
                turn(driver, width, height)
            driver.get(url)
            page = Page(driver, touch=True)
            image = page.find_window()
            scale = page.in_view("the %d x %d phone" % (width, height))
            seen = page.red(image)[2] * scale
            if seen < 25:
                fail("the %d x %d phone shows the dot %.1f CSS px across" % (width, height, seen))
            page.shot("%s-step-0" % name)
            if shots:
                driver.save_screenshot(os.path.join(shots, "web-%s.png" % name))
            play(page, entries, 16, dodges(n), name)
            print("ok: %d x %d phone at %.3f, the dot %.1f CSS px across, 16 taps through every kind of dot"
                  % (width, height, scale, seen))
            no_console_error(driver, "the %d x %d phone" % (width, height))
        finally:
            driver.quit()


def kept(driver):
    """The names of the page's caches once its worker is active."""
    return driver.execute_async_script("""const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready.then(() => caches.keys()).then(done, (e) => done(String(e)));""")


def release(folder):
    with open(os.path.join(folder, "sw.js")) as f:
        text = f.read()
    return re.search(r'^const release = "([^"]+)";$', text, re.M).group(1), re.findall(r'^    "([^"]+)",$', text, re.M)


def offline(page_dir, entries):
    """A new release served in place of the old is taken up and the old one's
    cache deleted; and, opened once, the page plays again with its server gone."""
    copy = tempfile.mkdtemp()
    folder = os.path.join(copy, "page")
    shutil.copytree(page_dir, folder)
    server = Server(folder)
    driver = browser()
    try:
        driver.get(server.url)
        page = Page(driver)
        page.find_window()
        old, files = release(folder)
        first = kept(driver)
        if len(first) != 1 or not first[0].endswith(" " + old):
            fail("after the first visit the caches are %s, not this release's %s" % (first, old))

        release_test(driver, page, folder, files, first, old)
        server.stop()
        driver.refresh()
        image = page.find_window()
        x, y, w, h = page.red(image)
        page.pointer(x + w / 2, y + h / 2)
        image = wait_change(page, image)
        if image is None:
            fail("with the server gone, a click on the dot did not move the game on")
        check_dot(page, image, 1, entries[1][0], [])
        print("ok: with the server gone the page reloads and plays")
        no_console_error(driver, "the offline page")
    finally:
        driver.quit()
        server.close()
        shutil.rmtree(copy)


def release_test(driver, page, folder, files, first, old):
    """A new release in place of the old: other bytes, so another worker,
    whose cache replaces the old one; the page then comes from it."""
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        html = f.read()
    # Marked inside the head, where the parsed page keeps it: a comment after
    # </html> is not in the DOM that WebDriver reads back.
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(html.replace("</head>", '<meta name="quibbet-release" content="next">\n</head>', 1))
    subprocess.run(["cmake", "-DPAGE=" + folder, "-DVERSION=99.0.0", "-DFILES=" + ",".join(files[1:]),
                    "-DTEMPLATE=" + os.path.join(root, "web", "sw.js.in"), "-P", os.path.join(root, "packaging", "web", "worker.cmake")],
                   check=True)
    new = release(folder)[0]
    for _ in range(100):
        names = driver.execute_async_script("""const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => caches.keys())
                .then(done, (e) => done(String(e)));""")
        if names == [n for n in names if n.endswith(" " + new)] and names:
            break
        time.sleep(0.2)
    else:
        fail("the new release's cache did not replace %s: %s" % (first, names))
    driver.refresh()
    page.find_window()
    if not driver.find_elements(By.CSS_SELECTOR, 'meta[name="quibbet-release"]'):
        fail("after the new release the page is still the old one")
    print("ok: a new release is served from its own cache, %s, and %s's is gone" % (new, old))


def languages(url, resources):
    """An English and a Simplified Chinese browser: the page's strings and
    the game's first line in the one language; and a browser without WebGL
    told so in its language."""
    for language in ("en-US", "zh-CN"):
        says = SAYS[language]
        entries = script(os.path.join(resources, says["script"]))
        driver = browser(language)
        try:
            driver.get(url)
            page = Page(driver)
            image = page.find_window()
            if shots:
                driver.save_screenshot(os.path.join(shots, "web-%s.png" % language))
            read_line(page, image, "the first line in %s" % language, entries[0][1], says["ocr"])
            close_window(page)
            wait_game_over(driver, "closing in %s" % language)
            over_in(driver, language, "the %s browser" % language)
            no_console_error(driver, "the %s browser" % language)
            print("ok: a %s browser sees the page and the game in %s" % (language, says["lang"]))
        finally:
            driver.quit()

    driver = browser("zh-CN", flags=("--disable-3d-apis",))
    try:
        driver.get(url)
        want = SAYS["zh-CN"]["unsupported"]
        for _ in range(100):
            said = driver.find_element(By.ID, "status").text
            if said == want:
                break
            time.sleep(0.1)
        else:
            fail("a browser without WebGL reads %r, not %r" % (said, want))
        if shots:
            driver.save_screenshot(os.path.join(shots, "web-no-webgl.png"))
        print("ok: a browser without WebGL is told so in its language")
    finally:
        driver.quit()


def screenshot(page_dir, out):
    """The README's picture of the page: a 390 x 844 phone at the first line,
    at two device pixels to a CSS pixel."""
    server = Server(page_dir)
    driver = browser(phone=(390, 844))
    try:
        driver.get(server.url)
        Page(driver, touch=True).find_window()
        time.sleep(0.5)
        image = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
        image.resize((image.width * 2 // 3, image.height * 2 // 3), Image.LANCZOS).save(out)
    finally:
        driver.quit()
        server.close()


def main():
    if sys.argv[1] == "--screenshot":
        screenshot(os.path.abspath(sys.argv[2]), sys.argv[3])
        return
    page_dir, resources = os.path.abspath(sys.argv[1]), sys.argv[2]
    with open(os.path.join(page_dir, "index.html"), encoding="utf-8") as f:
        html = f.read()
    if re.search(r"<script(?![^>]*\bsrc=)[^>]*>", html) or re.search(r"\son[a-z]+=", html):
        fail("the page has inline script, which its policy forbids")
    entries = script(os.path.join(resources, "data.xml"))
    box_text = "哈哈，果然說重覆的話你就會把我關掉~~"
    server = Server(page_dir)
    try:
        desktop(server.url, entries, box_text)
        phone(server.url, entries, box_text)
        sizes(server.url, entries)
        languages(server.url, resources)
    finally:
        server.close()
    offline(page_dir, entries)


if __name__ == "__main__":
    main()
