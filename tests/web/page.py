# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The game's window on the page as a player sees it, in any engine: found in
a screenshot, pressed where the dot is, its dot and words read back. Speaks
to the browser only through the drivers' one interface (chromium.py,
firefox.py, webkit.py): load, reload, js, shot, click, tap, key, errors,
resize, quit."""
import hashlib
import os
import time

import numpy
from PIL import Image

from game import FRAME, HEIGHT, WIDTH, fail, shots

# The canvas's box as shown, past the page's own answer to Qt (the box as
# laid out), and the visual viewport it is seen through; and whether Qt's
# window is on, not the page's picture of it under the canvas.
BOX = """const canvas = document.getElementById("screen"), v = window.visualViewport;
    const r = Element.prototype.getBoundingClientRect.call(canvas);
    const picture = document.getElementById("picture");
    return [r.left - v.offsetLeft, r.top - v.offsetTop, r.width, r.height, v.width, v.height, v.scale,
            window.devicePixelRatio, canvas.width,
            getComputedStyle(canvas).display !== "none" && (!picture || picture.hidden)];"""


# A mouse's press and moves on the canvas at offset x, y, where no window is:
# what Qt is handed when a pointer it captured goes over the page's margin,
# when the canvas has grown in a resize before the window moved, or when an
# event comes after the last window closed.
NOWHERE = """const [x, y, id] = arguments, canvas = document.getElementById("screen");
    for (const type of ["pointerenter", "pointermove", "pointerdown", "pointermove", "pointerup", "pointerleave"]) {
        const event = new PointerEvent(type, { pointerId: id, pointerType: "mouse", isPrimary: true, button: 0,
            buttons: type === "pointerdown" ? 1 : 0, bubbles: !type.endsWith("enter") && !type.endsWith("leave") });
        Object.defineProperties(event, { offsetX: { value: x }, offsetY: { value: y } });
        canvas.dispatchEvent(event);
    }"""


def red_mask(pixels):
    return (pixels[:, :, 0] > 200) & (pixels[:, :, 1] < 90) & (pixels[:, :, 2] < 90)


class Page:
    """The game's window on the page. Points are in the window's own (Qt's)
    pixels; screenshots of the canvas are in device pixels, scale of them to
    one of the window's."""

    def __init__(self, browser):
        self.browser = browser
        self.origin = None
        self.scale = 1.0
        self.box = None

    def measure(self):
        self.box = self.browser.js(BOX)
        return self.box

    def shot(self, name=None, whole=None):
        """The canvas, cut from a shot of what the screen shows."""
        left, top, width, height, view_width = self.measure()[:5]
        image = self.browser.shot()
        k = image.width / view_width
        canvas = image.crop(tuple(int(round(v * k)) for v in (left, top, left + width, top + height)))
        self.scale = canvas.width / FRAME[0]
        if shots and name:
            canvas.save(os.path.join(shots, "web-%s.png" % name))
        if shots and whole:
            image.save(os.path.join(shots, "web-%s.png" % whole))
        return canvas

    def px(self, box):
        return tuple(int(round(v * self.scale)) for v in box)

    def red(self, image):
        """The box of the red pixels in the game's window (below its frame), in window coordinates."""
        ox, oy = self.origin
        crop = numpy.asarray(image.crop(self.px((ox, oy, ox + WIDTH, oy + HEIGHT))), dtype=numpy.int32)
        ys, xs = numpy.nonzero(red_mask(crop))
        if not len(xs):
            return None
        s = self.scale
        return (float(xs.min() / s), float(ys.min() / s), float((xs.max() - xs.min() + 1) / s),
                float((ys.max() - ys.min() + 1) / s))

    def label(self, image):
        ox, oy = self.origin
        return hashlib.md5(image.crop(self.px((ox, oy + 285, ox + WIDTH, oy + 345))).tobytes()).hexdigest()

    def label_image(self, image):
        """The window at one device pixel to the window's, as OCR reads it on the desktop."""
        ox, oy = self.origin
        crop = image.crop(self.px((ox, oy, ox + WIDTH, oy + HEIGHT)))
        return crop.resize((WIDTH, HEIGHT), Image.LANCZOS), (20, 285, 620, 345)

    def find_window(self, timeout=90):
        """Waits for the first frame: the dot alone on white, centred in the window."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.measure()[9]:
                image = self.shot()
                ys, xs = numpy.nonzero(red_mask(numpy.asarray(image, dtype=numpy.int32)))
                if len(xs) > 1500 * self.scale * self.scale:
                    # The biggest red thing is the dot; the frame's icon is small.
                    cx, cy = numpy.median(xs) / self.scale, numpy.median(ys) / self.scale
                    self.origin = (cx - WIDTH / 2, cy - HEIGHT / 2)
                    box = self.red(image)
                    if box and 48 <= box[2] <= 53:
                        self.origin = (round(self.origin[0] + box[0] + box[2] / 2 - WIDTH / 2),
                                       round(self.origin[1] + box[1] + box[3] / 2 - HEIGHT / 2))
                        return image
            time.sleep(0.1)
        said = self.browser.js("return [document.getElementById('status').textContent, location.href, "
                               "typeof qtLoader === 'undefined' ? 'no loader' : qtLoader.status]")
        if shots:
            self.browser.shot().save(os.path.join(shots, "web-no-window.png"))
        fail("no game window with its dot on the page after %d s; the page says %r at %s, Qt's loader %s"
             % (timeout, said[0], said[1][:80], said[2]))

    def client(self, x, y):
        """Window point x, y in the page's client coordinates."""
        left, top, width = self.box[:3]
        k = width / FRAME[0]
        return left + (self.origin[0] + x) * k, top + (self.origin[1] + y) * k

    def pointer(self, x, y, touch=None):
        """A press and release at window point x, y: a click, or a tap on a phone."""
        cx, cy = self.client(x, y)
        touch = self.browser.touch if touch is None else touch
        (self.browser.tap if touch else self.browser.click)(cx, cy)

    def nowhere(self, x, y, what):
        """A mouse pressed and moved at the canvas's offset x, y (CSS px of its box as
        laid out), where no window is: the game must take it in its stride."""
        self.browser.js(NOWHERE, x, y, self.browser.mouse_id)
        time.sleep(0.3)
        no_console_error(self.browser, "%s, a press and moves where no window is" % what)

    def in_view(self, what):
        """The whole canvas, the window's frame and field, inside what the screen shows, and drawn
        at no less than the resolution it is shown at. Returns the scale the page shows CSS pixels at."""
        for _ in range(50):
            left, top, width, height, view_width, view_height, scale, ratio, drawn, _ = self.measure()
            margins = [left, top, view_width - left - width, view_height - top - height]
            if min(margins) >= -0.5:
                break
            time.sleep(0.1)
        else:
            fail("%s: the window is not all on the screen: margins %s" % (what, ["%.1f" % v for v in margins]))
        if drawn < width * min(scale * ratio, ratio) - 2:
            fail("%s: the window is drawn at %d pixels for %.0f on the screen: blown up" % (what, drawn, width * scale * ratio))
        return scale * width / FRAME[0]


# How far the page scrolls past the layout viewport, and what of the page's
# own parts (the game's box as shown, the links under it) lies outside what
# is shown. The scroll is tried, not read off the sizes: Chromium's phone
# gives its root a scroll height a pixel over its client height where its
# layout viewport's height is fractional, and nothing scrolls.
OVERFLOW = """const view = document.documentElement, v = window.visualViewport;
    const out = [];
    const x = window.scrollX, y = window.scrollY;
    window.scrollTo(0, 0);
    window.scrollTo(view.scrollWidth, view.scrollHeight);
    const by = [window.scrollX, window.scrollY];
    window.scrollTo(x, y);
    if (by[0] > 0 || by[1] > 0)
        out.push("the page scrolls by " + by.join(" x ") + ": it is " + view.scrollWidth + " x "
                 + view.scrollHeight + " in a layout of " + view.clientWidth + " x " + view.clientHeight);
    for (const id of ["game", "links"]) {
        const r = document.getElementById(id).getBoundingClientRect();
        const left = r.left - v.offsetLeft, top = r.top - v.offsetTop;
        if (left < -0.5 || top < -0.5 || left + r.width > v.width + 0.5 || top + r.height > v.height + 0.5)
            out.push("#" + id + " at " + [left, top, r.width, r.height].map((n) => n.toFixed(1))
                     + " in a view of " + v.width.toFixed(1) + " x " + v.height.toFixed(1));
    }
    return out;"""


def no_overflow(browser, what):
    """Nothing past the layout (no scroll bar), and the box and the links under
    it whole in what the screen shows, with the accessible layer in place."""
    out = browser.js(OVERFLOW)
    if out:
        fail("%s overflows: %s" % (what, "; ".join(out)))


def no_grey(browser, what):
    """White around the game: none of the grey Qt clears its screen with."""
    image = numpy.asarray(browser.shot(), dtype=numpy.int32)
    grey = int(numpy.count_nonzero(numpy.all(image == 51, axis=2)))
    if grey > 100:
        fail("%s: %d pixels of Qt's grey on the page" % (what, grey))


def no_console_error(browser, what):
    errors = browser.errors()
    if errors:
        fail("%s: console errors: %s" % (what, errors))


def wait_change(page, before, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        image = page.shot()
        if image.tobytes() != before.tobytes():
            time.sleep(0.1)
            settled = page.shot()
            if settled.tobytes() == image.tobytes():
                return settled
        time.sleep(0.03)
    return None


def shown(browser, element):
    return browser.js("const e = document.getElementById(arguments[0]); return !!e && e.getClientRects().length > 0 "
                      "&& getComputedStyle(e).visibility !== 'hidden';", element)


def wait_game_over(browser, what):
    for _ in range(100):
        if shown(browser, "over"):
            return
        time.sleep(0.1)
    fail("%s did not end the game" % what)
