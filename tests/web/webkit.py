# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Debian's WebKitGTK for the web player, through WebKitWebDriver and
Selenium, in webkit-window.py: the window is the viewport. A phone is that
window at the phone's size with GDK_SCALE=3, 3 device pixels to a CSS pixel;
like every desktop browser, it ignores the viewport meta. Its WebDriver gives
touch actions as mouse events, so a tap here is synthetic: a finger's
pointer events dispatched at the point, which the page takes as a finger's.
They carry the mouse's pointer id: Qt captures the pointer it is pressed
with, and a made-up finger is no pointer the engine knows."""
import json
import os
import subprocess
import tempfile

from selenium import webdriver
from selenium.common.exceptions import NoSuchWindowException
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.webkitgtk.service import Service

from game import console_on_failure
from webdriven import WebDriven

here = os.path.dirname(os.path.abspath(__file__))
KEYS = {"Enter": "\n"}

TAP = """const [x, y] = arguments, target = document.elementFromPoint(x, y);
    for (const type of ["pointerdown", "pointerup"])
        target.dispatchEvent(new PointerEvent(type, { pointerId: 1, pointerType: "touch", isPrimary: true,
            clientX: x, clientY: y, button: 0, buttons: type === "pointerdown" ? 1 : 0, bubbles: true }));"""


class WebKit(WebDriven):
    name = "WebKitGTK"
    # The id the engine gives its mouse's pointer events.
    mouse_id = 1

    def __init__(self, display, width, height, phone=False, language="zh-TW", webgl=True):
        self.touch = phone
        self.console = tempfile.NamedTemporaryFile("r", prefix="webkit-console-", suffix=".log")
        env = dict(os.environ, DISPLAY=display, GDK_SCALE="3" if phone else "1", GDK_BACKEND="x11",
                   QUIBBET_WEBKIT_SIZE="%dx%d" % (width, height), QUIBBET_WEBKIT_LANGUAGE=language,
                   QUIBBET_WEBKIT_WEBGL="1" if webgl else "0", QUIBBET_WEBKIT_CONSOLE=self.console.name,
                   # No accessibility bus to look for under Xvfb.
                   NO_AT_BRIDGE="1")
        options = webdriver.WebKitGTKOptions()
        options.binary_location = os.path.join(here, "webkit-window.py")
        # WebKitWebDriver holds the name to the one the browser gives itself.
        options.set_capability("browserName", "quibbet-webkit-window")
        # This Selenium's WebKitGTK driver takes no environment for its
        # service, so the service is started here and spoken to as a remote.
        self.service = Service("/usr/bin/WebKitWebDriver", env=env)
        self.service.start()
        self.driver = webdriver.Remote(command_executor=self.service.service_url, options=options)
        self.version = "WebKitGTK " + subprocess.run(
            ["/usr/bin/python3", "-c", "import gi; gi.require_version('WebKit2', '4.1'); from gi.repository import WebKit2; "
             "print('%d.%d.%d' % (WebKit2.get_major_version(), WebKit2.get_minor_version(), WebKit2.get_micro_version()))"],
            capture_output=True, text=True, check=True).stdout.strip()
        self.seen = 0
        self.said = []

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(round(x)), int(round(y))).pointer_down().pause(0.05).pointer_up()
        actions.perform()

    def tap(self, x, y):
        self.js(TAP, x, y)

    def key(self, name):
        actions = ActionBuilder(self.driver)
        actions.key_action.key_down(KEYS[name]).key_up(KEYS[name])
        actions.perform()

    def errors(self):
        """The console's errors since the last ask."""
        self.console.seek(self.seen)
        lines = self.console.read()
        self.seen += len(lines.encode("utf-8"))
        told = [json.loads(line) for line in lines.splitlines()]
        self.said += told
        return told

    def resize(self, width, height):
        self.driver.set_window_size(width, height)

    def quit(self):
        self.errors()
        console_on_failure(self.version, self.said)
        try:
            self.driver.quit()
        except NoSuchWindowException:
            pass  # the browser ends with its window, before the session does
        finally:
            self.service.stop()
            self.console.close()
