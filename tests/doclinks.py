#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Every link of the README and of docs/ into the tree resolves: the file is
there, and so is the heading a #fragment names (as GitHub makes its anchors).
Files move; a front door that sends a newcomer nowhere is found here first.

usage: doclinks.py SOURCE_DIR
"""
import glob
import os
import re
import sys


def anchors(path):
    """The anchors of a Markdown file's headings, as GitHub spells them."""
    found = set()
    with open(path, encoding="utf-8") as file:
        for line in file:
            heading = re.match(r"#{1,6}\s+(.*?)\s*$", line)
            if heading:
                slug = re.sub(r"[^\w\- ]", "", heading.group(1).lower()).replace(" ", "-")
                found.add(slug)
    return found


def main():
    root = sys.argv[1]
    broken = []
    pages = [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    for page in pages:
        with open(page, encoding="utf-8") as file:
            text = file.read()
        # Code blocks and spans hold commands, not links.
        text = re.sub(r"```.*?```", "", text, flags=re.S)
        text = re.sub(r"`[^`\n]*`", "", text)
        targets = re.findall(r"\]\(([^)\s]+)\)", text) + re.findall(r"<img [^>]*src=\"([^\"]+)\"", text)
        for target in targets:
            if re.match(r"[a-z]+:", target):
                continue
            name, _, fragment = target.partition("#")
            path = os.path.normpath(os.path.join(os.path.dirname(page), name)) if name else page
            where = "%s: %s" % (os.path.relpath(page, root), target)
            if not os.path.exists(path):
                broken.append(where + " (no such file)")
            elif fragment and (not path.endswith(".md") or fragment not in anchors(path)):
                broken.append(where + " (no such heading)")
    if broken:
        sys.exit("FAIL: links that lead nowhere:\n  " + "\n  ".join(broken))
    print("ok: every link in the README and docs/ resolves (%d pages)" % len(pages))


if __name__ == "__main__":
    main()
