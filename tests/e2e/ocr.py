#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
#
# SPDX-License-Identifier: MIT

"""Reads writing back from a screenshot with tesseract, to show glyphs, not boxes.

As a module: ocr() and likeness(). As a program:
  ocr.py IMAGE LANGUAGE EXPECTED [LEFT TOP RIGHT BOTTOM]
prints what it read in IMAGE, less the given margins, and fails unless it is
like EXPECTED.
"""
import difflib
import os
import subprocess
import sys
import tempfile

from PIL import Image


def ocr(image, box, language, light_on_dark=False):
    """The dark writing in box: cut close, in grey, three times larger, on a white margin."""
    rgb = image.convert("RGB").crop(box)
    if light_on_dark:
        rgb = rgb.point(lambda v: 255 - v)
    # Only grey and black count as writing: a red dot may sit beside it.
    crop = Image.new("L", rgb.size, 255)
    crop.putdata([min(255, (r + g + b) // 3 + 3 * (max(r, g, b) - min(r, g, b))) for r, g, b in rgb.getdata()])
    dark = crop.point(lambda v: 255 if v < 128 else 0).getbbox()
    if dark is None:
        return ""
    crop = crop.crop((max(dark[0] - 4, 0), max(dark[1] - 4, 0), dark[2] + 4, dark[3] + 4))
    crop = crop.resize((crop.width * 3, crop.height * 3), Image.LANCZOS)
    framed = Image.new("L", (crop.width + 60, crop.height + 60), 255)
    framed.paste(crop, (30, 30))
    handle, path = tempfile.mkstemp(suffix=".png")
    os.close(handle)
    try:
        framed.save(path)
        out = subprocess.run(["tesseract", path, "stdout", "-l", language, "--psm", "7"],
                             capture_output=True, text=True, check=True).stdout
    finally:
        os.remove(path)
    return "".join(out.split())


def likeness(said, expected):
    return difflib.SequenceMatcher(None, said, "".join(expected.split())).ratio()


def main():
    image = Image.open(sys.argv[1])
    language, expected = sys.argv[2], sys.argv[3]
    left, top, right, bottom = (int(v) for v in sys.argv[4:8]) if len(sys.argv) >= 8 else (0, 0, 0, 0)
    box = (left, top, image.width - right, image.height - bottom)
    said = ocr(image, box, language)
    print("OCR: %r for %r (likeness %.2f)" % (said, expected, likeness(said, expected)))
    if likeness(said, expected) < 0.6:
        sys.exit("FAIL: the screen reads %r, not %r" % (said, expected))


if __name__ == "__main__":
    main()
