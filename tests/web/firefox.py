# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Debian's Firefox ESR for the web player, through puppeteer-core over
WebDriver BiDi (firefox.mjs). A phone is Firefox as on Android: the viewport
meta honoured, touch events on, and 3 device pixels to a CSS pixel by BiDi's
viewport emulation (with layout.css.devPixelsPerPx instead, puppeteer cannot
size the viewport in CSS pixels)."""
import base64
import io
import json
import os
import shutil
import subprocess
import tempfile
import time

from PIL import Image

from game import console_on_failure

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..", "..")
LANGUAGES = {"zh-TW": "zh-TW,zh", "zh-CN": "zh-CN,zh", "en-US": "en-US,en"}


class Firefox:
    name = "Firefox"
    # The id the engine gives its mouse's pointer events.
    mouse_id = 0

    def __init__(self, display, width, height, phone=False, language="zh-TW", webgl=True, windowed=False):
        self.touch = phone
        self.display = display
        self.profile = tempfile.mkdtemp()
        # A language of the three the old page speaks gets its usual list;
        # any other list (comma-separated, first preferred) goes as it is.
        prefs = {"intl.accept_languages": LANGUAGES.get(language, language),
                 "intl.locale.requested": language.split(",")[0],
                 "webgl.disabled": not webgl,
                 # No updates, no first-run pages, nothing but the page.
                 "app.update.enabled": False, "browser.shell.checkDefaultBrowser": False,
                 "datareporting.policy.dataSubmissionEnabled": False}
        if phone:
            prefs.update({"dom.meta-viewport.enabled": True, "dom.w3c_touch_events.enabled": 1})
        options = {"binary": shutil.which("firefox-esr"), "display": display, "profile": self.profile,
                   "prefs": prefs, "width": width, "height": height,
                   "scale": 3 if phone else 1,
                   # A screen reader hears only a browser with a window.
                   "headless": not windowed}
        # Firefox 153 now and then dies of a segmentation fault while it
        # starts, before any page is loaded (seen once in a CI run, four
        # players at once): that is the browser's fault, not the page's, so a
        # start is tried three times, each failure said. A crash once a page
        # is loaded still fails the play.
        for attempt in range(1, 4):
            self.process = subprocess.Popen(
                ["node", os.path.join(here, "firefox.mjs"), json.dumps(options)], cwd=root,
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                env=dict(os.environ, PUPPETEER_SKIP_DOWNLOAD="1"))
            try:
                self.version = "Firefox ESR " + self.call("version").split("/")[-1]
                break
            except RuntimeError:
                self.process.wait()
                if attempt == 3:
                    raise
                print("Firefox did not start (its driver ended with %s); starting it again" % self.process.returncode,
                      flush=True)
                shutil.rmtree(self.profile, ignore_errors=True)
                self.profile = options["profile"] = tempfile.mkdtemp()
        self.said = []

    def call(self, op, *args):
        self.process.stdin.write(json.dumps({"op": op, "args": list(args)}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("Firefox's driver ended")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError("Firefox: %s: %s" % (op, answer["error"]))
        return answer["value"]

    def load(self, url):
        self.call("load", url)

    def enter(self, url):
        """Loads url and puts the focus in the page, out of the address bar
        that a new window opens with, as F6 does (or a player's Enter on an
        address): only then do keys press what the page focuses. Needs a
        window (windowed) and a window manager on the display."""
        self.load(url)
        env = dict(os.environ, DISPLAY=self.display)
        # A key pressed while the window still settles can go nowhere, and on
        # a loaded machine the window manager may not yet have given the new
        # window the focus: it is asked to, each time, and the page is
        # brought to the front within it by BiDi. F6 goes back and forth
        # between the address bar and the page, so it is pressed only while
        # the page has not come to have the focus since.
        for _ in range(3):
            subprocess.run(["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--class", "firefox",
                            "windowactivate", "--sync"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.call("front")
            if self.wait_focus(5):
                return
            subprocess.run(["xdotool", "key", "F6"], env=env, check=True)
            if self.wait_focus(5):
                return
        said = lambda *args: subprocess.run(["xdotool", *args], env=env, stdout=subprocess.PIPE,
                                            stderr=subprocess.STDOUT, text=True).stdout.split()
        names = [" ".join(said("getwindowname", w)) for w in said("search", "--onlyvisible", "--class", "firefox")]
        raise RuntimeError("Firefox: neither BiDi nor F6 put the focus in the page (the active window: %r; "
                           "Firefox's windows: %r)" % (" ".join(said("getactivewindow", "getwindowname")), names))

    def wait_focus(self, seconds):
        for _ in range(int(seconds * 10)):
            if self.js("return document.hasFocus()"):
                return True
            time.sleep(0.1)
        return False

    def reload(self):
        self.call("reload")

    def js(self, source, *args):
        return self.call("js", source, list(args))

    def shot(self):
        return Image.open(io.BytesIO(base64.b64decode(self.call("shot")))).convert("RGB")

    def click(self, x, y):
        self.call("click", x, y)

    def tap(self, x, y):
        self.call("tap", x, y)

    def key(self, name):
        self.call("key", {"Space": " "}.get(name, name))

    def errors(self):
        told = self.call("errors")
        self.said += told
        return told

    def resize(self, width, height):
        self.call("resize", width, height)

    def quit(self):
        try:
            if self.process.poll() is None:
                try:
                    self.errors()
                except RuntimeError:
                    pass  # a driver gone has said all it will
            console_on_failure(self.version, self.said)
            self.process.stdin.write(json.dumps({"op": "quit", "args": []}) + "\n")
            self.process.stdin.close()
            self.process.wait(timeout=30)
        finally:
            if self.process.poll() is None:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)
