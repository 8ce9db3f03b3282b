# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""What the web player checks of the game as it plays: each step's dot where
the script puts it, the lines and the "I win!" box read back by OCR, the
close button pressed, the page's words in the player's language."""
import os
import sys
import time

import numpy

import layer
from game import HEIGHT, SAYS, WIDTH, fail, shots, wait_for
from page import wait_change, wait_game_over

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from ocr import likeness, ocr  # noqa: E402  the player's reader, shared with the desktop's


def box_client(image):
    """The box's light grey inside, under its title bar: the only active (blue)
    one once the box is open over the game's window."""
    pixels = numpy.asarray(image, dtype=numpy.int32)
    blue = (pixels[:, :, 0] < 90) & (pixels[:, :, 1] > 110) & (pixels[:, :, 1] < 170) & (pixels[:, :, 2] > 170)
    grey = numpy.all(numpy.abs(pixels - 239) < 4, axis=2)
    # The title bar's rows: the OK button's blue edge is much shorter.
    counts = blue.sum(axis=1)
    blue &= (counts >= max(counts.max() // 2, 1))[:, None]
    ys, xs = numpy.nonzero(blue)
    if len(xs):
        left, right, bottom = xs.min() + 2, xs.max() - 1, ys.max() + 1
        window = numpy.zeros_like(grey)
        window[bottom:bottom + 8 * (bottom - ys.min()), left:right] = True
        grey &= window
    ys, xs = numpy.nonzero(grey)
    if not len(xs):
        return None
    x0, y0, x1 = int(xs.min()), int(ys.min()), int(xs.max()) + 1
    # The inside ends at its last mostly grey row: below it, the light edges
    # of the game's own line, which differs from script to script, can read
    # as the same grey.
    rows = numpy.nonzero(grey[y0:, x0:x1].mean(axis=1) >= 0.5)[0]
    # A few stray grey pixels and no mostly grey row: no box drawn (yet).
    if not len(rows):
        return None
    return x0, y0, x1, y0 + int(rows.max()) + 1


def read_back(what, image, box, expected, language="chi_tra", light_on_dark=False, again=None, settle=0):
    """OCR of box in image against expected; while it reads wrong, for up to
    settle seconds, again() gives a fresh image to read."""
    deadline = time.time() + settle
    said = ocr(image, box, language, light_on_dark)
    while likeness(said, expected) < 0.6 and time.time() < deadline:
        time.sleep(0.5)
        said = ocr(again(), box, language, light_on_dark)
    print("OCR of %s: %r for %r (likeness %.2f)" % (what, said, expected, likeness(said, expected)))
    if likeness(said, expected) < 0.6:
        fail("%s reads %r on the page, not %r: missing glyphs?" % (what, said, expected))


def read_line(page, image, what, expected, language="chi_tra", settle=0):
    small, box = page.label_image(image)
    read_back(what, small, box, expected, language,
              again=lambda: page.label_image(page.shot())[0], settle=settle)


def dot_fault(page, image, step, kind, want):
    """What is wrong with the dot in image, or None."""
    box = page.red(image)
    if box is None:
        return "step %d: no dot" % step
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    if kind == 1:
        if w > 8 or h > 8:
            return "step %d: the pinpoint is %.1fx%.1f" % (step, w, h)
    elif not (48 <= w <= 53 and 48 <= h <= 53):
        return "step %d: the dot is %.1fx%.1f" % (step, w, h)
    if abs(cx - want[0]) > 3 or abs(cy - want[1]) > 3:
        return "step %d: the dot (kind %d) is at %.1f,%.1f, the script puts it at %d,%d" % (step, kind, cx, cy, *want)
    return layer.dot_fault(page, step, kind, box)


def check_dot(page, image, step, kind, places, timeout=10):
    """Checks the dot of step; returns the screenshot it was seen right in.
    Under load a shot can catch the canvas half redrawn (after a turn, a strip
    of red a few pixels high) and hold still long enough to pass for settled,
    so a wrong dot is shot again until it is right or the time is up."""
    want = places.pop(0) if kind == 2 else (WIDTH // 2, HEIGHT // 2)
    deadline = time.time() + timeout
    while True:
        fault = dot_fault(page, image, step, kind, want)
        if fault is None:
            return image
        if time.time() > deadline:
            fail(fault)
        time.sleep(0.2)
        image = page.shot()


def frame_controls(page, image, title_y=-14):
    """How many controls the frame shows at the right of its title bar: runs
    of dark columns in the bar's right half, the close button's cross one."""
    ox, oy = page.origin
    top, bottom = page.px((oy + title_y - 6, oy + title_y + 6))
    left, right = page.px((ox + WIDTH / 2, ox + WIDTH))
    bar = numpy.asarray(image.crop((left, top, right, bottom)), dtype=numpy.int32).sum(axis=2) < 200
    dark = bar.any(axis=0)
    return int(numpy.count_nonzero(dark[1:] & ~dark[:-1]) + dark[0])


def close_window(page, title_y=-14, touch=None):
    """The close button: the rightmost control of the frame Qt draws above the window."""
    image = page.shot()
    ox, oy = page.origin
    pixels = image.load()
    # Walk the frame's row from the right edge in to its last dark pixel: the cross.
    y = page.px((oy + title_y,))[0]
    for x in range(page.px((ox + WIDTH - 2,))[0], page.px((ox + WIDTH - 60,))[0], -1):
        r, g, b = pixels[x, y]
        if r + g + b < 200:
            layer.over(page, "access-close", "the close button", (x / page.scale - ox - 2, title_y), 12)
            page.pointer(x / page.scale - ox - 2, title_y, touch)
            return
    fail("no close button on the window's frame")


def press(page, image, entries, step, what):
    """Presses the dot where image shows it, for step of entries; returns the
    shot once the game has moved on (after a while, where the next step
    looks the same)."""
    n = len(entries)
    entry = step % (n - 1)
    x, y, w, h = page.red(image)
    page.pointer(x + w / 2, y + h / 2)
    if entries[entry] == entries[(step - 1) % (n - 1)] and entries[entry][0] != 2:
        time.sleep(0.3)
        return page.shot()
    image = wait_change(page, image)
    if image is None:
        fail("%s: press %d on the dot did not move the game on" % (what, step))
    return image


def play(page, entries, steps, places, what, labels=None, shots_at=()):
    """Clicks or taps the dot for steps steps from the first line, checking each
    step's dot; returns the last screenshot."""
    n = len(entries)
    image = page.shot()
    labels = {} if labels is None else labels
    labels.setdefault(0, page.label(image))
    for step in range(1, steps + 1):
        entry = step % (n - 1)
        image = press(page, image, entries, step, what)
        image = check_dot(page, image, step, entries[entry][0], places)
        if step in shots_at:
            page.shot("%s-step-%d" % (what, step), "%s-screen-%d" % (what, step))
        if entry != 0:
            labels[entry] = page.label(image)
        elif page.label(image) != labels[0]:
            # The first frame is drawn while the page's own button over the
            # dot has the focus, and Qt draws its inactive window's text a
            # shade apart from the active one's: the line is read instead.
            read_line(page, image, "%s: after press %d, the first line again" % (what, step), entries[0][1])
    return image


def luminance(rgb):
    """WCAG's relative luminance of sRGB colours, the last axis."""
    c = numpy.asarray(rgb, dtype=float) / 255
    c = numpy.where(c <= 0.03928, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return c @ [0.2126, 0.7152, 0.0722]


def title_bar(page, image):
    """The frame's title bar: its picture, its ground's colour, and the mask of
    what is drawn on it (the icon, the title, the close button)."""
    ox, oy = page.origin
    bar = numpy.asarray(image.crop(page.px((ox + 2, oy - 20, ox + WIDTH - 2, oy - 6))), dtype=numpy.int32)
    colours, counts = numpy.unique(bar.reshape(-1, 3), axis=0, return_counts=True)
    ground = colours[counts.argmax()]
    return bar, ground, numpy.abs(bar - ground).sum(axis=2) > 60


def inactive_title(page, active, inactive, what):
    """The game's frame while the box is open over it: the same icon, title and
    close button as when it was active, drawn legibly (WCAG's 4.5:1 between
    the title and its bar, or as legibly as the active frame's own title,
    Qt's white on its blue, where a screen still draws the frame active)."""
    active_bar, active_ground, drawn = title_bar(page, active)
    bar, ground, seen = title_bar(page, inactive)
    alike = numpy.count_nonzero(drawn & seen) / max(numpy.count_nonzero(drawn | seen), 1)
    # The title's own pixels: right of the icon, left of the close button.
    left, right = page.px((24, WIDTH / 2))
    lum = lambda v: float(luminance(v))

    def title_contrast(bar, ground, seen):
        text = bar[:, left:right][seen[:, left:right]]
        ink = text[numpy.abs(luminance(text) - lum(ground)).argmax()] if len(text) else ground
        return ink, (max(lum(ink), lum(ground)) + 0.05) / (min(lum(ink), lum(ground)) + 0.05)

    ink, contrast = title_contrast(bar, ground, seen)
    _, active_contrast = title_contrast(active_bar, active_ground, drawn)
    print("%s: the inactive frame's title %s on %s, contrast %.1f:1 (the active one's %.1f:1); its drawing %.0f %% the active one's"
          % (what, tuple(ink), tuple(ground), contrast, active_contrast, 100 * alike))
    if contrast < min(4.5, active_contrast - 0.1) or alike < 0.7:
        fail("%s: the inactive frame's title is not legible: contrast %.1f:1, %.0f %% of the active frame's drawing"
             % (what, contrast, 100 * alike))


def closed_box(page, what, name):
    """Closes the wrapped game and waits for its box: the shot it is seen in
    (kept as name) and its inside. A crowded machine's page may take seconds
    to open its first box."""
    close_window(page)
    time.sleep(1)

    def seen():
        image = page.shot(name)
        client = box_client(image)
        return client is not None and (image, client)
    return wait_for("%s: the box after closing the wrapped game" % what, seen, 20)


def verdict(page, what, box_text, active=None):
    """Closes the wrapped game, reads the box back, ends it with OK; with the
    shot of the game's active window, sees its frame legible behind the box."""
    image, client = closed_box(page, what, "%s-verdict" % what)
    # Drawn at fewer pixels than the window's, a title's strokes blend into
    # their bar: its contrast is read where it is drawn at a pixel or more.
    if active is not None and page.scale >= 0.9:
        inactive_title(page, active, image, what)
    s = page.scale
    if s < 0.9:
        # Drawn at fewer pixels than the window's (a narrow window at one
        # device pixel a CSS pixel), the box's small words are past OCR: the
        # box is there, and its OK ends the game.
        print("%s: the box is drawn at %.2f device pixels to the window's, too few to read back" % (what, s))
        return ok(page, what, client)
    x0, y0, x1, y1 = (v / s for v in client)
    # Read at the pixels drawn: on a phone, more than the window's own.
    at = lambda *box: tuple(int(round(v * s)) for v in box)
    # The title after the window's icon; the text on as many lines as Qt wraps it to.
    read_back("the box's title", image, at(x0 + 20, y0 - 21, x0 + 120, y0 - 3), "Iwin!", "eng", True)
    area = at(x0 + 55, y0, x1 - 4, y1 - 45)
    ink = numpy.asarray(image.crop(area).convert("L")) < 128
    rows = numpy.nonzero(ink.any(axis=1))[0]
    lines, top = [], None
    for row, below in zip(rows, list(rows[1:]) + [None]):
        top = row if top is None else top
        if below is None or below > row + 3 * s:
            lines.append((top, row + 1))
            top = None
    said = "".join(ocr(image, (area[0], area[1] + a - at(2)[0], area[2], area[1] + b + at(2)[0]), "chi_tra") for a, b in lines)
    print("OCR of the box's text on %d lines: %r for %r (likeness %.2f)" % (len(lines), said, box_text, likeness(said, box_text)))
    if likeness(said, box_text) < 0.6:
        fail("%s: the box's text reads %r, not %r" % (what, said, box_text))
    ok(page, what, client)


def ok(page, what, client):
    """OK, pressed as the player presses anything: a click or a tap. Qt lays
    the box out in its own pixels, so the button sits at the same place from
    the corner of the box's inside at every scale."""
    x1, y1 = client[2] / page.scale - page.origin[0], client[3] / page.scale - page.origin[1]
    layer.over(page, "access-ok", "%s: the box's OK" % what, (x1 - 51, y1 - 24), 10)
    page.pointer(x1 - 51, y1 - 24)
    wait_game_over(page.browser, "%s: OK on the box" % what)
    if shots:
        page.browser.shot().save(os.path.join(shots, "web-%s-over.png" % what))


def over_in(browser, language, what):
    says = SAYS[language]
    seen = browser.js("""return [document.documentElement.lang,
        document.getElementById("over-text").textContent, document.getElementById("again").textContent,
        document.querySelector('#links a[href="THIRD-PARTY.txt"]').textContent,
        document.getElementById("status").textContent]""")
    want = [says["lang"], says["over"], says["again"], says["licences"], says["loading"]]
    if seen != want:
        fail("%s: the page says %s, not %s" % (what, seen, want))
