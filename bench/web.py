#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The web page's costs beside its floor's, in headless Chromium on localhost.

usage: web.py RUNS GAME_PAGE FLOOR_PAGE

Prints table rows: every file a first visit loads (the page's own and what
its service worker keeps), raw, gzip -9 and as its Brotli copies (PNGs are
served as they are), and what the phone, install and offline files weigh
among them; the time from navigation to the first frame that shows the dot
and its line, on a desktop and on a 390 x 844 phone (median of RUNS, each in
a new browser; found by screenshots taken as fast as WebDriver gives them, so
read it to a tenth of a second); and the wasm heap.
"""
import gzip
import os
import statistics
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import Chromium, browser  # noqa: E402
from offline import release  # noqa: E402
from page import Page  # noqa: E402
from serve import serve  # noqa: E402

# What a phone, a home screen and an offline visit need beyond the game.
ADDED = ("page.js", "fit.js", "page.css", "strings.js", "manifest.webmanifest", "sw.js",
         "icon-192.png", "icon-512.png", "maskable-512.png", "card.png")


def weigh(page_dir, paths):
    """Raw, gzip -9, and what a host that serves the folder's .br copies sends."""
    raw = packed = brotli = 0
    for path in sorted(set(paths)):
        with open(os.path.join(page_dir, path), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9, mtime=0))
        copy = os.path.join(page_dir, path + ".br")
        brotli += os.path.getsize(copy) if os.path.exists(copy) else len(data)
    return raw, packed, brotli


def measure(page_dir, runs, phone=None):
    server, url, top = serve(os.path.abspath(page_dir))
    times, heaps, weight = [], [], None
    try:
        for _ in range(runs):
            driver = browser(phone=phone)
            try:
                started = time.time()
                driver.get(url)
                Page(Chromium(driver=driver, phone=bool(phone))).find_window()
                times.append(time.time() - started)
                heaps.append(driver.execute_script("return qtLoader.module().HEAP8.length"))
                if weight is None:
                    names = driver.execute_script(
                        "return [location.href].concat(performance.getEntriesByType('resource').map(e => e.name))")
                    paths = [urllib.parse.urlparse(name).path.split("/some/nested/path/", 1)[1] or "index.html"
                             for name in names]
                    # The worker fetches what it keeps once more, which a
                    # server answers with "not modified" for what the page
                    # has just loaded; each file counts once.
                    if os.path.exists(os.path.join(page_dir, "sw.js")):
                        paths += ["sw.js"] + [p for p in release(page_dir)[1] if p != "./"]
                    weight = weigh(page_dir, paths)
            finally:
                driver.quit()
    finally:
        server.shutdown()
    return weight, statistics.median(times), statistics.median(heaps)


def main():
    runs, game_dir, floor_dir = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    game = measure(game_dir, runs)
    floor = measure(floor_dir, runs)
    game_phone = measure(game_dir, runs, (390, 844))
    floor_phone = measure(floor_dir, runs, (390, 844))
    added = weigh(game_dir, ADDED)
    mb = lambda n: "%.2f MB" % (n / 1e6)
    print("| web page, every file a first visit loads: raw, gzip -9, Brotli | %s, %s, %s | %s, %s, %s "
          "| %.3f ×, %.3f ×, %.3f × | ≤ 3 MB gzip; ≤ 1.10 × |"
          % (mb(game[0][0]), mb(game[0][1]), mb(game[0][2]), mb(floor[0][0]), mb(floor[0][1]), mb(floor[0][2]),
             game[0][0] / floor[0][0], game[0][1] / floor[0][1], game[0][2] / floor[0][2]))
    print("| web page, its phone, install and offline files (%s): gzip -9 | %.1f KB | | | ≤ 60 KB |"
          % (", ".join(ADDED), added[1] / 1e3))
    print("| web page, navigation to the first frame (median of %d) | %.1f s | %.1f s | %.3f × | ≤ 1.10 × |"
          % (runs, game[1], floor[1], game[1] / floor[1]))
    print("| web page on a 390 × 844 phone, navigation to the first frame (median of %d) | %.1f s | %.1f s "
          "| %.3f × | ≤ 1.10 × |" % (runs, game_phone[1], floor_phone[1], game_phone[1] / floor_phone[1]))
    print("| web page, wasm heap after the first frame | %s | %s | %.3f × | ≤ 1.10 × |"
          % (mb(game[2]), mb(floor[2]), game[2] / floor[2]))


if __name__ == "__main__":
    main()
