#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

"""Asks the AT-SPI registry for the game as a screen reader would.

usage: atspi.py SCRIPT_XML STEP [CLICK_X CLICK_Y]

Finds the application "quibbet" and its window "Ostra Quibbet", checks that
the window holds a label whose name is the script's line for STEP and a dot
named in Chinese, and prints the dot's screen extents "x y w h". With a click
position it then clicks there (xdotool) and checks that the label's name
changes to the next line, announced by that same label.
"""
import os
import subprocess
import sys
import threading
import time
import xml.dom.minidom

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def lines(script):
    document = xml.dom.minidom.parse(script)
    texts = []
    for node in document.documentElement.childNodes:
        if node.nodeType != node.ELEMENT_NODE:
            continue
        text = node.getElementsByTagName("text")
        texts.append("".join(t.data for t in text[0].childNodes) if text else "")
    return texts


def line_for(texts, step):
    # The cursor wraps one before the end.
    return texts[step % (len(texts) - 1)]


def game_window():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "quibbet":
                for window in app:
                    if window is not None and window.name == "Ostra Quibbet":
                        return window
        time.sleep(0.1)
    fail("no application 'quibbet' with a window 'Ostra Quibbet' in the registry")


def parts(window):
    label = dot = None
    for child in window:
        role = child.getRole()
        if role == pyatspi.ROLE_LABEL:
            label = child
        elif role == pyatspi.ROLE_IMAGE:
            dot = child
    if label is None:
        fail("the window holds no label: %s" % [(c.getRoleName(), c.name) for c in window])
    if dot is None:
        fail("the window holds no dot: %s" % [(c.getRoleName(), c.name) for c in window])
    return label, dot


def main():
    script, step = sys.argv[1], int(sys.argv[2])
    texts = lines(script)
    window = game_window()
    label, dot = parts(window)
    if label.name != line_for(texts, step):
        fail("step %d: the label says %r, not %r" % (step, label.name, line_for(texts, step)))
    if dot.name != os.environ.get("E2E_DOT_NAME", "紅點"):
        fail("the dot is named %r" % dot.name)
    box = dot.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x, box.y, box.width, box.height)
    if len(sys.argv) < 5:
        return

    announced = []

    def on_name(event):
        if event.source == label and event.source.name == line_for(texts, step + 1):
            announced.append(event.source.name)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    GLib.timeout_add(300, lambda: subprocess.run(
        ["xdotool", "mousemove", sys.argv[3], sys.argv[4], "click", "1"], check=True) and False)
    threading.Timer(5, pyatspi.Registry.stop).start()
    pyatspi.Registry.start()
    if not announced:
        fail("step %d: no name change from the label after the click" % step)
    if label.name != line_for(texts, step + 1):
        fail("after the click the label says %r" % label.name)


main()
