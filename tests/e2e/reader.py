#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

"""Runs Orca with a speech server that only writes down what it is told.

usage: reader.py SPOKEN_FILE [ORCA_ARGUMENT...]
Set READER_NO_SAY_ALL_ON_LOAD=1 to keep Orca from reading a page through
once it has loaded.

A test machine has no sound, and speech-dispatcher there can stall Orca
for good. Orca's own client library is given a stand-in that appends every
utterance to SPOKEN_FILE, one a line, as plain text, and otherwise answers
as a quiet speech server would: each utterance begun and finished at once,
for Orca waits on that (a say-all never ends without it, and while it runs
Orca's WebKit script ignores the focus). Everything else is Orca as installed.
"""
import html
import os
import re
import runpy
import subprocess
import sys
import types

import speechd

spoken = open(sys.argv[1], "a", encoding="utf-8", buffering=1)


class Recorder:
    def __init__(self, *args, **kwargs):
        pass

    def speak(self, text, callback=None, event_types=None):
        # Orca speaks SSML: the words are what is left without the marks.
        words = html.unescape(re.sub(r"<[^>]*>", "", text)).strip()
        spoken.write(words.replace("\n", " ") + "\n")
        if callback:
            for kind in (speechd.CallbackType.BEGIN, speechd.CallbackType.END):
                if event_types is None or kind in event_types:
                    callback(kind)

    def char(self, character, *args, **kwargs):
        spoken.write(character + "\n")

    def __getattr__(self, name):
        def answer(*args, **kwargs):
            if name.startswith("list_"):
                return []
            if name == "get_language":
                return "en"
            if name.startswith("get_"):
                return 0
            return None
        return answer


speechd.SSIPClient = Recorder


# Orca refuses to start beside another Orca of the same user anywhere on the
# machine (pgrep -x orca), and names itself so: this one has a desktop and a
# D-Bus session of its own, so it neither looks for others nor answers to
# the name, and tests can run side by side.
class OwnName(types.ModuleType):
    @staticmethod
    def setproctitle(name):
        pass


class Alone(subprocess.Popen):
    def __init__(self, args, *rest, **kwargs):
        if isinstance(args, str) and args.startswith("pgrep ") and args.endswith(" -x orca"):
            args = "true"
        super().__init__(args, *rest, **kwargs)


sys.modules["setproctitle"] = OwnName("setproctitle")
subprocess.Popen = Alone
if os.environ.get("READER_NO_SAY_ALL_ON_LOAD"):
    # Orca reads a page through once it has loaded, which races a game that
    # starts a moment later: what it then says of the focus depends on
    # which came first.
    import orca.settings
    orca.settings.sayAllOnLoad = False
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
