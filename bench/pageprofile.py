#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Where the page's main thread goes, by function: from the navigation to the
first frame, or (turn) over a turn of the phone on its side at 4 × CPU.

usage: pageprofile.py PAGE_DIR [turn]

A CPU profile from DevTools' sampling profiler, on a 390 x 844 phone in
headless Chromium; prints the functions that took longest, counting what
they called, and those that took longest themselves, in ms. The wasm's own
functions have names only in a build linked with them kept:
    QUIBBET_WEB_BUILD=$PWD/build-web-names bash packaging/web/build.sh \\
        -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs
    bench/pageprofile.py build-web-names/page
Not part of bench/run: the profiler's own cost is in its figures, so read
them as shares, not as times.
"""
import collections
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import Chromium, browser, turned  # noqa: E402
from page import Page  # noqa: E402
from serve import serve  # noqa: E402


def profile(page_dir, turning):
    server, url, _ = serve(os.path.abspath(page_dir))
    driver = browser(phone=(390, 844))
    try:
        driver.execute_cdp_cmd("Profiler.enable", {})
        driver.execute_cdp_cmd("Profiler.setSamplingInterval", {"interval": 100})
        if turning:
            driver.get(url)
            Page(Chromium(driver=driver, phone=True)).find_window()
            time.sleep(1)
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
            driver.execute_cdp_cmd("Profiler.start", {})
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", turned(844, 390))
            time.sleep(3)
        else:
            driver.execute_cdp_cmd("Profiler.start", {})
            driver.get(url)
            Page(Chromium(driver=driver, phone=True)).find_window()
        return driver.execute_cdp_cmd("Profiler.stop", {})["profile"]
    finally:
        driver.quit()
        server.shutdown()


def name(node):
    frame = node["callFrame"]
    return frame["functionName"] or "(anonymous, %s:%d)" % (frame["url"].rsplit("/", 1)[-1], frame["lineNumber"])


def main():
    found = profile(sys.argv[1], sys.argv[2:] == ["turn"])
    nodes = {node["id"]: node for node in found["nodes"]}
    parent = {child: node["id"] for node in found["nodes"] for child in node.get("children", [])}
    own, total = collections.Counter(), collections.Counter()
    # Each sample's time is the gap to the next one.
    for sample, gap in zip(found["samples"], found["timeDeltas"][1:] + [0]):
        own[name(nodes[sample])] += gap
        seen, at = set(), sample
        while at is not None:
            seen.add(name(nodes[at]))
            at = parent.get(at)
        for each in seen:
            total[each] += gap
    for title, counts, lines in (("with what they called", total, 60), ("themselves", own, 30)):
        print("Longest, %s (ms):" % title)
        for function, us in counts.most_common(lines):
            print("%9.1f  %s" % (us / 1e3, function[:140]))


main()
