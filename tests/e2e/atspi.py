#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

"""Asks the AT-SPI registry for the game as a screen reader would.

usage: atspi.py SCRIPT_XML STEP [CLICK_X CLICK_Y]
       atspi.py SCRIPT_XML play press|keys

Finds the application "quibbet" and its window "Ostra Quibbet", checks that
the window holds a label whose name is the script's line for STEP and a dot
named so too, described in the game's language, and prints the dot's screen extents
"x y w h". With a click position it then clicks there (xdotool) and checks
that the label's name changes to the next line, announced by that same label.

"play" plays the whole script and one line more without a pointer: by the
dot's press action or by Space and Return (xdotool key), each press heard as
a new dot taking the focus with the new line as its name, and as the
label's new name, read back from the tree. With E2E_SPOKEN naming the
record of a running Orca (reader.py), each next press waits until Orca has
said the line, and the box's alert, text and button must be said too. Then it closes the window (wmctrl, or Alt+F4 with "keys"), finds the
box as an alert with its OK button focused, and presses OK (its action, or
Return).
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
        elif role == pyatspi.ROLE_PUSH_BUTTON:
            dot = child
    if label is None:
        fail("the window holds no label: %s" % [(c.getRoleName(), c.name) for c in window])
    if dot is None:
        fail("the window holds no dot: %s" % [(c.getRoleName(), c.name) for c in window])
    return label, dot


def run_for(seconds):
    """Runs the event loop until stopped, or for at most the given time."""
    timer = threading.Timer(seconds, pyatspi.Registry.stop)
    timer.start()
    pyatspi.Registry.start()
    timer.cancel()


def application_locale(app):
    """What the application's own GetLocale says, which pyatspi does not ask."""
    from gi.repository import Gio
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), 0, -1).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return bus.call_sync(app.app.bus_name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application",
                         "GetLocale", GLib.Variant("(u)", (0,)), GLib.VariantType("(s)"), 0, -1).unpack()[0]


def spoken():
    """What Orca has said so far, when it reads along (E2E_SPOKEN)."""
    with open(os.environ["E2E_SPOKEN"], encoding="utf-8") as record:
        return record.read().splitlines()


def wait_spoken(test, what, timeout=10):
    """Waits until Orca has said something that passes test."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if any(test(utterance) for utterance in spoken()):
            return
        time.sleep(0.05)
    fail("Orca did not say %s; it said, last: %r" % (what, spoken()[-6:]))


def press_key(key):
    subprocess.run(["xdotool", "key", key], check=True)


def verdict(window, by_keys):
    """Closes the window, reads the box from the tree, and answers it."""
    app = window.getApplication()
    if by_keys:
        press_key("alt+F4")
    else:
        subprocess.run(["wmctrl", "-c", "Ostra Quibbet"], check=True)
    box = None
    for _ in range(100):
        box = next((w for w in app if w is not None and w.name == "I win!"), None)
        if box is not None:
            break
        time.sleep(0.1)
    if box is None:
        fail("no 'I win!' window in the tree after closing: %s" % [w.name for w in app if w is not None])
    if box.getRole() != pyatspi.ROLE_ALERT:
        fail("the box is a %s, not an alert" % box.getRoleName())
    said = []
    ok = []

    def walk(node):
        for child in node:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_LABEL and child.name:
                said.append(child.name)
            if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                ok.append(child)
            walk(child)
    walk(box)
    wanted = os.environ.get("E2E_BOX_TEXT", "哈哈，果然說重覆的話你就會把我關掉~~")
    if wanted not in said:
        fail("the box says %r, not %r" % (said, wanted))
    if len(ok) != 1 or ok[0].name != "OK":
        fail("the box's buttons are %r" % [b.name for b in ok])
    if "E2E_SPOKEN" in os.environ:
        wait_spoken(lambda u: "alert" in u and "I win!" in u, "the alert")
        wait_spoken(lambda u: wanted in u, "the box's text")
        # "push button" in Orca 43, "button" in Orca 47.
        wait_spoken(lambda u: u.startswith(("OK push button", "OK button")), "the OK button")
        # Heard once: the box's text is no line of the script.
        time.sleep(0.5)
        times = sum(u.count(wanted) for u in spoken())
        if times != 1:
            fail("Orca said the box's text %d times; it said, last: %r" % (times, spoken()[-6:]))
    for _ in range(50):
        if ok[0].getState().contains(pyatspi.STATE_FOCUSED):
            break
        time.sleep(0.1)
    else:
        fail("the box's OK button does not have the focus")
    if by_keys:
        press_key("Return")
    else:
        action = ok[0].queryAction()
        action.doAction([action.getName(i) for i in range(action.nActions)].index("Press"))
    print("ok: 'I win!', an alert, its OK focused and pressed")


def play(texts, window, by_keys):
    label, dot = parts(window)
    dot_is = os.environ.get("E2E_DOT_DESCRIPTION", "紅點")
    if not dot.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the dot does not have the focus at the start")
    presses = len(texts)  # every entry, the wrap, and one line more
    state = {"step": 0, "dot": dot, "named": set()}

    def expected(step):
        return line_for(texts, step)

    def press():
        if by_keys:
            press_key("space" if state["step"] % 2 else "Return")
        else:
            action = state["dot"].queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            if names != ["Press"]:
                state["error"] = "press %d: the dot's actions are %r" % (state["step"] + 1, names)
                pyatspi.Registry.stop()
            else:
                action.doAction(0)
        return False

    def on_name(event):
        # What a listener reads when it hears of the change.
        if event.source == label:
            state["named"].add(event.source.name)

    def on_focus(event):
        # Each step's dot is a new object that takes the focus: what a
        # screen reader presents, its line with it.
        source = event.source
        if not event.detail1 or source.getRole() != pyatspi.ROLE_PUSH_BUTTON or source.description != dot_is:
            return
        step = state["step"] = state["step"] + 1
        if source == state["dot"]:
            state["error"] = "press %d: the focus stays on the old dot, so a reader says nothing" % step
        elif source.name != expected(step):
            state["error"] = "press %d: the dot says %r, not %r" % (step, source.name, expected(step))
        elif label.name != expected(step):
            state["error"] = "press %d: the label says %r, not %r" % (step, label.name, expected(step))
        state["dot"] = source
        # A failure in a listener cannot end the program: it ends the loop.
        if step == presses or "error" in state:
            pyatspi.Registry.stop()
        elif "E2E_SPOKEN" in os.environ:
            # The next press once Orca has said this line, after what it said before.
            heard = len(spoken())
            deadline = time.time() + 10

            def once_said():
                # Orca says the dot's name and role in one breath: "push
                # button" in Orca 43, "button" in Orca 47. A line of
                # punctuation alone it spells out ("dot dot dot").
                line = expected(step)
                said = spoken()[max(0, heard - 2):]
                roles = (" push button.", " button.")
                if any(not any(c.isalnum() for c in line) and u.endswith(roles) for u in said):
                    press()
                    return False
                times = sum(1 for u in said if u in [line + role for role in roles])
                if times:
                    # Heard once: a reader that says the line again (as its
                    # name's change and then as the focus) says it twice.
                    time.sleep(0.3)
                    times = sum(1 for u in spoken()[max(0, heard - 2):] if u in [line + role for role in roles])
                    if times > 1:
                        state["error"] = "press %d: Orca said %r %d times; it said, last: %r" % (
                            step, line, times, spoken()[-6:])
                        pyatspi.Registry.stop()
                        return False
                    press()
                    return False
                if time.time() > deadline:
                    state["error"] = "press %d: Orca did not say %r; it said, last: %r" % (
                        step, expected(step), spoken()[-4:])
                    pyatspi.Registry.stop()
                    return False
                return True
            GLib.timeout_add(20, once_said)
        else:
            GLib.idle_add(press)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    if label.name != expected(0) or dot.name != expected(0):
        fail("at the start the label says %r, the dot %r" % (label.name, dot.name))
    GLib.timeout_add(300, press)
    run_for(5 + presses * 0.5)
    if "error" in state:
        fail(state["error"])
    if state["step"] != presses:
        fail("only %d of %d presses were heard" % (state["step"], presses))
    missing = {expected(step) for step in range(1, presses + 1)} - state["named"]
    if missing:
        fail("the label never announced %d lines, such as %r" % (len(missing), sorted(missing)[0]))
    print("ok: %d presses by %s, each a new focused dot saying its line, the label too" %
          (presses, "keys" if by_keys else "action"))
    verdict(window, by_keys)


def main():
    script = sys.argv[1]
    texts = lines(script)
    window = game_window()
    if sys.argv[2] == "play":
        play(texts, window, sys.argv[3] == "keys")
        return
    step = int(sys.argv[2])
    label, dot = parts(window)
    locale = application_locale(window.getApplication())
    if locale != os.environ.get("E2E_LOCALE", "zh_TW"):
        fail("the game tells screen readers its language is %r" % locale)
    if label.name != line_for(texts, step):
        fail("step %d: the label says %r, not %r" % (step, label.name, line_for(texts, step)))
    if dot.name != line_for(texts, step) or dot.description != os.environ.get("E2E_DOT_DESCRIPTION", "紅點"):
        fail("the dot is named %r and described as %r" % (dot.name, dot.description))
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
    run_for(5)
    if not announced:
        fail("step %d: no name change from the label after the click" % step)
    if label.name != line_for(texts, step + 1):
        fail("after the click the label says %r" % label.name)


main()
