#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Every runnable file in tests/web/ is run: registered in its CMakeLists.txt,
or started by a file that is (by name, or as a module it imports), or named
by CI's own run. A player added beside the others and left out of the list
would otherwise pass by never running.

usage: webplayers.py SOURCE_DIR
"""
import os
import re
import sys


def runnable(path, text):
    """A program, not a module: it starts itself, or is started by path."""
    name = os.path.basename(path)
    return (text.startswith("#!") or os.access(path, os.X_OK) or name.endswith(".sh")
            or (name.endswith(".py") and "__main__" in text)
            or (name.endswith(".mjs") and "process.argv" in text))


def named(text, names):
    """The files of names that text starts or imports."""
    found = set()
    for name in names:
        stem, extension = os.path.splitext(name)
        if re.search(r"(?<![\w.-])%s(?![\w-])" % re.escape(name), text):
            found.add(name)
        elif extension == ".py" and re.search(r"^\s*(from\s+%s\s+import|import\s+%s\b)" % (stem, stem), text, re.M):
            found.add(name)
    return found


def main():
    root = sys.argv[1]
    folder = os.path.join(root, "tests", "web")
    texts = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isfile(path) and name != "CMakeLists.txt":
            with open(path, encoding="utf-8", errors="replace") as file:
                texts[name] = file.read()
    with open(os.path.join(folder, "CMakeLists.txt"), encoding="utf-8") as file:
        reached = named(file.read(), texts)
    with open(os.path.join(root, ".ci", "run"), encoding="utf-8") as file:
        reached |= set(re.findall(r"\btests/web/([\w.-]+)", file.read())) & texts.keys()
    todo = list(reached)
    while todo:
        for name in named(texts[todo.pop()], texts) - reached:
            reached.add(name)
            todo.append(name)
    left = [n for n, text in texts.items() if runnable(os.path.join(folder, n), text) and n not in reached]
    if left:
        sys.exit("FAIL: never run, neither registered in tests/web/CMakeLists.txt nor started by a file "
                 "that is: " + ", ".join(left))
    print("ok: every runnable file in tests/web/ is run:",
          ", ".join(sorted(n for n in reached if runnable(os.path.join(folder, n), texts[n]))))


if __name__ == "__main__":
    main()
