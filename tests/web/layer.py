# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The page's accessible layer as shown, held to what the game draws: each of
its buttons over its control, in the window's own pixels, whatever scale the
page shows the game at. A keyboard player's focus ring, a screen reader's
touch exploration and a magnifier all go where these buttons are."""
from game import FRAME, fail

# The layer's least target, in CSS pixels (web/access.js).
LEAST = 24

# A button's box and the canvas's, both as shown (page.js answers Qt, not
# this, with the canvas as laid out).
SHOWN = """const shown = (e) => { const r = Element.prototype.getBoundingClientRect.call(e);
        return [r.left, r.top, r.width, r.height]; };
    const button = document.getElementById(arguments[0]);
    return [shown(document.getElementById("screen")), button && !button.closest("[hidden]") ? shown(button) : null];"""


def button(page, element_id):
    """The button element_id as shown, as (x, y, width, height) in the window's
    pixels, and CSS pixels to one of them; None for a button not shown."""
    canvas, rect = page.browser.js(SHOWN, element_id)
    k = canvas[2] / FRAME[0]
    if rect is None:
        return None, k
    ox, oy = page.origin
    return ((rect[0] - canvas[0]) / k - ox, (rect[1] - canvas[1]) / k - oy, rect[2] / k, rect[3] / k), k


def dot_fault(page, step, kind, dot):
    """What is wrong with the dot's button over the dot drawn at dot (x, y,
    width, height in the window's pixels), or None: centred on it, its size
    or the least target, whichever is bigger."""
    box, k = button(page, "access-dot")
    if box is None:
        return "step %d: no dot's button in the layer" % step
    # The screenshot's own pixels limit how closely the dot is measured.
    near = 3 + 1 / page.scale
    x, y, w, h = box
    ex, ey = dot[0] + dot[2] / 2, dot[1] + dot[3] / 2
    want = [max(dot[2], LEAST / k), max(dot[3], LEAST / k)]
    if kind == 1:
        want = [max(5, LEAST / k)] * 2
    if abs(x + w / 2 - ex) > near or abs(y + h / 2 - ey) > near or abs(w - want[0]) > near or abs(h - want[1]) > near:
        return ("step %d: the dot's button is at %.1f,%.1f %.1fx%.1f in the window, the dot drawn at %.1f,%.1f "
                "%.1fx%.1f (a button of %.1fx%.1f wanted)" % (step, x, y, w, h, *dot, *want))
    return None


def over(page, element_id, what, point, reach):
    """Fails unless the button element_id holds point (the window's pixels,
    where its control is drawn) no farther than reach from its centre."""
    box, _ = button(page, element_id)
    if box is None:
        fail("%s: no %s in the layer" % (what, element_id))
    x, y, w, h = box
    inside = x <= point[0] <= x + w and y <= point[1] <= y + h
    if not inside or abs(x + w / 2 - point[0]) > reach or abs(y + h / 2 - point[1]) > reach:
        fail("%s: the layer's %s is at %.1f,%.1f %.1fx%.1f in the window, its control drawn at %.1f,%.1f"
             % (what, element_id, x, y, w, h, *point))
