#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Plays the web page by keys with Orca reading along, in Firefox or
WebKitGTK with a window on a private X display, a D-Bus session and an
AT-SPI registry of their own; Orca speaks into a file (tests/e2e/reader.py).

usage: orca.py --engine firefox|webkit [--window] PAGE_DIR RESOURCES_DIR

With --window, the page the browser draws (game.html), loaded once.

The built-in script whole, as a blind player meets it: Orca says the dot's
button and the first line once the game is on; each press by Enter or
Space brings its line, once, before the next press; through the wrap, Tab
says the close button, Enter says "I win!" with the box's text and its OK,
each once, and Enter on OK says the new game.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from firefox import Firefox  # noqa: E402
from game import BOX_TEXT, engine_and_args, fail, script  # noqa: E402
from page import Page, no_console_error, wait_game_over  # noqa: E402
from serve import Display, Server  # noqa: E402
from webkit import WebKit  # noqa: E402


class Reader:
    """A desktop with Orca on it: on a display with its window manager up, the
    session bus, the accessibility bus, and Orca; what Orca says, one
    utterance a line."""

    def __init__(self, display):
        self.work = tempfile.mkdtemp()
        self.processes = []
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=os.path.join(self.work, "runtime"))
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        bus = subprocess.run(["dbus-launch", "--sh-syntax"], env=env, capture_output=True, text=True, check=True).stdout
        for name in ("DBUS_SESSION_BUS_ADDRESS", "DBUS_SESSION_BUS_PID"):
            env[name] = re.search(r"%s='?([^';]*)" % name, bus).group(1)
        self.bus = int(env.pop("DBUS_SESSION_BUS_PID"))
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
        self.env = env
        self.spoken = os.path.join(self.work, "spoken.txt")
        open(self.spoken, "w").close()
        self.start(["/usr/bin/python3", os.path.join(here, "..", "e2e", "reader.py"), self.spoken,
                    "--disable", "braille", "--user-prefs", os.path.join(self.work, "orca")],
                   dict(env, LANGUAGE="en", LC_ALL="C.UTF-8", HOME=self.work, READER_NO_SAY_ALL_ON_LOAD="1"))
        self.wait(lambda said: "Screen reader on" in " ".join(said), "Orca started", 60)

    def start(self, command, env):
        log = open(os.path.join(self.work, os.path.basename(command[0]) + ".log"), "w")
        self.processes.append(subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT))

    def said(self):
        with open(self.spoken, encoding="utf-8") as f:
            return f.read().splitlines()

    def wait(self, test, what, timeout=45, must=True):
        """What Orca has said once test holds of it; else a failure, or None
        where it need not hold. Patient: with two dozen players at once
        Orca in Firefox once took longer than 15 s to say the game over."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            said = self.said()
            if test(said):
                return said
            time.sleep(0.05)
        if must:
            fail("Orca did not say %s; it said, last: %r" % (what, self.said()[-8:]))
        return None

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
        try:
            os.kill(self.bus, 15)
        except ProcessLookupError:
            pass
        shutil.rmtree(self.work, ignore_errors=True)


def heard(utterance, words):
    """Whether utterance is Orca saying words: it ends a line without a stop
    with one, and a line of stops alone it may spell out."""
    if not any(c.isalnum() for c in words):
        return bool(utterance)
    return utterance in (words, words + ".")


def settled(reader, mark, test, what, must=True):
    """What Orca said since mark once test holds of it and nothing more comes,
    but for its word that the focus left a landmark (a say-all on loading
    leaves the caret in the page's links); None if it never holds and need not."""
    content = lambda said: [u for u in said[mark:] if not u.startswith("leaving ")]
    if reader.wait(lambda s: test(content(s)), what, must=must) is None:
        return None
    time.sleep(0.3)
    return content(reader.said())


def play(browser, reader, entries, url, window=False):
    """The whole game by keys, each thing held to what Orca says. The page
    the browser draws (window) is loaded once: the dot and its line must be
    heard on the first load."""
    n = len(entries)
    if browser.name == "Firefox":
        # On a page before the game's, so that the game's own first focus counts.
        browser.enter(url + "before")
    button = "紅點 push button."
    for attempt in ((2,) if window else (1, 2)):
        mark = len(reader.said())
        if window:
            browser.load(url + "game.html")
        else:
            browser.load(url)
            Page(browser).find_window()
        said = settled(reader, mark, lambda s: button in s[:-1] and heard(s[s.index(button) + 1], entries[0][1]),
                       "the dot's button and the first line", must=attempt == 2)
        if said is not None:
            break
        # Once in many loads on a crowded machine, Firefox's Orca said
        # nothing of the game's first focus after "Finished loading": the
        # game is loaded once more, and what the page held is said, so that
        # a second time names its cause.
        print("Orca said nothing of the game's first focus (last: %r; the page's focus on %r, its window %s); "
              "loading the game again" % (reader.said()[-3:], browser.js(
                  "return document.activeElement && (document.activeElement.id || document.activeElement.tagName)"),
                  "focused" if browser.js("return document.hasFocus()") else "not focused"))
    if said.count(button) != 1 or sum(heard(u, entries[0][1]) for u in said[said.index(button):]) != 1:
        fail("at the start Orca said %r" % said)
    print("ok: %s: Orca says %r once the game is on" % (browser.name, said[said.index(button):][:2]))
    mark = len(reader.said())
    for step in range(1, n + 1):
        words = entries[step % (n - 1)][1]
        browser.key("Enter" if step % 2 else "Space")
        said = settled(reader, mark, lambda s: len(s) >= 2 and heard(s[1], words),
                       "press %d's line %r" % (step, words))
        if said != [button, said[1]]:
            fail("%s: press %d of %r: Orca said %r" % (browser.name, step, words, said))
        mark = len(reader.said())
    print("ok: %s: %d presses by Enter and Space through the wrap, Orca said each line once, after %r"
          % (browser.name, n, button))

    browser.key("Tab")
    said = settled(reader, mark, lambda s: s, "the close button")
    if said != ["關閉 push button."]:
        fail("%s: Tab to the close button: Orca said %r" % (browser.name, said))
    mark = len(reader.said())
    browser.key("Enter")
    said = settled(reader, mark, lambda s: "OK push button." in s and any("I win!" in u for u in s)
                   and any(BOX_TEXT in u for u in s), "'I win!', the box's text and its OK")
    counts = [sum(part in u for u in said) for part in ("I win!", BOX_TEXT, "OK push button.")]
    if counts != [1, 1, 1] or len(said) > 3:
        fail("%s: the box: Orca said %r" % (browser.name, said))
    print("ok: %s: Tab says the close button, Enter says %r, each once" % (browser.name, said))
    mark = len(reader.said())
    browser.key("Enter")
    wait_game_over(browser, "Enter on OK")
    if window:
        # Not held on the browser's own page yet: in Firefox, with two dozen
        # players at once, Orca says nothing of the new game after the modal
        # box closes, though the focus is on it and the window has the focus
        # (docs/accessibility.md). The focus itself is held by keys.py.
        print("%s: Enter on OK: the game over, its new game not held to what Orca says (it said, last: %r)"
              % (browser.name, reader.said()[-2:]))
        return
    said = settled(reader, mark, lambda s: "新遊戲 push button." in s, "the new game")
    if said != ["新遊戲 push button."]:
        fail("%s: the game over: Orca said %r" % (browser.name, said))
    print("ok: %s: Enter on OK: Orca says %r" % (browser.name, said))


def main():
    name, args = engine_and_args("firefox")
    # --window: the page the browser draws (game.html) in place of Qt's.
    window = args[0] == "--window"
    if window:
        args = args[1:]
    page_dir, resources = os.path.abspath(args[0]), args[1]
    entries = script(os.path.join(resources, "data.xml"))
    server, display = Server(page_dir), Display()
    reader = browser = None
    try:
        # The manager waited for: a window it does not yet manage gets no focus.
        display.manage()
        reader = Reader(display.name)
        os.environ.update(reader.env, GNOME_ACCESSIBILITY="1")
        browser = Firefox(display.name, 1280, 720, windowed=True) if name == "firefox" else \
            WebKit(display.name, 1280, 720, reader=True)
        play(browser, reader, entries, server.url, window)
        no_console_error(browser, "the play with Orca")
    finally:
        if browser:
            browser.quit()
        if reader:
            reader.close()
        display.close()
        server.close()


if __name__ == "__main__":
    main()
