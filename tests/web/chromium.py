# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Debian's headless Chromium for the web player, through chromedriver. A
phone is Chromium's own phone emulation: 3 device pixels to a CSS pixel,
touch, the viewport meta honoured."""
import tempfile

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

from game import console_on_failure
from webdriven import WebDriven

KEYS = {"Enter": "\n"}
# Chromium's console gives an uncaught error's message and place alone: its
# stack, where a trap's function is named, is logged as well.
STACKS = """addEventListener("error", (event) => {
    if (event.error && event.error.stack) console.error("stack of the error: " + event.error.stack);
});
addEventListener("unhandledrejection", (event) => {
    if (event.reason && event.reason.stack) console.error("stack of the rejection: " + event.reason.stack);
});"""


def browser(language="zh-TW", phone=None, flags=(), window=(1280, 720)):
    """Chromium as Selenium drives it, whose player reads the given language
    first: a desktop window with a mouse, or a phone of phone = (width,
    height) CSS pixels."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-quic", "--no-first-run", "--lang=" + language,
                 "--user-data-dir=" + tempfile.mkdtemp()) + tuple(flags):
        options.add_argument(flag)
    if phone:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": phone[0], "height": phone[1], "pixelRatio": 3.0, "touch": True}})
    else:
        options.add_argument("--window-size=%d,%d" % window)
        options.add_argument("--force-device-scale-factor=1")
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": STACKS})
    return driver


def turned(width, height):
    """The phone turned to width x height CSS pixels: upright or on its side."""
    side = width > height
    return {"width": width, "height": height, "deviceScaleFactor": 3, "mobile": True,
            "screenOrientation": {"type": "landscapePrimary" if side else "portraitPrimary", "angle": 90 if side else 0}}


class Chromium(WebDriven):
    name = "Chromium"
    # The id the engine gives its mouse's pointer events.
    mouse_id = 1

    def __init__(self, display=None, width=1280, height=720, phone=False, language="zh-TW", webgl=True, driver=None):
        self.touch = phone
        if driver is None:
            driver = browser(language, (width, height) if phone else None,
                             () if webgl else ("--disable-webgl", "--disable-webgl2"), (width, height))
            if phone and width > height:
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", turned(width, height))
        self.driver = driver
        self.version = "Chromium " + driver.capabilities["browserVersion"]
        self.said = []

    def press(self, x, y, kind):
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind))
        actions.pointer_action.move_to_location(int(round(x)), int(round(y))).pointer_down().pause(0.05).pointer_up()
        actions.perform()

    def click(self, x, y):
        self.press(x, y, interaction.POINTER_MOUSE)

    def tap(self, x, y):
        self.press(x, y, interaction.POINTER_TOUCH)

    def key(self, name):
        webdriver.ActionChains(self.driver).send_keys(KEYS[name]).perform()

    def errors(self):
        """The console's errors since the last ask."""
        entries = self.driver.get_log("browser")
        self.said += ["%s %s" % (entry["level"], entry["message"]) for entry in entries]
        return [entry["message"] for entry in entries if entry["level"] == "SEVERE"]

    def resize(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", turned(width, height))

    def quit(self):
        try:
            self.errors()
        except WebDriverException:
            pass  # a browser gone already has said all it will
        console_on_failure(self.version, self.said)
        self.driver.quit()
