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
them; characters that no Kai face has named on the script page as a reader
sees them (a family emoji whole, an accent typed apart as its letter), their
fields in the fonts the game's page draws them with, and in the game drawn
by the browser, not stood in for; a line the page calls too wide cut off in
the game and one it lets pass drawn whole, in Kai and in the browser's fonts; markup shown as its characters; damaged, truncated
and over-limit links refused in the player's language (Traditional Chinese
and English) with a way back to the game, and a script at every limit played; and the built-in script's
link played step by step to the same pixels as the game's own page, which
fetches none of what only a shared script needs, and whose link card is the
shared page's too.
Set E2E_SHOTS to keep screenshots.
"""
import json
import os
import re
import shutil
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import browser  # noqa: E402
from game import fail, script, wait_for  # noqa: E402
from maker import (card, copy_link, ink, label, make_link, next_step, open_game, play_pictures,  # noqa: E402
                   play_typed, read_line, refused, save, shots, slices_fetched, strings, type_script, verdict)
from serve import serve  # noqa: E402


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

        # The script page flags what will not show as written, and names what
        # Kai lacks as a reader sees it: a family whole, an accent typed
        # apart as its letter.
        wide, narrow = "點" * 31, "點" * 30
        rare = "春眠不覺曉，處處聞啼鳥。"
        family = "\U0001F468\u200d\U0001F469\u200d\U0001F467"
        webdriver.ActionChains(maker).click(maker.find_element(By.ID, "empty")).send_keys(
            narrow, Keys.ENTER, wide, Keys.ENTER, rare, Keys.ENTER, "한", Keys.ENTER, "Cafe\u0301", Keys.ENTER).perform()
        # Beyond the keys a driver can type.
        maker.execute_script("const field = document.querySelector('#lines li:last-child .text');"
                             "field.value = arguments[0]; field.dispatchEvent(new Event('input', { bubbles: true }));", family)
        rows = wait_for("the flags", lambda: (lambda r: r if len(r) == 6 and "wide" in r[1].get_attribute("class")
                                              and r[5].find_element(By.CLASS_NAME, "flags").text else None)(
            maker.find_elements(By.CSS_SELECTOR, "#lines li")))
        flagged = [("wide" in row.get_attribute("class"), row.find_element(By.CLASS_NAME, "flags").text) for row in rows]
        if (flagged[0] != (False, "") or not flagged[1][0] or flagged[2] != (False, "") or "한" not in flagged[3][1]
                or "é (U+00E9)" not in flagged[4][1] or "U+0301" in flagged[4][1]
                or family + " (U+1F468 U+200D U+1F469 U+200D U+1F467)" not in flagged[5][1]
                or flagged[5][1].count("U+1F468") != 1):
            fail("the script page flags %r" % flagged)
        # Its field shows such a line in the fonts the game's page draws it with.
        fonts = maker.execute_script("return Array.from(document.querySelectorAll('#lines li .text'),"
                                     " (field) => getComputedStyle(field).fontFamily)")
        own = maker.execute_script("return QuibbetLink.ownFonts")
        if any("Quibbet Kai" not in font for font in fonts[:3]) or any(font != own for font in fonts[3:]):
            fail("the script page's fields are in %r; Kai's lines in Kai, the others in %r" % (fonts, own))
        save(maker, "too-wide")
        print("ok: the script page flags the 31-character line as too wide, and names 한, é and the family "
              "as not in Kai, each whole, in fields in the fonts the game draws them with")

        # Rare characters, a line Kai lacks, and the width as the game draws it,
        # in Kai and in the browser's own fonts.
        thai = "อย่ากดฉันนะ "
        fits = maker.execute_script("const [line, most] = arguments; let n = 1;"
                                    " while (QuibbetLink.lineWidth(line.repeat(n + 1).trim()) <= most) ++n; return n;",
                                    thai, 616)
        thai_narrow, thai_wide = (thai * fits).strip(), (thai * (fits + 1)).strip()
        link = make_link(maker, [(0, rare), (0, "한"), (0, "點"), (0, "\u3013"), (0, narrow), (0, wide),
                                 (0, thai_narrow), (0, thai_wide), (0, "")])
        page, image = open_game(player, link, words)
        save(player, "rare")
        read_line(page, image, rare)
        beyond = set(rare + "\u3013") - set(faces["builtin"])
        wanted = {entry["file"] for entry in faces["slices"] if set(entry["chars"]) & beyond}
        if set(slices_fetched(player)) != wanted:
            fail("the rare line fetched %s, it needs %s" % (slices_fetched(player), sorted(wanted)))
        print("ok: the rare line reads back in Kai, with the %d slices it needs fetched (%s), and none for 한"
              % (len(wanted), ", ".join(sorted(wanted))))
        image = next_step(page, image)
        hangul = label(image, page.origin)
        if ink(image, page.origin) is None:
            fail("a character Kai lacks is not drawn at all")
        image = next_step(page, next_step(page, image))
        if label(image, page.origin).tobytes() == hangul.tobytes():
            fail("a character Kai lacks is drawn as the stand-in")
        for _ in range(2):
            image = next_step(page, image)
            left, right = ink(image, page.origin)
            if left < 14 or right > 626:
                fail("the line the page lets pass is cut off in the game: ink from %d to %d" % (left, right))
            image = next_step(page, image)
            left, right = ink(image, page.origin)
            if left > 13 or right < 626:
                fail("the line the page calls too wide is drawn whole in the game: ink from %d to %d" % (left, right))
        print("ok: a character Kai lacks is drawn, not stood in for; the widths are the game's, in Kai and "
              "in the browser's fonts (%d Thai words fit, %d do not)" % (fits, fits + 1))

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
