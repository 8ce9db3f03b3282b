#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Makes a script on the script page and plays it from its link, in real,
headless Chromiums, as two players would.

usage: play-make.py PAGE_DIR

On make.html, with real keys and clicks: starts empty, types three lines,
makes the second a pinpoint and the third a dodge, tries them in the game on
the page, copies the link with the page's button and reads it off the
clipboard. A second Chromium, with a profile of its own, opens the link,
sees the notice, plays the script through to the wrap with the mouse, each
dot where the script puts it and each line read back by OCR, closes the game
and reads the box's text, and later holds the whole box, "I win!" included,
to the game's own. Then links made on the page: rare characters drawn in Kai (OCR) with only the
slices of the larger face they need fetched, and none for a link without
them; a character that no face has drawn as the stand-in and named on the
script page; a line the page calls too wide cut off in the game and one it
lets pass drawn whole; markup shown as its characters; damaged, truncated
and over-limit links refused in the player's language (Traditional Chinese
and English) with a way back to the game, and a script at every limit played; and the built-in script's
link played step by step to the same pixels as the game's own page, which
fetches none of what only a shared script needs, and whose link card is the
shared page's too.
Set E2E_SHOTS to keep screenshots.
"""
import hashlib
import json
import os
import re
import shutil
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import box_client, check_dot, close_window, likeness, ocr, read_back  # noqa: E402
from chromium import Chromium, browser  # noqa: E402
from game import WIDTH, dodges, fail, script, wait_for  # noqa: E402
from page import Page, wait_change, wait_game_over  # noqa: E402
from serve import serve  # noqa: E402

here = os.path.dirname(os.path.abspath(__file__))
shots = os.environ.get("E2E_SHOTS")
# The label's band in the window, where the dot's line is drawn.
BAND = (285, 345)


def strings(language):
    """The page's strings in one language, read from strings.js through node."""
    import subprocess
    out = subprocess.run(["node", "-e", "console.log(JSON.stringify(require(process.argv[1]).table[process.argv[2]]))",
                          os.path.join(here, "..", "..", "web", "strings.js"), language], check=True, capture_output=True, text=True)
    return json.loads(out.stdout)


def save(driver, name):
    if shots:
        driver.save_screenshot(os.path.join(shots, "web-make-%s.png" % name))


def slices_fetched(driver):
    return sorted(slice_bytes(driver))


def slice_bytes(driver):
    """The slices of the larger face that the page fetched, and their sizes."""
    entries = driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => [e.name, e.encodedBodySize])")
    return {name.rsplit("/", 1)[-1]: size for name, size in entries if "/kai-" in name and name.endswith(".ttf")}


def card(driver):
    """What a link's preview shows: the page's Open Graph tags."""
    return [(tag.get_attribute("property"), tag.get_attribute("content"))
            for tag in driver.find_elements(By.CSS_SELECTOR, "meta[property^='og:']")]


def make_link(driver, entries):
    """A link made by the page's own code, for scripts no one would type."""
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "QuibbetLink.encode(QuibbetLink.toXml(arguments[0].map(([kind, text]) => ({kind, text}))))"
        ".then((fragment) => done(new URL('./', location.href).href + fragment));",
        [list(entry) for entry in entries])


def ink(image, origin):
    """The leftmost and rightmost dark columns of the label's band, in window coordinates."""
    ox, oy = origin
    band = image.crop((ox, oy + BAND[0], ox + WIDTH, oy + BAND[1])).convert("L")
    columns = [x for x in range(band.width) if min(band.getpixel((x, y)) for y in range(band.height)) < 128]
    return (columns[0], columns[-1]) if columns else None


def label(image, origin):
    ox, oy = origin
    return image.crop((ox, oy + BAND[0], ox + WIDTH, oy + BAND[1]))


def read_line(page, image, expected, language="chi_tra"):
    ox, oy = page.origin
    read_back("the line %r" % expected, image, (ox + 20, oy + BAND[0], ox + 620, oy + BAND[1]), expected, language)


def next_step(page, image):
    x, y, w, h = page.red(image)
    page.pointer(x + w // 2, y + h // 2)
    moved = wait_change(page, image)
    if moved is None:
        fail("a click on the dot did not move the game on")
    return moved


def open_game(driver, link, words):
    """Opens a link and waits for its game, with the notice under it."""
    driver.get("about:blank")
    started = time.time()
    driver.get(link)
    page = Page(Chromium(driver=driver))
    image = page.find_window()
    print("a link of %d characters: first frame %.2f s after navigation, %d slices of the larger face, %d bytes"
          % (len(link), time.time() - started, len(slice_bytes(driver)), sum(slice_bytes(driver).values())))
    notice = wait_for("the notice", lambda: driver.find_elements(By.ID, "link-notice"))[0]
    if not notice.is_displayed() or notice.text != words["linkNotice"]:
        fail("the notice under a shared game reads %r" % notice.text)
    return page, image


def refused(driver, link, words, key, original):
    driver.get("about:blank")
    driver.get(link)
    problem = wait_for("the refusal of %s" % key, lambda: [e for e in driver.find_elements(By.ID, "link-problem")
                                                          if e.is_displayed()])[0]
    said = problem.find_element(By.ID, "link-problem-text").text
    if said != words[key]:
        fail("the link is refused with %r, not %r" % (said, words[key]))
    back = problem.find_element(By.ID, "link-original").get_attribute("href")
    if back != original:
        fail("the way back from a refused link goes to %r, not the game at %r" % (back, original))
    if driver.find_element(By.ID, "screen").is_displayed():
        fail("a refused link shows the game's canvas")


def type_script(driver, url, lines):
    """Types the lines on the script page, one per row, and sets their kinds."""
    driver.get(url + "make.html")
    wait_for("the built-in script on the script page", lambda: len(driver.find_elements(By.CSS_SELECTOR, "#lines li")) > 100)
    webdriver.ActionChains(driver).click(driver.find_element(By.ID, "empty")).perform()
    chain = webdriver.ActionChains(driver)
    for number, (_, text) in enumerate(lines):
        if number:
            chain.send_keys(Keys.ENTER)
        chain.send_keys(text)
    chain.perform()
    rows = driver.find_elements(By.CSS_SELECTOR, "#lines li")
    for row, (kind, _) in zip(rows, lines):
        if kind:
            # From the line back to its kind, then down the list of kinds.
            chain = webdriver.ActionChains(driver).click(row.find_element(By.CLASS_NAME, "text"))
            chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
            chain.send_keys(*[Keys.ARROW_DOWN] * kind).perform()
    typed = driver.execute_script("return Array.from(document.querySelectorAll('#lines li'), li =>"
                                  " [Number(li.querySelector('.kind').value), li.querySelector('.text').value])")
    if [tuple(row) for row in typed] != list(lines):
        fail("the script page holds %r after typing %r" % (typed, lines))


def copy_link(driver):
    field = driver.find_element(By.ID, "link")

    def settled():
        # The page writes the link anew after each change, a moment later.
        before = field.get_attribute("value")
        time.sleep(0.5)
        return before if before and before == field.get_attribute("value") else None
    link = wait_for("the link", settled)
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": driver.execute_script("return location.origin"),
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    webdriver.ActionChains(driver).click(driver.find_element(By.ID, "copy")).perform()
    wait_for("the page saying the link is copied", lambda: driver.find_element(By.ID, "copied").is_displayed())
    copied = driver.execute_async_script("navigator.clipboard.readText().then(arguments[0], (e) => arguments[0]('!' + e))")
    if copied != link:
        fail("the clipboard holds %r, the page shows %r" % (copied[:80], link[:80]))
    return copied


def play_pictures(driver, address, entries):
    """Plays a page through the whole built-in script once: each step's
    picture, and the page."""
    driver.get("about:blank")
    driver.get(address)
    page = Page(Chromium(driver=driver))
    image = page.find_window()
    pictures = [hashlib.md5(image.tobytes()).hexdigest()]
    n = len(entries)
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
                fail("click %d on %s did not move the game on" % (step, address[:60]))
        pictures.append(hashlib.md5(image.tobytes()).hexdigest())
    return pictures, page


def verdict(page):
    """Closes the wrapped game: the box, title and frame included."""
    close_window(page)
    time.sleep(1)
    image = page.shot("make-verdict")
    client = box_client(image)
    if client is None:
        fail("no box after closing the shared game once it wrapped")
    x0, y0, x1, y1 = client
    return image.crop((x0 - 6, y0 - 28, x1 + 6, y1 + 6))


def read_line_box(box):
    """The box's text by OCR, a line at a time: the box wraps it in two. The
    title, which OCR reads poorly in the Kai face, is held to the game's own
    box by its pixels instead."""
    # The text, between the title bar and the OK button.
    area = (61, 28, box.width - 10, box.height - 44)
    grey = box.crop(area).convert("L")
    rows = [y for y in range(grey.height) if min(grey.getpixel((x, y)) for x in range(grey.width)) < 128]
    runs = []
    for y in rows:
        if runs and y - runs[-1][1] <= 2:
            runs[-1][1] = y
        else:
            runs.append([y, y])
    said = "".join(ocr(box, (area[0], area[1] + top - 2, area[2], area[1] + bottom + 3), "chi_tra")
                   for top, bottom in runs)
    expected = "哈哈，果然說重覆的話你就會把我關掉~~"
    print("OCR of the box's text: %r for %r (likeness %.2f)" % (said, expected, likeness(said, expected)))
    if likeness(said, expected) < 0.6:
        fail("the box's text reads %r, not %r" % (said, expected))


def play_typed(page, image, lines):
    """Plays a typed script through to the wrap and the box."""
    places = dodges(len(lines))
    first = label(image, page.origin)
    for step in range(len(lines) + 1):
        kind, text = lines[step % len(lines)]
        if step:
            image = next_step(page, image)
        image = check_dot(page, image, step, kind, places)
        if step < len(lines):
            read_line(page, image, text)
        elif label(image, page.origin).tobytes() != first.tobytes():
            fail("after the last line the game does not start over at the first")
    print("ok: the shared script plays in the new profile, each line read back and each dot where it was put")
    box = verdict(page)
    read_line_box(box)
    webdriver.ActionChains(page.browser.driver).send_keys("\n").perform()
    wait_game_over(page.browser, "OK on the shared game's box")
    return box



def main():
    page_dir = os.path.abspath(sys.argv[1])
    words = strings("zh-Hant")
    faces = json.load(open(os.path.join(page_dir, "faces.json"), encoding="utf-8"))
    server, url, top = serve(page_dir)
    maker = browser()
    # Tall enough for the script page's controls, the try and a few lines at once.
    maker.set_window_size(1280, 1300)
    player = None
    try:
        # Three lines typed, all in the built-in face: the link fetches no slice.
        lines = [(0, "拜託，請不要點我。"), (1, "點不到，點不到"), (2, "我閃，你點不到")]
        assert all(c in faces["builtin"] for _, text in lines for c in text)
        type_script(maker, url, lines)
        link = copy_link(maker)
        print("ok: typed on the script page; the link is %d characters long, copied" % len(link))
        webdriver.ActionChains(maker).click(maker.find_element(By.ID, "try")).perform()
        frame = wait_for("the try in the page", lambda: maker.find_element(By.ID, "try-frame").is_displayed()
                         and maker.find_element(By.ID, "try-frame"))
        maker.switch_to.frame(frame)
        try:
            wait_for("the game in the try", lambda: maker.find_elements(By.ID, "link-notice")
                     and maker.find_element(By.ID, "screen").is_displayed(), 90)
        finally:
            maker.switch_to.default_content()
        print("ok: the script plays in the game on the script page")
        player = browser()
        page, image = open_game(player, link, words)
        save(player, "shared")
        shared_card = card(player)
        if slices_fetched(player):
            fail("a link in the built-in face's characters fetched %s" % slices_fetched(player))
        shared_box = play_typed(page, image, lines)
        print("ok: closed after the wrap, the box with its text, then the game-over page")
        print("ok: a link needing no other face fetched none")

        # The script page flags what will not show as written.
        wide, narrow = "點" * 31, "點" * 30
        rare = "春眠不覺曉，處處聞啼鳥。"
        webdriver.ActionChains(maker).click(maker.find_element(By.ID, "empty")).send_keys(
            narrow, Keys.ENTER, wide, Keys.ENTER, rare, Keys.ENTER, "한").perform()
        rows = wait_for("the flags", lambda: (lambda r: r if "wide" in r[1].get_attribute("class") else None)(
            maker.find_elements(By.CSS_SELECTOR, "#lines li")))
        flagged = [("wide" in row.get_attribute("class"), row.find_element(By.CLASS_NAME, "flags").text) for row in rows]
        if flagged[0] != (False, "") or not flagged[1][0] or flagged[2] != (False, "") or "한" not in flagged[3][1]:
            fail("the script page flags %r" % flagged)
        save(maker, "too-wide")
        print("ok: the script page flags the 31-character line as too wide, and names 한 as in no face")

        # Rare characters, the stand-in, and the width as the game draws it.
        link = make_link(maker, [(0, rare), (0, "한"), (0, "點"), (0, "\u3013"), (0, narrow), (0, wide), (0, "")])
        page, image = open_game(player, link, words)
        save(player, "rare")
        read_line(page, image, rare)
        beyond = set(rare + "\u3013") - set(faces["builtin"])
        wanted = {entry["file"] for entry in faces["slices"] if set(entry["chars"]) & beyond}
        if set(slices_fetched(player)) != wanted:
            fail("the rare line fetched %s, it needs %s" % (slices_fetched(player), sorted(wanted)))
        print("ok: the rare line reads back in Kai, with the %d slices it needs fetched (%s)"
              % (len(wanted), ", ".join(sorted(wanted))))
        image = next_step(page, image)
        missing = label(image, page.origin)
        image = next_step(page, next_step(page, image))
        if label(image, page.origin).tobytes() != missing.tobytes() or ink(image, page.origin) is None:
            fail("a character in no face is not drawn as the stand-in")
        image = next_step(page, image)
        left, right = ink(image, page.origin)
        if left < 14 or right > 626:
            fail("the line the page lets pass is cut off in the game: ink from %d to %d" % (left, right))
        image = next_step(page, image)
        left, right = ink(image, page.origin)
        if left > 13 or right < 626:
            fail("the line the page calls too wide is drawn whole in the game: ink from %d to %d" % (left, right))
        print("ok: a character in no face is drawn as the stand-in; the widths are the game's")

        # Markup is its characters.
        link = make_link(maker, [(0, "<b>hi</b> & <i>you</i>"), (0, "")])
        page, image = open_game(player, link, words)
        read_line(page, image, "<b>hi</b> & <i>you</i>", "eng")
        print("ok: markup in a shared line shows as its characters")

        # Refused links, and a script at every limit played.
        original = url
        good = make_link(maker, lines + [(0, "")])
        refused(player, good[:len(good) // 2], words, "linkDamaged", original)
        save(player, "damaged")
        refused(player, url + "#s=not*base64", words, "linkDamaged", original)
        refused(player, make_link(maker, [(3, "a kind the game has not"), (0, "")]), words, "linkDamaged", original)
        refused(player, make_link(maker, [(0, "點")] * 1001), words, "linkOver", original)
        refused(player, make_link(maker, [(0, "點" * 201), (0, "")]), words, "linkOver", original)
        refused(player, url + "#s=" + "A" * 17000, words, "linkOver", original)
        save(player, "over")
        link = make_link(maker, [(0, "點" * 200)] * 1000)
        page, image = open_game(player, link, words)
        print("ok: damaged, cut and over-limit links refused in the player's language; 1000 lines of 200 played")

        # Another player's language: the notice and the refusals speak it.
        english = browser("en-US")
        try:
            open_game(english, good, strings("en"))
            refused(english, good[:len(good) // 2], strings("en"), "linkDamaged", original)
            refused(english, make_link(maker, [(0, "點")] * 1001), strings("en"), "linkOver", original)
        finally:
            english.quit()
        print("ok: an English player reads the notice and the refusals in English")

        # The built-in script's link plays as the game's own page.
        maker.get(url + "make.html")
        wait_for("the built-in script", lambda: len(maker.find_elements(By.CSS_SELECTOR, "#lines li")) > 100)
        builtin = wait_for("its link", lambda: maker.find_element(By.ID, "link").get_attribute("value"))
        print("the built-in script's link: %d characters, %d of them the fragment"
              % (len(builtin), len(builtin) - builtin.index("#")))
        entries = script(os.path.join(page_dir, "scripts", "data.xml"))
        own, page = play_pictures(player, url, entries)
        own_box = verdict(page)
        if own_box.size != shared_box.size or own_box.tobytes() != shared_box.tobytes():
            keep = shots or tempfile.mkdtemp()
            own_box.save(os.path.join(keep, "web-make-box-own.png"))
            shared_box.save(os.path.join(keep, "web-make-box-shared.png"))
            fail("the box after a shared script's wrap is not the game's own 'I win!' box (%s, %s; both in %s)"
                 % (own_box.size, shared_box.size, keep))
        print("ok: the box after the shared script's wrap is the game's own, title and text, to the pixel")
        fetched = player.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
        extra = [name for name in fetched if re.search(r"/(link\.js|faces\.json|kai[-.][^/]*|make\.[a-z]+)$", name)]
        if extra:
            fail("the game's own page fetched what only a shared script needs: %s" % extra)
        if card(player) != shared_card or not shared_card:
            fail("a shared link's card %r is not the game's own %r" % (shared_card, card(player)))
        shared, _ = play_pictures(player, builtin, entries)
        differ = [step for step, (a, b) in enumerate(zip(own, shared)) if a != b]
        if differ or len(own) != len(shared):
            fail("the built-in script's link differs from the game's own page at steps %s" % differ)
        steps = len(own)
        print("ok: the built-in script's link plays %d steps to the same pixels as the game's own page" % steps)
    finally:
        maker.quit()
        if player:
            player.quit()
        server.shutdown()
        shutil.rmtree(top)


if __name__ == "__main__":
    main()
