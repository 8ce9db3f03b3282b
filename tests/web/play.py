#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays the web page through in a real browser engine, as a player would.

usage: play.py [--engine chromium|firefox|webkit] [--only desktop] PAGE_DIR RESOURCES_DIR
       play.py --screenshot ENGINE PAGE_DIR PNG   (the README's picture of the phone)

Serves PAGE_DIR on localhost under a nested path and plays it in one engine,
on four screens: a 1280 x 720 desktop, a phone of 390 x 844 CSS pixels at 3
device pixels each upright and 844 x 390 on its side, and a narrow desktop
window of 390 x 700 at 1, where the viewport meta is ignored. Each time the
whole window, frame and play field, must be inside what the screen shows,
drawn at no less than the resolution it is shown at, and each step's dot
where the script puts it: centred, a pinpoint, or the dodge's place that the
game's seeded generator gives. The desktop plays the built-in script whole
with the mouse to the wrap, closes the window, reads "I win!" and the box's
text back with OCR, ends the box and sees the game-over page; the other
screens play a short script from a link to the wrap and the ending by taps
or clicks, and the phone turns on its side in the middle of a game and goes
on at the same step. In every engine: a reload while the game is loading, a
reload with the server gone, and a browser without WebGL told so in its
language. In Chromium also: its installability check, a new release
replacing the old cache, a 360 x 640 phone, and an English and a Simplified
Chinese browser each seeing the page and the game in their language. No
console error is allowed. Set E2E_SHOTS to keep screenshots.
"""
import base64
import os
import re
import sys
import time
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
from checks import check_dot, close_window, frame_controls, over_in, play, read_line, verdict  # noqa: E402
from firefox import Firefox  # noqa: E402
from game import BOX_TEXT, FRAME, SAYS, dodges, engine_and_args, fail, fragment, script, short, wait_for  # noqa: E402
from offline import offline  # noqa: E402
from page import Page, no_console_error, no_grey, no_overflow, shown, wait_change, wait_game_over  # noqa: E402
from serve import Display, Server  # noqa: E402
from webkit import WebKit  # noqa: E402

ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
# Each screen's CSS pixels, and whether it is a phone (3 device pixels to
# one, touch, the viewport meta honoured where the engine's phone does).
SCREENS = {"desktop": (1280, 720, False), "phone": (390, 844, True), "side": (844, 390, True),
           "narrow": (390, 700, False), "small": (360, 640, True)}


class Engine:
    """Opens the one engine's browsers, on its own X display where it needs one."""

    def __init__(self, name):
        self.name = name
        self.display = Display() if name != "chromium" else None

    def open(self, screen, language="zh-TW", webgl=True):
        width, height, phone = SCREENS[screen]
        return ENGINES[self.name](self.display and self.display.name, width, height, phone, language, webgl)

    def close(self):
        if self.display:
            self.display.close()


def start(browser, url, what):
    browser.load(url)
    page = Page(browser)
    image = page.find_window()
    scale = page.in_view(what)
    no_overflow(browser, what)
    no_grey(browser, what)
    return page, image, scale


def desktop(engine, url, entries):
    """The whole script with the mouse at 1280 x 720, the ending, a new game,
    a close before the wrap; the licences link."""
    n = len(entries)
    browser = engine.open("desktop")
    try:
        started = time.time()
        page, image, scale = start(browser, url, "the desktop")
        print("%s: first frame %.2f s after navigation" % (browser.version, time.time() - started))
        if browser.js("return document.title") != "Ostra Quibbet":
            fail("the page's title is not the game's")
        if scale != 1 or page.scale != 1:
            fail("the desktop does not show the window one to one")
        page.shot("desktop-step-0", "desktop")
        # Before any window was under the pointer, on the page's margin.
        page.nowhere(-20, -20, "the desktop before any press")
        check_dot(page, image, 0, entries[0][0], [])
        # The window's size is fixed: its frame offers no maximise button.
        if frame_controls(page, image) != 1:
            fail("the frame shows %d controls at the right of its title, not the close button alone"
                 % frame_controls(page, image))
        read_line(page, image, "the first line", entries[0][1])
        labels = {}
        active = play(page, entries, n - 1, dodges(n), "desktop", labels, (9, 14))
        no_overflow(browser, "the desktop")
        print("ok: desktop, %d clicks with the mouse, every dot where the script puts it" % (n - 1))
        verdict(page, "desktop", BOX_TEXT, active)
        # The box pressed last is gone, and the window under it closed.
        page.nowhere(FRAME[0] / 2, FRAME[1] / 2, "the desktop after the box closed")
        over_in(browser, "zh-TW", "the desktop's game-over page")
        print("ok: desktop, closed after the wrap, 'I win!', OK, then the game-over page")

        browser.js('document.getElementById("again").click()')
        image = page.find_window()
        if page.label(image) != labels[0]:
            fail("the new game does not start at the first line")
        if browser.name == "Chromium":
            # Only Chromium's desktop takes a touch without a phone's settings.
            x, y, w, h = page.red(image)
            page.pointer(x + w / 2, y + h / 2, touch=True)
            image = wait_change(page, image)
            time.sleep(0.5)
            if image is None or page.label(page.shot()) != labels[1]:
                fail("a tap on the desktop did not move the game on exactly once")
            print("ok: a touch tap moves the game on exactly once")
        close_window(page)
        wait_game_over(browser, "closing before the wrap")
        print("ok: closed before the wrap: no box, the game-over page")
        if browser.name == "Chromium":
            installable(browser.driver)
        no_console_error(browser, "the desktop")
        print("ok: no console error")

        # The game-over page's licences link opens the notices themselves.
        browser.js("""document.querySelector('#links a[href="THIRD-PARTY.txt"]').click()""")
        text = wait_for("the notices", lambda: (lambda t: t if "GNU LESSER GENERAL PUBLIC LICENSE" in t else None)(
            browser.js("return document.body ? document.body.innerText : ''")), timeout=10)
        if "Qt" not in text or "apt-get source qt6-base" not in text:
            fail("the licences link opens a text without Qt's notice and its source")
        print("ok: the licences link opens the notices, the LGPL-3.0 and Qt's source among them")
    finally:
        browser.quit()


def installable(driver):
    manifest = driver.execute_cdp_cmd("Page.getAppManifest", {})
    if manifest.get("errors"):
        fail("the manifest has errors: %s" % manifest["errors"])
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    if errors:
        fail("Chromium would not install the page: %s" % errors)
    print("ok: the manifest is read without error and Chromium finds the page installable")


def linked(engine, url, entries, screen):
    """A short script from a link on one screen: every kind of dot, the wrap
    in three presses, the close, "I win!" and the game-over page. The phone
    then turns on its side in the middle of a new game, and back."""
    lines = short(entries)
    n = len(lines)
    browser = engine.open(screen)
    what = "the %s (%d x %d)" % ((screen,) + SCREENS[screen][:2])
    try:
        page, image, scale = start(browser, url + fragment(lines), what)
        page.shot("%s-step-0" % screen, screen)
        seen = page.red(image)[2] * scale
        if seen < 25:
            fail("%s shows the dot %.1f CSS px across" % (what, seen))
        read_line(page, image, "the first line on %s" % what, lines[0][1])
        active = play(page, lines, n - 1, dodges(n), screen)
        verdict(page, screen, BOX_TEXT, active)
        print("ok: %s at %.3f, the dot %.1f CSS px across, %d %s to the wrap, the close, 'I win!', OK, game over"
              % (what, scale, seen, n - 1, "taps" if browser.touch else "clicks"))
        if screen == "phone":
            turn(browser, page, lines)
        no_console_error(browser, what)
    finally:
        browser.quit()


def turn(browser, page, lines):
    """On its side in the middle of a new game, and back: the same step."""
    browser.js('document.getElementById("again").click()')
    page.find_window()
    places = dodges(len(lines))
    image = play(page, lines, 1, places, "turned")
    browser.resize(844, 390)
    page.nowhere(FRAME[0] + 20, FRAME[1] + 20, "the phone turning")
    time.sleep(1)
    scale = page.in_view("the phone on its side")
    no_overflow(browser, "the phone on its side")
    image = page.shot("phone-side", "phone-side-screen")
    # Qt redraws at the new scale when it gets round to it, under load
    # well after the turn: the checks below give it time.
    image = check_dot(page, image, 1, lines[1][0], [])
    read_line(page, image, "the line after turning", lines[1][1], settle=5)
    x, y, w, h = page.red(image)
    page.pointer(x + w / 2, y + h / 2)
    image = wait_change(page, image)
    if image is None:
        fail("on its side, a tap on the dot did not move the game on")
    # Qt 6.4 leaves stray pixels of its frame and the old dot after a
    # change of scale, so the next step is read by its line here.
    time.sleep(1)
    read_line(page, page.shot(), "the next line on its side", lines[2][1], settle=5)
    browser.resize(390, 844)
    time.sleep(1)
    page.in_view("the phone upright again")
    no_overflow(browser, "the phone upright again")
    read_line(page, page.shot(), "the line after turning back", lines[2][1], settle=5)
    print("ok: turned on its side at %.3f and back in the middle of a game: the same step, all on screen" % scale)


def nested_link(levels):
    """A link whose one entry's text lies levels deep: the page reads it,
    and the game, which takes nothing past its depth limit, refuses it."""
    xml = ("<quibbet><state><dottype>0</dottype><text>%sdeep%s</text></state></quibbet>"
           % ("<a>" * levels, "</a>" * levels))
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(xml.encode("utf-8")) + packer.flush()
    return "#s=" + base64.urlsafe_b64encode(packed).decode("ascii").rstrip("=")


def bad_input(engine, url):
    """A reload while the game is still loading ends in a clean new load; a
    link that the game refuses after the page took it is refused in the
    page's words; a browser without WebGL is told so in its language."""
    browser = engine.open("desktop")
    try:
        browser.load(url)
        browser.reload()
        page = Page(browser)
        page.find_window()
        no_console_error(browser, "a reload while loading")
        print("ok: a reload while the game loads: a clean new load, no console error")
        browser.load(url + nested_link(2000))
        want = "這個連結壞了或被截斷，遊戲讀不出裡面的劇本。"
        wait_for("a link nested too deep for the game refused with %r" % want,
                 lambda: browser.js('const e = document.getElementById("link-problem-text"); '
                                    'return e && e.textContent') == want and not shown(browser, "over"), timeout=30)
        print("ok: a link the game refuses (nested 2000 deep) is refused in the page's words, not ended")
    finally:
        browser.quit()
    browser = engine.open("desktop", "zh-CN", webgl=False)
    try:
        browser.load(url)
        want = SAYS["zh-CN"]["unsupported"]
        wait_for("a browser without WebGL told %r" % want,
                 lambda: browser.js('return document.getElementById("status").textContent') == want
                 and shown(browser, "loading"), timeout=10)
        if os.environ.get("E2E_SHOTS"):
            browser.shot().save(os.path.join(os.environ["E2E_SHOTS"], "web-no-webgl.png"))
        print("ok: a browser without WebGL is told so in its language")
    finally:
        browser.quit()


def languages(engine, url, resources):
    """An English and a Simplified Chinese browser: the page's strings and
    the game's first line in the one language."""
    for language in ("en-US", "zh-CN"):
        says = SAYS[language]
        entries = script(os.path.join(resources, says["script"]))
        browser = engine.open("desktop", language)
        try:
            browser.load(url)
            page = Page(browser)
            image = page.find_window()
            read_line(page, image, "the first line in %s" % language, entries[0][1], says["ocr"])
            close_window(page)
            wait_game_over(browser, "closing in %s" % language)
            over_in(browser, language, "the %s browser" % language)
            no_console_error(browser, "the %s browser" % language)
            print("ok: a %s browser sees the page and the game in %s" % (language, says["lang"]))
        finally:
            browser.quit()


def screenshot(name, page_dir, out):
    """The README's picture of the phone in one engine, at the first line,
    at two device pixels to a CSS pixel."""
    from PIL import Image
    server, engine = Server(page_dir), Engine(name)
    browser = engine.open("phone")
    try:
        browser.load(server.url)
        Page(browser).find_window()
        time.sleep(0.5)
        image = browser.shot()
        image.resize((image.width * 2 // 3, image.height * 2 // 3), Image.LANCZOS).save(out)
    finally:
        browser.quit()
        engine.close()
        server.close()


def main():
    if sys.argv[1] == "--screenshot":
        screenshot(sys.argv[2], os.path.abspath(sys.argv[3]), sys.argv[4])
        return
    name, args = engine_and_args("chromium")
    only = None
    # The desktop's play alone, again and again (bench/webkit-traps.py).
    if args[0] == "--only":
        only, args = args[1], args[2:]
    page_dir, resources = os.path.abspath(args[0]), args[1]
    with open(os.path.join(page_dir, "index.html"), encoding="utf-8") as f:
        html = f.read()
    if re.search(r"<script(?![^>]*\bsrc=)[^>]*>", html) or re.search(r"\son[a-z]+=", html):
        fail("the page has inline script, which its policy forbids")
    entries = script(os.path.join(resources, "data.xml"))
    started = time.time()
    server, engine = Server(page_dir), Engine(name)
    try:
        desktop(engine, server.url, entries)
        if only == "desktop":
            return
        for screen in ("phone", "side", "narrow"):
            linked(engine, server.url, entries, screen)
        bad_input(engine, server.url)
        if name == "chromium":
            linked(engine, server.url, entries, "small")
            languages(engine, server.url, resources)
        offline(engine, page_dir, entries, full=name == "chromium")
    finally:
        server.close()
        engine.close()
    print("ok: %s played the page on every screen, in %.0f s" % (name, time.time() - started))


if __name__ == "__main__":
    main()
