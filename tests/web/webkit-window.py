#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""A browser that is only a WebKitGTK web view in a window, for WebKitWebDriver
to drive, so the window is the viewport (the stock MiniBrowser's toolbar
takes part of it).

usage: webkit-window.py --automation   (as WebKitWebDriver starts it)
Set from webkit.py: QUIBBET_WEBKIT_SIZE=WIDTHxHEIGHT (CSS px),
QUIBBET_WEBKIT_LANGUAGE, QUIBBET_WEBKIT_WEBGL=0 to turn WebGL off, and
QUIBBET_WEBKIT_CONSOLE, a file that gets the console's errors, one JSON
string a line, an uncaught error's stack with it."""
import json
import os

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

width, height = (int(v) for v in os.environ.get("QUIBBET_WEBKIT_SIZE", "1280x720").split("x"))
console = open(os.environ["QUIBBET_WEBKIT_CONSOLE"], "a", buffering=1)

context = WebKit2.WebContext.get_default()
context.set_automation_allowed(True)
# A list, first preferred, comma-separated.
context.set_preferred_languages(os.environ.get("QUIBBET_WEBKIT_LANGUAGE", "zh-TW").split(","))
# The console's errors, the engine's own among them, are not WebDriver's to
# read: a script at the start of every page hands them over.
content = WebKit2.UserContentManager()
content.register_script_message_handler("console")
content.connect("script-message-received::console",
                lambda _manager, message: console.write(json.dumps(message.get_js_value().to_string()) + "\n"))
content.add_script(WebKit2.UserScript(
    """(() => {
        const say = (text) => window.webkit.messageHandlers.console.postMessage(String(text));
        const error = console.error;
        console.error = (...args) => { say(args.join(" ")); error.apply(console, args); };
        // JavaScriptCore's stack leaves the message out: both are said.
        const told = (error) => error && error.stack ? String(error) + "\n" + error.stack : String(error);
        addEventListener("error", (event) => say(event.error ? event.message + "\n" + (event.error.stack || "")
            : event.message || "error loading " + (event.target.src || event.target.href)), true);
        addEventListener("unhandledrejection", (event) => say("Unhandled Promise Rejection: " + told(event.reason)));
        addEventListener("securitypolicyviolation", (event) => say("refused by the policy: " + event.blockedURI));
    })();""",
    WebKit2.UserContentInjectedFrames.ALL_FRAMES, WebKit2.UserScriptInjectionTime.START, None, None))
windows = []


def web_view(_session):
    settings = WebKit2.Settings(enable_webgl=os.environ.get("QUIBBET_WEBKIT_WEBGL") != "0")
    view = WebKit2.WebView(web_context=context, settings=settings, user_content_manager=content,
                           is_controlled_by_automation=True)
    window = Gtk.Window(default_width=width, default_height=height)
    window.add(view)
    window.connect("destroy", lambda _: Gtk.main_quit())
    window.show_all()
    windows.append(window)
    return view


def started(_context, session):
    info = WebKit2.ApplicationInfo()
    info.set_name("quibbet-webkit-window")
    session.set_application_info(info)
    session.connect("create-web-view", web_view)


context.connect("automation-started", started)
Gtk.main()
