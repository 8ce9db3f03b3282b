#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

"""Runs Orca with a speech server that only writes down what it is told.

usage: reader.py SPOKEN_FILE [ORCA_ARGUMENT...]

A test machine has no sound, and speech-dispatcher there can stall Orca
for good. Orca's own client library is given a stand-in that appends every
utterance to SPOKEN_FILE, one a line, as plain text, and otherwise answers
as a quiet speech server would. Everything else is Orca as installed.
"""
import html
import re
import runpy
import sys

import speechd

spoken = open(sys.argv[1], "a", encoding="utf-8", buffering=1)


class Recorder:
    def __init__(self, *args, **kwargs):
        pass

    def speak(self, text, *args, **kwargs):
        # Orca speaks SSML: the words are what is left without the marks.
        words = html.unescape(re.sub(r"<[^>]*>", "", text)).strip()
        spoken.write(words.replace("\n", " ") + "\n")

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
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
