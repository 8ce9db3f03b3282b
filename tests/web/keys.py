#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays the web page by keys alone in one engine, on the 1280 x 720 desktop
and a narrow window of 390 x 700 that shows the game scaled down, reading
what the page's accessible layer gives a screen reader.

usage: keys.py --engine chromium|firefox|webkit [--window] PAGE_DIR RESOURCES_DIR

With --window, the page the browser draws (game.html) instead, on the
desktop: its own dot, close button and box are what a reader is given.

From the focus the game starts with on the dot's button: Enter and Space
in turn, each press a new focused dot's button described by the new line,
the line once (no live region says it again), the button over the dot as
drawn; through the wrap (the built-in script on the desktop, a short one
from a link in the narrow window), Tab to the close button, Enter, the
alert dialog with its title and text and its OK focused over the box's OK,
Enter, and the game-over page with the focus on its new game.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layer  # noqa: E402
from checks import box_client, check_dot  # noqa: E402
from game import BOX_TEXT, dodges, engine_and_args, fail, fragment, script, short, wait_for  # noqa: E402
from page import Page, no_console_error, wait_game_over  # noqa: E402
from firefox import Firefox  # noqa: E402
from play import SCREENS, Engine  # noqa: E402
from serve import Server  # noqa: E402

# What the focused element says to a screen reader: its id, role, name and
# description as the page's markup gives them; whether it is new since the
# last ask; and whether any live region would say something besides.
FOCUSED = """const e = document.activeElement, text = (ids) => (ids || "").split(" ").filter(Boolean)
        .map((id) => (document.getElementById(id) || {}).textContent || "").join(" ");
    const fresh = !!e && !e.quibbetAsked;
    if (e) e.quibbetAsked = true;
    return { id: e && e.id, role: e && (e.getAttribute("role") || e.localName), fresh,
             name: e && (e.getAttribute("aria-label") || e.textContent.trim()),
             description: e && text(e.getAttribute("aria-describedby")),
             live: document.querySelectorAll("[aria-live], [role=status], [role=log]").length };"""
# The ids of what a reader is given: on Qt's page its accessible layer's, on
# the browser's own page the window's own elements.
LAYER = {"dot": "access-dot", "close": "access-close", "ok": "access-ok", "box": "access-box", "holder": "access"}
WINDOW = {"dot": "dot", "close": "close", "ok": "ok", "box": "box", "holder": "field"}
# Each new dot's button counted, so that no press goes before the last one is taken.
COUNT = """const ids = arguments[0];
    window.quibbetDots = 0;
    new MutationObserver((changes) => { for (const c of changes) for (const n of c.addedNodes)
        if (n.id === ids.dot) ++window.quibbetDots; }).observe(document.getElementById(ids.holder), { childList: true });"""
BOX = """const box = document.getElementById(arguments[0].box), text = (id) => document.getElementById(id).textContent;
    return [box.hidden || box.open === false, box.getAttribute("role"), text(box.getAttribute("aria-labelledby")),
            text(box.getAttribute("aria-describedby"))];"""


def focused(browser):
    return browser.js(FOCUSED)


def open_browser(engine, screen, before):
    """The engine's browser on screen, its keys going to the page."""
    if engine.name != "firefox":
        return engine.open(screen)
    # Firefox takes keys in a page that has the focus of a window of its own.
    width, height, _ = SCREENS[screen]
    browser = Firefox(engine.display.name, width, height, windowed=True)
    browser.enter(before)
    return browser


def keyboard(engine, url, lines, screen, checked, before, ids=LAYER):
    """The game by keys on screen, lines its script; the dot's button is held
    to the dot as drawn for the first checked presses (on Qt's page: the
    browser's own draws its button)."""
    n = len(lines)
    browser = open_browser(engine, screen, before)
    what = "%s, the %s" % (browser.name, screen)
    canvas = ids is LAYER
    try:
        browser.load(url)
        page = scale = None
        if canvas:
            page = Page(browser)
            image = page.find_window()
            scale = page.in_view(what)
            places = dodges(n)
            check_dot(page, image, 0, lines[0][0], places)
        else:
            what += " (the browser's own window)"
            wait_for("%s: the game's first step" % what, lambda: browser.js("return Number(document.body.dataset.steps)"))
        seen = wait_for("%s: the focus on the dot's button" % what,
                        lambda: (lambda f: f if f["id"] == ids["dot"] else None)(focused(browser)))
        if seen["name"] != "紅點" or seen["description"] != lines[0][1] or seen["live"]:
            fail("%s: the game starts on %s, not the dot's button described by %r" % (what, seen, lines[0][1]))
        browser.js(COUNT, ids)
        for step in range(1, n + 1):
            kind, words = lines[step % (n - 1)]
            browser.key("Enter" if step % 2 else "Space")
            wait_for("%s: press %d taken" % (what, step), lambda: browser.js("return window.quibbetDots") >= step)
            if browser.js("return window.quibbetDots") != step:
                fail("%s: press %d moved the game on more than once" % (what, step))
            seen = focused(browser)
            if seen["id"] != ids["dot"] or not seen["fresh"] or seen["description"] != words or seen["live"]:
                fail("%s: after press %d the focus is on %s, not a new dot's button described by %r"
                     % (what, step, seen, words))
            if canvas and step <= checked:
                check_dot(page, page.shot(), step, kind, places)
        print("ok: %s%s: %d presses by Enter and Space through the wrap, each a new focused button "
              "described by its line, over the dot as drawn" % (what, " at %.3f" % scale if canvas else "", n))

        browser.key("Tab")
        if focused(browser)["id"] != ids["close"]:
            fail("%s: Tab from the dot focuses %s, not the close button" % (what, focused(browser)))
        browser.key("Enter")
        seen = wait_for("%s: the box's OK focused" % what,
                        lambda: (lambda f: f if f["id"] == ids["ok"] else None)(focused(browser)))
        if canvas:
            hidden, role, title, text = browser.js(BOX, ids)
            if hidden or role != "alertdialog" or title != "I win!" or text != BOX_TEXT or seen["name"] != "OK":
                fail("%s: the box is %s titled %r saying %r, its focus %s" % (what, role, title, text, seen))
        elif not browser.js("return document.getElementById('box').open") or seen["name"] != "OK" or \
                seen["description"] != "I win! " + BOX_TEXT:
            fail("%s: the box is not open with its OK focused and reading out 'I win!' and its text: %s"
                 % (what, seen))
        if canvas:
            client = wait_for("%s: the box drawn" % what, lambda: box_client(page.shot()))
            layer.over(page, "access-ok", "%s: the box's OK" % what,
                       (client[2] / page.scale - page.origin[0] - 51, client[3] / page.scale - page.origin[1] - 24), 10)
        print("ok: %s: Tab to the close button, Enter: 'I win!' %s" % (what, "as an alert dialog, its OK focused over "
              "the box's OK" if canvas else "as a modal dialog, its OK focused and reading out its title and text"))

        browser.key("Enter")
        wait_game_over(browser, "%s: Enter on OK" % what)
        wait_for("%s: the new game focused" % what, lambda: focused(browser)["id"] == "again")
        no_console_error(browser, what)
        print("ok: %s: Enter on OK ends the game; the game-over page has the focus on its new game" % what)
    finally:
        browser.quit()


def main():
    name, args = engine_and_args("chromium")
    window = args[0] == "--window"
    if window:
        args = args[1:]
    page_dir, resources = os.path.abspath(args[0]), args[1]
    entries = script(os.path.join(resources, "data.xml"))
    server, engine = Server(page_dir), Engine(name)
    try:
        if name == "firefox":
            engine.display.manage()
        # The opening holds every kind of dot: centred, the pinpoint, dodges.
        before = server.url + "before"
        if window:
            keyboard(engine, server.url + "game.html", entries, "desktop", 0, before, WINDOW)
            return
        keyboard(engine, server.url, entries, "desktop", 17, before)
        lines = short(entries)
        keyboard(engine, server.url + fragment(lines), lines, "narrow", len(lines), before)
    finally:
        server.close()
        engine.close()
    print("ok: %s played the page by keys on the desktop and scaled down in a narrow window"
          % {"chromium": "Chromium", "firefox": "Firefox", "webkit": "WebKitGTK"}[name])


if __name__ == "__main__":
    main()
