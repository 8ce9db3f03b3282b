#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""What the web page costs once it is up: left alone, and turned on its side.

usage: pageidle.py SECONDS GAME_PAGE FLOOR_PAGE

Opens each page in headless Chromium, waits for its first frame and a
second more, then counts for SECONDS: the timer callbacks the page runs
(setTimeout, setInterval and requestAnimationFrame, counted by a wrapper
that runs before any of the page's own scripts) and how long the main
thread was busy (DevTools' Performance.getMetrics TaskDuration), per
second. Then the game's page on a 390 x 844 phone whose CPU is slowed
four times, as Lighthouse's phone is, turned on its side and back: the
main thread's busy time and its longest task (the Long Tasks API, which
sees those over 50 ms) for each turn. Prints table rows.
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import Chromium, browser, turned  # noqa: E402
from page import Page  # noqa: E402
from serve import serve  # noqa: E402

# Each callback counted when it runs, not when it is asked for: a timer set
# and cleared again never wakes the page.
COUNTER = """(() => {
    const counts = {timeout: 0, interval: 0, frame: 0};
    Object.defineProperty(window, "__wakes", {value: counts});
    const wrap = (name, kind) => {
        const original = window[name];
        window[name] = function (callback, ...rest) {
            if (typeof callback !== "function")
                return original.call(this, callback, ...rest);
            return original.call(this, function (...args) {
                counts[kind]++;
                return callback.apply(this, args);
            }, ...rest);
        };
    };
    wrap("setTimeout", "timeout");
    wrap("setInterval", "interval");
    wrap("requestAnimationFrame", "frame");
    const long = [];
    Object.defineProperty(window, "__long", {value: long});
    new PerformanceObserver((list) => list.getEntries().forEach((e) => long.push([e.startTime, e.duration])))
        .observe({type: "longtask", buffered: true});
})();"""


def sample(driver):
    wakes = driver.execute_script("return Object.assign({}, window.__wakes)")
    metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    busy = next(m["value"] for m in metrics if m["name"] == "TaskDuration")
    return wakes, busy


def idle(page_dir, seconds):
    """Timer calls a second, by kind and in all, and busy ms a second."""
    server, url, _ = serve(os.path.abspath(page_dir))
    driver = browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNTER})
        driver.execute_cdp_cmd("Performance.enable", {})
        driver.get(url)
        Page(Chromium(driver=driver)).find_window()
        time.sleep(1)
        wakes0, busy0 = sample(driver)
        started = time.time()
        time.sleep(seconds)
        wakes1, busy1 = sample(driver)
        elapsed = time.time() - started
    finally:
        driver.quit()
        server.shutdown()
    # The samples' own scripts are in both, once each: they cancel out.
    kinds = {k: (wakes1[k] - wakes0[k]) / elapsed for k in wakes0}
    return sum(kinds.values()), kinds, (busy1 - busy0) * 1e3 / elapsed


def turns(page_dir):
    """Busy ms and the longest task's ms, for the turn on its side and the turn back."""
    server, url, _ = serve(os.path.abspath(page_dir))
    driver = browser(phone=(390, 844))
    costs = []
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNTER})
        driver.execute_cdp_cmd("Performance.enable", {})
        driver.get(url)
        Page(Chromium(driver=driver, phone=True)).find_window()
        time.sleep(1)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        for width, height in ((844, 390), (390, 844)):
            since = driver.execute_script("return performance.now()")
            busy0 = sample(driver)[1]
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", turned(width, height))
            time.sleep(3)
            busy = (sample(driver)[1] - busy0) * 1e3
            longest = driver.execute_script(
                "return Math.max(0, ...window.__long.filter(e => e[0] >= arguments[0]).map(e => e[1]))", since)
            costs.append((busy, longest))
    finally:
        driver.quit()
        server.shutdown()
    return costs


def main():
    seconds, game_dir, floor_dir = float(sys.argv[1]), sys.argv[2], sys.argv[3]
    game, floor = idle(game_dir, seconds), idle(floor_dir, seconds)
    kinds = lambda m: ", ".join("%s %.1f" % (k, v) for k, v in sorted(m[1].items()))
    print("| web page, idle after its first frame: timer calls per second (%s) over %g s | %.1f | %.1f | %+.1f "
          "| ≤ 1 |" % (kinds(game), seconds, game[0], floor[0], game[0] - floor[0]))
    print("| web page, idle: main thread busy, ms per second (TaskDuration) | %.2f ms | %.2f ms | %+.2f ms "
          "| ≤ 2 ms |" % (game[2], floor[2], game[2] - floor[2]))
    side, back = turns(game_dir)
    said = lambda ms: "%.0f ms" % ms if ms else "none over 50 ms"
    print("| web page on a 390 × 844 phone at 4 × CPU, turned on its side and back: main thread busy "
          "| %.0f ms, %.0f ms | | | |" % (side[0], back[0]))
    print("| the same: its longest task, on its side and back | %s, %s | | | ≤ 100 ms |" % (said(side[1]), said(back[1])))


main()
