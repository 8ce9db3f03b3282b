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

from PIL import Image

from game import console_on_failure

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.join(here, "..", "..")
LANGUAGES = {"zh-TW": "zh-TW,zh", "zh-CN": "zh-CN,zh", "en-US": "en-US,en"}


class Firefox:
    name = "Firefox"
    # The id the engine gives its mouse's pointer events.
    mouse_id = 0

    def __init__(self, display, width, height, phone=False, language="zh-TW", webgl=True):
        self.touch = phone
        self.profile = tempfile.mkdtemp()
        prefs = {"intl.accept_languages": LANGUAGES[language], "intl.locale.requested": language,
                 "webgl.disabled": not webgl,
                 # No updates, no first-run pages, nothing but the page.
                 "app.update.enabled": False, "browser.shell.checkDefaultBrowser": False,
                 "datareporting.policy.dataSubmissionEnabled": False}
        if phone:
            prefs.update({"dom.meta-viewport.enabled": True, "dom.w3c_touch_events.enabled": 1})
        options = {"binary": shutil.which("firefox-esr"), "display": display, "profile": self.profile,
                   "prefs": prefs, "width": width, "height": height,
                   "scale": 3 if phone else 1}
        self.process = subprocess.Popen(
            ["node", os.path.join(here, "firefox.mjs"), json.dumps(options)], cwd=root,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=dict(os.environ, PUPPETEER_SKIP_DOWNLOAD="1"))
        self.version = "Firefox ESR " + self.call("version").split("/")[-1]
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
        self.call("key", name)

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
