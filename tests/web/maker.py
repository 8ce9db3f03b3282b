# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The script page and its links as play-make.py's players meet them, in
Chromium: lines typed, the link copied, a shared game opened, played, read
back and refused."""
import hashlib
import json
import os
import time

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from checks import check_dot, closed_box, likeness, ocr, press, read_back
from chromium import Chromium
from game import WIDTH, dodges, fail, wait_for
from page import Page, wait_change, wait_game_over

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
        image = press(page, image, entries, step, address[:60])
        pictures.append(hashlib.md5(image.tobytes()).hexdigest())
    return pictures, page


def verdict(page):
    """Closes the wrapped game: the box, title and frame included."""
    image, client = closed_box(page, "the shared game once it wrapped", "make-verdict")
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
