#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays the web page as a blind or keyboard player would, in a real,
headless Chromium, reading Chromium's own accessibility tree through the
DevTools protocol.

usage: access.py PAGE_DIR RESOURCES_DIR

With keys alone (Tab, Enter and Space; no pointer), from the focus the game
starts with on the dot: at every step a new focused dot's button, described
in the tree by the line, and no live region to say the line again; the
button named and over the dot where the script puts it, at least 24 CSS px
across; through the wrap, the window closed by the
close button, "I win!" read from the tree as an alert dialog with its OK
focused, OK, and the game-over page with the focus on its new game. Every
control in the tree has a name, and the canvas is none of them. A shared
script's markup and a 200-character line reach the dot's button's description as their
characters. English and Simplified Chinese browsers hear the buttons, and
the line, in their language. On a phone that Qt takes for Android, Qt's
field for the keyboard is named, the button follows the dot as drawn when
a screen reader presses it, and a tap puts the focus back on the canvas.
"""
import os
import sys
import time

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import maker  # noqa: E402  the script page's player: its links and strings
from chromium import Chromium, browser  # noqa: E402
from game import HEIGHT, WIDTH, dodges, fail, script, wait_for  # noqa: E402
from page import Page, no_console_error, wait_change, wait_game_over  # noqa: E402
from serve import Server  # noqa: E402

# What a control must be named by, whatever its role.
CONTROLS = {"button", "textbox", "searchbox", "combobox", "checkbox", "radio", "link", "slider",
            "spinbutton", "switch", "tab", "menuitem", "alertdialog", "dialog"}


def tree(driver):
    """The page's accessibility tree as Chromium gives it to a screen reader:
    the nodes that are not ignored, by id, each with its role, name and
    properties."""
    nodes = {}
    for node in driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
        if node.get("ignored"):
            continue
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        nodes[node["nodeId"]] = {"role": node.get("role", {}).get("value"),
                                 "name": node.get("name", {}).get("value", ""),
                                 "description": node.get("description", {}).get("value", ""),
                                 "properties": properties, "children": node.get("childIds", [])}
    return nodes


def text_under(nodes, node):
    """The text a reader reads inside node."""
    if node["role"] in ("StaticText", "InlineTextBox"):
        return node["name"]
    return "".join(text_under(nodes, nodes[c]) for c in node["children"] if c in nodes)


def live_regions(nodes):
    return [n for n in nodes.values() if n["properties"].get("live") not in (None, "off")
            and n["role"] not in ("StaticText", "InlineTextBox")]


def live_line(nodes):
    """The line a reader hears: the description of the dot's button, the one
    thing that says it (a live region would say it a second time)."""
    if live_regions(nodes):
        fail("live regions in the tree: %s" % [text_under(nodes, n) for n in live_regions(nodes)])
    dots = find(nodes, "button", "紅點") or [n for n in nodes.values() if n["role"] == "button" and n["description"]]
    if len(dots) != 1:
        fail("%d dot's buttons in the tree, not one" % len(dots))
    return dots[0]["description"]


def find(nodes, role, name):
    return [n for n in nodes.values() if n["role"] == role and n["name"] == name]


def focused(nodes):
    # The document counts as focused too, around whatever is.
    hits = [n for n in nodes.values() if n["properties"].get("focused") and n["role"] != "RootWebArea"]
    return hits[0] if hits else None


def unnamed(nodes):
    """Controls a screen reader would announce with no name, and anything
    editable, focusable or not, but the inside of a named field."""
    inside = {c for n in nodes.values() if n["role"] == "textbox" for c in n["children"]}
    return [(n["role"], n["properties"]) for i, n in nodes.items()
            if (n["role"] in CONTROLS or n["properties"].get("editable") or n["properties"].get("focusable"))
            and not n["name"].strip() and n["role"] != "RootWebArea" and i not in inside]


def key(driver, which):
    webdriver.ActionChains(driver).send_keys(which).perform()


def active(driver):
    return driver.execute_script("return document.activeElement && document.activeElement.id")


def button_box(driver, element_id):
    """The button's centre and size in the viewport's CSS pixels, and the canvas's corner."""
    return driver.execute_script("""
        const b = document.getElementById(arguments[0]).getBoundingClientRect();
        const c = document.getElementById("screen").getBoundingClientRect();
        return [b.left + b.width / 2, b.top + b.height / 2, b.width, b.height, c.left, c.top,
                c.width / document.getElementById("screen").offsetWidth];""", element_id)


def over_dot(driver, page, step, kind, want):
    """The dot's button over the dot's centre want (window coordinates), big
    enough to press."""
    cx, cy, w, h, left, top, scale = button_box(driver, "access-dot")
    ex, ey = left + (page.origin[0] + want[0]) * scale, top + (page.origin[1] + want[1]) * scale
    if abs(cx - ex) > 3 or abs(cy - ey) > 3:
        fail("step %d: the dot's button is centred at %.1f,%.1f, the dot at %.1f,%.1f" % (step, cx, cy, ex, ey))
    if min(w, h) < 24 or (kind != 1 and not 48 * scale <= min(w, h) <= 53 * scale):
        fail("step %d: the dot's button is %.1f x %.1f CSS px for a dot of kind %d" % (step, w, h, kind))


def start(driver, url, page):
    """Opens the page at url; its tree once the game's first line is in it."""
    driver.get(url)
    page.find_window()

    def first_line():
        nodes = tree(driver)
        return nodes if any(n["role"] == "button" and n["description"] for n in nodes.values()) else None
    return wait_for("the first line in the tree", first_line)


def keyboard(url, entries, box_text):
    """The whole game with keys alone, read from the tree."""
    n = len(entries)
    driver = browser()
    try:
        page = Page(Chromium(driver=driver))
        nodes = start(driver, url, page)
        if live_line(nodes) != entries[0][1]:
            fail("the dot's button is described as %r at the start, not %r" % (live_line(nodes), entries[0][1]))
        if not find(nodes, "button", "紅點") or not find(nodes, "button", "關閉"):
            fail("no dot's and close buttons in the tree: %s" % [(n["role"], n["name"]) for n in nodes.values()])
        if unnamed(nodes):
            fail("controls without a name in the tree: %s" % unnamed(nodes))
        lang = driver.execute_script("return document.getElementById('access-line').lang")
        if lang != "zh-Hant":
            fail("the built-in line's language is %r" % lang)
        print("ok: the first line, the dot's and the close buttons in the tree, every control named")

        # The focus starts on the dot, as a player reaching the page would want it.
        if active(driver) != "access-dot" or (focused(nodes) or {}).get("name") != "紅點":
            fail("the game starts with the focus on %r, not the dot" % active(driver))
        places = dodges(n)
        # Each line the game hands the page, the same as the last one
        # included, is a new dot's button: counted, so that no press is sent
        # before the last one has been taken.
        driver.execute_script("""window.linesShown = 0;
            new MutationObserver((changes) => { for (const c of changes) for (const n of c.addedNodes)
                if (n.id === "access-dot") ++window.linesShown; }).observe(document.getElementById("access"),
                                                                          { childList: true });""")
        for step in range(1, n + 1):
            kind, words = entries[step % (n - 1)]
            key(driver, Keys.ENTER if step % 2 else Keys.SPACE)
            wait_for("press %d taken" % step, lambda: driver.execute_script("return window.linesShown") >= step)
            if driver.execute_script("return window.linesShown") != step:
                fail("press %d moved the game on more than once" % step)
            wait_for("press %d reading %r" % (step, words), lambda: live_line(tree(driver)) == words)
            if (focused(tree(driver)) or {}).get("description") != words:
                fail("after press %d the focus is on %s, not the new dot's button" % (step, focused(tree(driver))))
            over_dot(driver, page, step, kind, places.pop(0) if kind == 2 else (WIDTH // 2, HEIGHT // 2))
        if active(driver) != "access-dot":
            fail("after the play the focus is on %r, not the dot" % active(driver))
        print("ok: %d presses by Enter and Space through the wrap, each a new focused button described "
              "by its line in the tree, the button over every dot" % n)

        key(driver, Keys.TAB)
        if active(driver) != "access-close":
            fail("Tab from the dot focuses %r, not the close button" % active(driver))
        key(driver, Keys.ENTER)
        nodes = wait_for("'I win!' in the tree", lambda: (lambda t: t if find(t, "alertdialog", "I win!") else None)(
            tree(driver)))
        dialog = find(nodes, "alertdialog", "I win!")[0]
        if dialog["description"] != box_text or box_text not in text_under(nodes, dialog):
            fail("the alert reads %r (described as %r), not %r" % (text_under(nodes, dialog), dialog["description"], box_text))
        if (focused(nodes) or {}).get("name") != "OK" or focused(nodes)["role"] != "button":
            fail("the alert's focus is on %s, not its OK" % focused(nodes))
        if focused(nodes)["description"] != "I win! " + box_text:
            fail("the alert's OK is described as %r, not by the box's title and text" % focused(nodes)["description"])
        if find(nodes, "button", "紅點") or find(nodes, "button", "關閉"):
            fail("the window's buttons stay pressable behind the alert")
        print("ok: the close button after the wrap: 'I win!' as an alert dialog, its text read, OK focused "
              "and described by both")

        key(driver, Keys.ENTER)
        wait_game_over(page.browser, "OK on the alert")
        nodes = wait_for("the new game focused", lambda: (lambda t: t if (focused(t) or {}).get("name") == "新遊戲"
                                                          else None)(tree(driver)))
        if active(driver) != "again" or unnamed(nodes):
            fail("the game-over page focuses %r; unnamed: %s" % (active(driver), unnamed(nodes)))
        print("ok: OK ends the game; the game-over page has the focus on its new game")
        no_console_error(page.browser, "the keyboard play")
    finally:
        driver.quit()


def bad_input(url):
    """A shared script's markup and longest line, as their characters."""
    markup = "<img src=x onerror=alert(1)>"
    longest = ("請不要點我。" * 40)[:200]
    driver = browser()
    try:
        driver.get(url + "make.html")
        link = maker.make_link(driver, [(0, markup), (0, longest), (0, "")])
        page = Page(Chromium(driver=driver))
        start(driver, link, page)
        for step, words in enumerate((markup, longest)):
            if step:
                key(driver, Keys.ENTER)
            wait_for("the line %r" % words[:30], lambda: live_line(tree(driver)) == words)
            seen = driver.execute_script("""const line = document.getElementById("access-line");
                return [line.textContent, line.children.length,
                        document.querySelectorAll("img:not(#picture)").length, line.lang];""")
            if seen != [words, 0, 0, ""]:
                fail("a shared line %r shows in the line as %s" % (words[:30], seen))
        try:
            driver.switch_to.alert
            fail("the shared markup ran its script")
        except NoAlertPresentException:
            pass
        no_console_error(page.browser, "the shared markup")
        print("ok: a shared line of markup and one of 200 characters reach the dot's button's description as "
              "their characters")
    finally:
        driver.quit()


def languages(url):
    """The buttons named, and the line's language given, in the page's other languages."""
    for language, lang in (("en-US", "en"), ("zh-CN", "zh-Hans")):
        words = maker.strings(lang)
        driver = browser(language)
        try:
            nodes = start(driver, url, Page(Chromium(driver=driver)))
            if not find(nodes, "button", words["dot"]) or not find(nodes, "button", words["close"]):
                fail("a %s browser's buttons are %s" % (language, [n["name"] for n in nodes.values() if n["role"] == "button"]))
            seen = driver.execute_script("return document.getElementById('access-line').lang")
            if seen != lang:
                fail("a %s browser's line is in %r, not %r" % (language, seen, lang))
        finally:
            driver.quit()
    print("ok: English and Simplified Chinese browsers find the buttons named, and the line, in their language")


def phone(url, entries):
    """A 360 px phone that Qt takes for Android: its keyboard field named, and
    the button over the dot, drawn scaled, as a screen reader presses it."""
    driver = browser(phone=(360, 640))
    try:
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {
            "userAgent": "Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36"})
        page = Page(Chromium(driver=driver, phone=True))
        nodes = start(driver, url, page)
        fields = driver.execute_script("""return Array.from(document.querySelectorAll("input"), (i) =>
            [i.getAttribute("aria-label"), i.tabIndex]);""")
        if fields != [["鍵盤輸入", -1]] or unnamed(nodes):
            fail("on Android Qt's fields are %s; unnamed in the tree: %s" % (fields, unnamed(nodes)))
        image = page.shot()
        for step in range(1, 17):
            driver.execute_script("document.getElementById('access-dot').click()")
            image = wait_change(page, image) if entries[step][1] != entries[step - 1][1] else page.shot()
            if image is None:
                fail("on the phone, press %d of the dot's button did not move the game on" % step)
            time.sleep(0.2)
            image = page.shot()
            x, y, w, h = page.red(image)
            over_dot(driver, page, step, entries[step][0], (x + w / 2, y + h / 2))
        # A finger on the dot: a player who sees it, whom the focus ring
        # would only show where the pinpoint hides.
        x, y, w, h = page.red(image)
        page.pointer(x + w / 2, y + h / 2)
        if wait_change(page, image) is None or active(driver) != "screen":
            fail("after a tap on the dot the focus is on %r, not the game's canvas" % active(driver))
        print("ok: on a 360 px phone Qt's keyboard field is named, 16 presses by a screen reader "
              "find the button over the dot as drawn, and a tap takes the focus ring away")
        no_console_error(page.browser, "the phone")
    finally:
        driver.quit()


def main():
    page_dir, resources = os.path.abspath(sys.argv[1]), sys.argv[2]
    entries = script(os.path.join(resources, "data.xml"))
    server = Server(page_dir)
    try:
        keyboard(server.url, entries, "哈哈，果然說重覆的話你就會把我關掉~~")
        bad_input(server.url)
        languages(server.url)
        phone(server.url, entries)
    finally:
        server.close()


if __name__ == "__main__":
    main()
