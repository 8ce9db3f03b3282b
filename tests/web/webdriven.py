# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""What the engines driven through Selenium's WebDriver (chromium.py,
webkit.py) do alike: their driver is in self.driver."""
import io

from PIL import Image


class WebDriven:
    def load(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def js(self, source, *args):
        """Runs source as an async function's body: WebDriver waits for its promise."""
        return self.driver.execute_script("return (async function () {" + source + "\n}).apply(null, arguments);", *args)

    def shot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
