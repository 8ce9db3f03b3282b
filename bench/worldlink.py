#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""What a link with a line in every common script costs the page, in
headless Chromium on localhost.

usage: worldlink.py RUNS PAGE_DIR SCRIPT_XML

Prints table rows: the files such a link (SCRIPT_XML, tests/fixtures/world.xml)
fetches beyond the game's own page, and their weight by gzip -9 (the
browser's own fonts cost the page nothing); the time from navigation to its
first frame (median of RUNS, each in a new browser); and the time the
browser takes to draw one of its lines for the game's label, as the game asks
(its ink, then the line, at one device pixel to a CSS pixel; median of 20 of
each line, and the slowest line's).
"""
import os
import statistics
import sys
import time
import unicodedata
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import Chromium, browser  # noqa: E402
from game import fragment, script  # noqa: E402
from page import Page  # noqa: E402
from serve import serve  # noqa: E402
from web import weigh  # noqa: E402

DRAW = """const [lines, times] = arguments;
    const each = [];
    for (const text of lines) {
        const spent = [];
        for (let i = 0; i < times; ++i) {
            const started = performance.now();
            const ink = QuibbetLink.lineInk(text, 20);
            const height = 24 + 2 * Math.max(0, ink.above - 20, ink.below - 4);
            QuibbetLink.drawLine(text, { pixels: 20, colour: "rgba(0, 0, 0, 1)", direction: "ltr", width: 616,
                                        height, baseline: height - 4, ratio: 1 });
            spent.push(performance.now() - started);
        }
        spent.sort((a, b) => a - b);
        each.push(spent[spent.length >> 1]);
    }
    return each;"""


def fetched(driver):
    names = driver.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
    return [urllib.parse.urlparse(name).path.split("/some/nested/path/", 1)[1] for name in names]


def main():
    runs, page_dir, fixture = int(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3]
    entries = script(fixture)
    lines = [unicodedata.normalize("NFC", text) for _, text in entries[:-1]]
    server, url, top = serve(page_dir)
    times, own, extra, draws = [], None, None, None
    try:
        for run in range(runs + 1):
            driver = browser()
            try:
                started = time.time()
                driver.get(url if run == runs else url + fragment(entries))
                Page(Chromium(driver=driver)).find_window()
                if run == runs:
                    own = set(fetched(driver))
                    continue
                times.append(time.time() - started)
                if extra is None:
                    extra = fetched(driver)
                    draws = driver.execute_script("return (async function () {" + DRAW + "\n}).apply(null, arguments);",
                                                  lines, 20)
            finally:
                driver.quit()
    finally:
        server.shutdown()
    beyond = sorted(set(extra) - own)
    weight = weigh(page_dir, beyond)
    print("| web page, a link with every common script (%d lines, %d characters, the fragment %d): what it fetches "
          "beyond the game's own page (%s): gzip -9 | %.1f KB | | | |"
          % (len(lines), sum(len(line) for line in lines), len(fragment(entries)) - 3, ", ".join(beyond),
             weight[1] / 1e3))
    print("| the same link, navigation to the first frame (median of %d) | %.1f s | | | |"
          % (runs, statistics.median(times)))
    print("| the same link: a line drawn by the browser for the game's label, median of its lines (slowest) "
          "| %.2f ms (%.2f ms) | | | |" % (statistics.median(draws), max(draws)))


main()
