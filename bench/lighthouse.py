#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Lighthouse's mobile audit of the web page, and what its long tasks were.

usage: lighthouse.py [--file NAME] [--slowdown N] RUNS GAME_PAGE [FLOOR_PAGE]
  --file NAME    audit the folder's NAME (the browser's own page, game.html)
                 instead of its index.html
  --slowdown N   a CPU N times slower than this one, not 4 times

Runs the pinned Lighthouse (node_modules/.bin/lighthouse; `npm ci` puts it
there) RUNS times on the page, served on localhost with its Brotli copies,
in Debian's headless Chromium, with its mobile defaults: a simulated slow 4G
and a CPU four times slower. Prints table rows: the median of the runs for
performance, total blocking time, speed index, largest contentful paint,
time to interactive, layout shift and the accessibility score; and the long
tasks of the median run, as Lighthouse counts them (simulated), each with
what its trace says it was. Given the floor program's page too, runs it
turn about with the game's, in the same hour, and prints its figures and
the game's ratio to them beside the game's: on a shared machine the ratio
moves less than either.
"""
import functools
import http.server
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
from serve import Files  # noqa: E402

LIGHTHOUSE = os.path.join(here, "..", "node_modules", ".bin", "lighthouse")
# WebGL through SwiftShader, as the page's players run it: the game needs it.
FLAGS = "--headless=new --no-sandbox --enable-unsafe-swiftshader --use-angle=swiftshader --disable-background-networking"
# Lighthouse slows the CPU by this much when it simulates a phone.
SLOWDOWN = 4


class Packed(Files):
    """The folder as a host serves it that sends each file's Brotli copy to
    browsers that take br, as the README asks of one: a phone on slow 4G
    loads 2.4 MB then, not the 6.9 MB of the files themselves."""

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if "br" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path + ".br"):
            return super().send_head()
        f = open(path + ".br", "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "br")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f


def serve(page_dir):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Packed, directory=page_dir))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, "http://127.0.0.1:%d/" % server.server_port


def audit(url, out):
    subprocess.run([LIGHTHOUSE, url, "--quiet", "--chrome-flags=" + FLAGS,
                    "--throttling.cpuSlowdownMultiplier=%d" % SLOWDOWN,
                    "--only-categories=performance,accessibility", "--output=json",
                    "--output-path=" + out + ".json", "--save-assets"],
                   check=True, env=dict(os.environ, CHROME_PATH="/usr/bin/chromium"), timeout=300)
    with open(out + ".json") as f:
        report = json.load(f)
    with open(out + "-0.trace.json") as f:
        trace = json.load(f)
    return report, trace["traceEvents"] if isinstance(trace, dict) else trace


def main_thread(events):
    """The renderer's main thread that ran the most: the page's."""
    names = {(e["pid"], e["tid"]) for e in events if e.get("name") == "thread_name"
             and e.get("args", {}).get("name") == "CrRendererMain"}
    busy = {}
    for e in events:
        if e.get("name") == "RunTask" and (e["pid"], e["tid"]) in names:
            busy[(e["pid"], e["tid"])] = busy.get((e["pid"], e["tid"]), 0) + e.get("dur", 0)
    return max(busy, key=busy.get)


def what(event):
    """An event's name, with the script or function it ran where the trace says."""
    data = event.get("args", {}).get("data", {}) or {}
    detail = data.get("functionName") or ""
    url = (data.get("url") or "").rsplit("/", 1)[-1]
    if url:
        detail = (detail + " in " if detail else "") + url
    if event["name"] == "EventDispatch" or event["name"] == "TimerFire":
        detail = data.get("type") or data.get("timerId") and "timer" or ""
    return event["name"] + (" (%s)" % detail if detail else "")


# Wrappers that hold the work rather than being it.
WRAPPERS = {"RunTask", "ThreadControllerImpl::RunTask", "RunMicrotasks", "v8.callFunction", "v8.run",
            "V8.Execute", "FunctionCall", "RunMicrotasks", "V8.RunMicrotasks"}


def long_tasks(events, start):
    """Each main-thread task that would last over 50 ms slowed down, from the
    navigation on: its start in s and its length in ms as the trace measured
    them here, at full speed, and the events inside it that took most of it."""
    thread = main_thread(events)
    mine = sorted((e for e in events if (e.get("pid"), e.get("tid")) == thread and e.get("ph") == "X"
                   and "dur" in e), key=lambda e: (e["ts"], -e["dur"]))
    tasks = []
    for task in (e for e in mine if e["name"] == "RunTask" and e["dur"] * SLOWDOWN > 50e3 and e["ts"] >= start):
        inside = [e for e in mine if task["ts"] <= e["ts"] and e["ts"] + e["dur"] <= task["ts"] + task["dur"]
                  and e is not task]
        spent = {}
        for e in inside:
            key = what(e)
            if e["name"] not in WRAPPERS or "(" in key:
                spent[key] = spent.get(key, 0) + e["dur"]
        top = sorted(spent.items(), key=lambda kv: -kv[1])[:3]
        tasks.append(((task["ts"] - start) / 1e6, task["dur"] / 1e3,
                      "; ".join("%s %.0f ms" % (k, v / 1e3) for k, v in top)))
    return tasks


def navigation_start(events):
    """The page's own navigation, after Lighthouse's about:blank."""
    return max(e["ts"] for e in events if e.get("name") == "navigationStart"
               and e.get("args", {}).get("data", {}).get("documentLoaderURL", "").startswith("http"))


def run(url, runs):
    results = []
    with tempfile.TemporaryDirectory() as work:
        for i in range(runs):
            report, events = audit(url, os.path.join(work, "run%d" % i))
            audits = report["audits"]
            results.append({
                "performance": report["categories"]["performance"]["score"],
                "accessibility": report["categories"]["accessibility"]["score"],
                "tbt": audits["total-blocking-time"]["numericValue"],
                "si": audits["speed-index"]["numericValue"],
                "lcp": audits["largest-contentful-paint"]["numericValue"],
                "tti": audits["interactive"]["numericValue"],
                "cls": audits["cumulative-layout-shift"]["numericValue"],
                "long": [(t["startTime"], t["duration"], t["url"].rsplit("/", 1)[-1] or "index.html")
                         for t in audits["long-tasks"]["details"]["items"]],
                "traced": long_tasks(events, navigation_start(events)),
                # What the visit fetched, as sent (Brotli where the host has it).
                "bytes": sum(item.get("transferSize") or 0
                             for item in audits["network-requests"]["details"]["items"]),
            })
    return results


def medians(results):
    return {key: statistics.median(r[key] for r in results)
            for key in ("performance", "accessibility", "tbt", "si", "lcp", "tti", "cls", "bytes")}


def main():
    global SLOWDOWN
    args, name = sys.argv[1:], ""
    while args and args[0].startswith("--"):
        if args[0] == "--file":
            name = args[1]
        elif args[0] == "--slowdown":
            SLOWDOWN = int(args[1])
        args = args[2:]
    runs, page_dir = int(args[0]), args[1]
    floor_dir = args[2] if len(args) > 2 else None
    servers = [serve(os.path.abspath(d)) for d in ([page_dir, floor_dir] if floor_dir else [page_dir])]
    try:
        # One run of each in turn, so that a busy spell falls on both.
        pairs = [[run(url + name, 1)[0] for _, url in servers] for _ in range(runs)]
    finally:
        for server, _ in servers:
            server.shutdown()
    results = [pair[0] for pair in pairs]
    floors = [pair[1] for pair in pairs] if floor_dir else None
    med, floor = medians(results), floors and medians(floors)

    def row(what, key, unit, goal, scale=1.0, digits=0):
        value = lambda v: ("%%.%df%%s" % digits) % (v / scale, unit)
        beside = "| |"
        if floor:
            ratio = "%.2f ×" % (med[key] / floor[key]) if floor[key] else "+%s" % value(med[key] - floor[key])
            beside = "| %s | %s |" % (value(floor[key]), ratio)
        print("| %s | %s (%s) %s %s |" % (what, value(med[key]), ", ".join(value(r[key]) for r in results),
                                        beside, goal))

    page = "the browser's own page (%s)" % name if name else "web page"
    row("%s, Lighthouse mobile (slow 4G, %d × CPU), median of %d%s: performance (each run)"
        % (page, SLOWDOWN, runs, ", floor's page turn about" if floor else ""), "performance", "",
        "≥ 0.98 at 4 ×, ≥ 0.95 at 16 ×" if name else "≥ 0.90", digits=2)
    row("the same: total blocking time", "tbt", " ms", "≤ 50 ms at 4 ×" if name else "≤ 200 ms")
    row("the same: speed index", "si", " s", "≤ 3.4 s", 1e3, 1)
    row("the same: largest contentful paint", "lcp", " s", "≤ 1.2 s" if name else "≤ 1.5 s", 1e3, 1)
    row("the same: time to interactive", "tti", " s", "", 1e3, 1)
    row("the same: cumulative layout shift", "cls", "", "≤ 0.05", digits=3)
    row("the same: accessibility score", "accessibility", "", "", digits=2)
    row("the same: what the visit fetched, as sent", "bytes", " KB", "≤ 600 KB Brotli" if name else "", 1024)
    # The run whose performance is the median's, for its long tasks.
    for name, these in (("", results), (" (the floor's page)", floors)) if floor else (("", results),):
        middle = sorted(these, key=lambda r: r["performance"])[len(these) // 2]
        print("| the same%s, median run: long tasks, simulated (ms at s) | %s | | | |"
              % (name, "; ".join("%.0f ms at %.1f s (%s)" % (d, s / 1e3, u) for s, d, u in middle["long"]) or "none"))
        print("| the same%s, median run: what they were, from its trace (tasks over %.1f ms as measured here, "
              "unthrottled, at s from navigation) "
              "| %s | | | |" % (name, 50 / SLOWDOWN, "<br>".join("%.0f ms at %.1f s: %s" % (d, s, w)
                                                                  for s, d, w in middle["traced"]) or "none"))


if __name__ == "__main__":
    main()
