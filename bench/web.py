#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The web page's costs beside its floor's, in headless Chromium on localhost.

usage: web.py RUNS GAME_PAGE FLOOR_PAGE

Prints three table rows: every file the page loads, raw and gzip -9; the time
from navigation to the first frame that shows the dot and its line (median of
RUNS, each in a new browser; found by screenshots taken as fast as WebDriver
gives them, so read it to a tenth of a second); and the wasm heap then.
"""
import gzip
import os
import statistics
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging", "web"))
from play import Page, browser, serve  # noqa: E402


def measure(page_dir, runs):
    server, url, top = serve(os.path.abspath(page_dir))
    times, heaps, weight = [], [], None
    try:
        for _ in range(runs):
            driver = browser()
            try:
                started = time.time()
                driver.get(url)
                Page(driver).find_window()
                times.append(time.time() - started)
                heaps.append(driver.execute_script("return qtLoader.module().HEAP8.length"))
                if weight is None:
                    names = driver.execute_script(
                        "return [location.href].concat(performance.getEntriesByType('resource').map(e => e.name))")
                    weight = [0, 0]
                    for name in sorted(set(names)):
                        path = urllib.parse.urlparse(name).path.split("/some/nested/path/", 1)[1] or "index.html"
                        with open(os.path.join(page_dir, path), "rb") as f:
                            data = f.read()
                        weight[0] += len(data)
                        weight[1] += len(gzip.compress(data, 9, mtime=0))
            finally:
                driver.quit()
    finally:
        server.shutdown()
    return weight, statistics.median(times), statistics.median(heaps)


def main():
    runs, game_dir, floor_dir = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    game = measure(game_dir, runs)
    floor = measure(floor_dir, runs)
    mb = lambda n: "%.2f MB" % (n / 1e6)
    print("| web page, every file it loads: raw, gzip -9 | %s, %s | %s, %s | %.3f ×, %.3f × | ≤ 3 MB gzip; ≤ 1.10 × |"
          % (mb(game[0][0]), mb(game[0][1]), mb(floor[0][0]), mb(floor[0][1]),
             game[0][0] / floor[0][0], game[0][1] / floor[0][1]))
    print("| web page, navigation to the first frame (median of %d) | %.1f s | %.1f s | %.3f × | ≤ 1.10 × |"
          % (runs, game[1], floor[1], game[1] / floor[1]))
    print("| web page, wasm heap after the first frame | %s | %s | %.3f × | ≤ 1.10 × |"
          % (mb(game[2]), mb(floor[2]), game[2] / floor[2]))


main()
