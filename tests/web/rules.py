#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The page's rules, the game's C++ built for the web, in node: held to the
desktop's loader on the refusals tests/commandline.sh holds the desktop to
(tests/fixtures/refusals.txt, the same words), and playing the accepted
scripts and the built-in ones as the desktop's cursor does, each dot where
the desktop's scene draws it.
    rules.py RULES_WORKER_JS RULES_MODULE_JS FIXTURES RESOURCES"""
import json
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from game import HEIGHT, WIDTH, dodges, fail, script  # noqa: E402

CENTRED, PINPOINT = (-25, -25, 50, 50), (-2.5, -2.5, 5, 5)


class Rules:
    def __init__(self, worker, module):
        self.process = subprocess.Popen(["node", os.path.join(here, "rules.mjs"), worker, module],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, **request):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            fail("the rules' node ended on %r" % request)
        return json.loads(line)

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def expected_steps(entries, count):
    """What the desktop's cursor hands out: a cycle that skips the last
    entry, with the wrap from the step that would have shown it."""
    cycle = max(len(entries) - 1, 1)
    return [(entries[s % cycle], s + 1 >= len(entries)) for s in range(count)]


def played(rules, entries, what):
    """Plays twice round, each step held to the script and each dot to where
    the desktop draws it."""
    places = iter(dodges(4 * len(entries)))
    count = 2 * len(entries)
    for number, ((kind, text), repeated) in enumerate(expected_steps(entries, count), 1):
        step = rules.ask(steps=1)[0]
        box = (step["x"], step["y"], step["width"], step["height"])
        if kind == 2:
            x, y = next(places)
            want = (x - WIDTH // 2 - 25, y - HEIGHT // 2 - 25, 50, 50)
        else:
            want = PINPOINT if kind == 1 else CENTRED
        if (step["kind"], step["text"], step["repeated"], box) != (kind, text, repeated, want):
            fail("%s, step %d: the rules gave %r; the desktop plays kind %d, %r, wrapped %s, at %r"
                 % (what, number, step, kind, text, repeated, want))
        if rules.ask(closeWins=True) != repeated:
            fail("%s, step %d: a close %s" % (what, number, "would not win" if repeated else "would win"))
    print("ok: %s: %d steps as the desktop plays them, the wrap and the close's verdict with them"
          % (what, count))


def main():
    worker, module, fixtures, resources = sys.argv[1:5]
    rules = Rules(worker, module)
    try:
        # The built-in script in each language the page carries; any other
        # plays the original, as on the desktop.
        for language, file in (("zh_TW", "data.xml"), ("en", "data-en.xml"), ("zh_CN", "data-zh_CN.xml"),
                               ("xx", "data.xml"), ("", "data.xml")):
            rules.ask(builtIn=language)
            played(rules, script(os.path.join(resources, file)), "the built-in script for %r" % language)

        for name in ("dodging.xml", "own-script.xml", "world.xml"):
            path = os.path.join(fixtures, name)
            if rules.ask(own=path) is not None:
                fail("%s: refused, which the desktop plays" % name)
            played(rules, [e for e in script(path)], name)

        # Every refusal the desktop makes of a script's bytes, in its words;
        # and the game goes on as it was.
        rules.ask(builtIn="en")
        first = rules.ask(steps=1)[0]
        made = tempfile.mkdtemp()
        subprocess.run(["bash", os.path.join(fixtures, "make-hostile.sh"), made], check=True)
        checked = 0
        with open(os.path.join(fixtures, "refusals.txt"), encoding="utf-8") as table:
            for row in table:
                if row.startswith("#"):
                    continue
                name, message = row.rstrip("\n").split(" ", 1)
                path = os.path.join(made, name)
                if not os.path.isfile(path):
                    continue  # about reading a file, not its bytes
                refusal = rules.ask(own=path)
                if refusal is None or refusal["message"] != message:
                    fail("%s: the rules said %r; the desktop says %r" % (name, refusal, message))
                checked += 1
        subprocess.run(["rm", "-rf", made], check=True)
        following = rules.ask(steps=1)[0]
        english = script(os.path.join(resources, "data-en.xml"))
        if (first["text"], following["text"]) != (english[0][1], english[1][1]):
            fail("after the refusals the game did not go on as it was: %r, then %r" % (first, following))
        print("ok: %d scripts refused in the desktop's words, and the game played on" % checked)

        ticks = {0: 10, 3: 7, 9.5: 1, 10: 10, 1234567: 3}
        said = {ms: rules.ask(untilTick=ms) for ms in ticks}
        if said != ticks:
            fail("the ticks: %r, not %r" % (said, ticks))
        print("ok: a press waits for the next 10 ms mark")
    finally:
        rules.close()


if __name__ == "__main__":
    main()
