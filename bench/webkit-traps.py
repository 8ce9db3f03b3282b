#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""How often WebKitGTK traps in the game's WebAssembly: the page's desktop
play (tests/web/play.py --only desktop, the whole script with the mouse, the
ending and a new game) played again and again in WebKitGTK, by default and
under each of JavaScriptCore's switches given, which its web processes read
from the environment. Prints a table row per setting: plays, plays that
trapped, plays that failed otherwise, and the time a play took. Each failed
play's output, its console's stacks among it, is kept in OUT_DIR.

usage: webkit-traps.py [--plays N] [--out OUT_DIR] PAGE_DIR RESOURCES_DIR [SETTING...]
A SETTING is "default" or switches joined by commas, such as
JSC_useBBQJIT=0,JSC_useOMGJIT=0. Without any, the default alone. N is 20.
Not in CI: a play takes a minute or more.
"""
import os
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
player = os.path.join(here, "..", "tests", "web", "play.py")
# What each engine says when WebAssembly traps.
TRAPS = ("Out of bounds memory access", "RuntimeError", "Unreachable code", "unreachable")


def main():
    args = sys.argv[1:]
    plays, out = 20, None
    while args[0].startswith("--"):
        if args[0] == "--plays":
            plays = int(args[1])
        elif args[0] == "--out":
            out = args[1]
        args = args[2:]
    page, resources, settings = os.path.abspath(args[0]), os.path.abspath(args[1]), args[2:] or ["default"]
    out = out or tempfile.mkdtemp(prefix="webkit-traps-")
    os.makedirs(out, exist_ok=True)
    print("| WebKitGTK, desktop play, setting | plays | trapped | failed otherwise | median s a play |")
    print("|---|---|---|---|---|")
    for setting in settings:
        switches = dict(s.split("=", 1) for s in setting.split(",")) if setting != "default" else {}
        env = dict(os.environ, **switches)
        trapped = other = 0
        took = []
        for n in range(plays):
            started = time.time()
            run = subprocess.run(["/usr/bin/python3", player, "--engine", "webkit", "--only", "desktop", page, resources],
                                 env=env, capture_output=True, text=True)
            took.append(time.time() - started)
            said = run.stdout + run.stderr
            if run.returncode == 0:
                print("  %s, play %d: clean, %.0f s" % (setting, n + 1, took[-1]), file=sys.stderr, flush=True)
                continue
            kind = "trap" if any(t in said for t in TRAPS) else "other"
            trapped += kind == "trap"
            other += kind == "other"
            with open(os.path.join(out, "%s-%02d-%s.log" % (setting.replace(",", "+") or "default", n, kind)), "w") as f:
                f.write(said)
            print("  %s, play %d: %s (%s)" % (setting, n + 1, kind, said.strip().splitlines()[-1][:160] if said.strip() else ""),
                  file=sys.stderr, flush=True)
        took.sort()
        print("| %s | %d | %d | %d | %.0f |" % (setting, plays, trapped, other, took[len(took) // 2]), flush=True)
    print("failed plays' logs: %s" % out, file=sys.stderr)


if __name__ == "__main__":
    main()
