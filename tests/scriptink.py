#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""Holds the lines of a player's script, as the game draws them, to HarfBuzz's
own tools on the same faces (found by family with fontconfig, so on Windows
the faces in wine's fonts folder must be Debian's own files):

- no glyph is a face's notdef (glyph 0, the box of a missing character);
- every span of a line that one face draws has the glyphs hb-shape gives for
  it: Arabic joined, Devanagari's conjuncts and vowel signs formed;
- an Arabic line is as many pieces of ink as hb-view draws it in;
- a colour face's span is in colour, as FreeType draws it (hb-view draws no
  colour bitmaps, so Pillow's FreeType draws the reference), and with
  SCRIPTINK_COLOUR_EMOJI=1 every emoji is in a colour face (Windows' GDI,
  which Qt draws with there, has no colour);
- a right-to-left line ends at its left, and every line is centred.

usage: scriptink.py [LAUNCHER...] SCRIPTINK SCRIPT_XML
E2E_SHOTS, when set, is a folder to keep each line's picture in.
Exits 77 when HarfBuzz's or fontconfig's tools are missing.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unicodedata

from PIL import Image, ImageDraw, ImageFont

SKIP = 77
# An Arabic line may be a piece or two more than hb-view's where a dot touches
# a letter at one rasteriser's rounding and not at the other's; unjoined, it
# is one more piece for every letter that should have joined.
PIECES_SLACK = 2
CENTRE_SLACK = 2
BITMAP_SIZE = 109


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def faces_by_family():
    """Family (case-folded) -> (file, index), the upright regular face first."""
    out = subprocess.run(["fc-list", "--format", "%{family}\t%{style}\t%{file}\t%{index}\n"],
                         capture_output=True, text=True, check=True).stdout
    faces = {}
    for row in out.splitlines():
        families, styles, path, index = row.split("\t")
        regular = any(s in ("Regular", "Book") for s in styles.split(","))
        for family in families.split(","):
            key = family.casefold()
            if key not in faces or (regular and not faces[key][2]):
                faces[key] = (path, index, regular)
    return {k: v[:2] for k, v in faces.items()}


def is_colour_face(path, index):
    out = subprocess.run(["fc-query", "--format", "%{color}", "--index", index, path],
                         capture_output=True, text=True).stdout
    return out.strip().startswith("True")


def is_emoji(ch):
    # The pictographs, flags' letters and the rest of the planes above
    # U+1F000: none has a text form a face would rather draw.
    return 0x1F000 <= ord(ch) <= 0x1FAFF


def right_to_left(text):
    for ch in text:
        kind = unicodedata.bidirectional(ch)
        if kind in ("R", "AL"):
            return True
        if kind == "L":
            return False
    return False


def hb_glyphs(face, text):
    path, index = face
    out = subprocess.run(["hb-shape", "--face-index", index, "--no-glyph-names", "--no-positions",
                          "--no-clusters", path, text], capture_output=True, text=True, check=True).stdout
    return [int(g) for g in out.strip().strip("[]").split("|")]


def hb_picture(face, text, size, work):
    path, index = face
    picture = os.path.join(work, "hb.png")
    subprocess.run(["hb-view", "--face-index", index, "--font-size", str(size), "--margin", "0",
                    "-O", "png", "-o", picture, path, text], check=True)
    return Image.open(picture).convert("RGB")


def colour_picture(face, text, size):
    """A colour face's bitmaps come in one size (Noto Color Emoji's, 109 px):
    drawn at that and scaled to the line's."""
    path, index = face
    font = ImageFont.truetype(path, BITMAP_SIZE, index=int(index))
    box = font.getbbox(text)
    picture = Image.new("RGB", (box[2], box[3]), "white")
    ImageDraw.Draw(picture).text((0, 0), text, font=font, embedded_color=True)
    scale = size / BITMAP_SIZE
    return picture.resize((max(1, round(box[2] * scale)), max(1, round(box[3] * scale))), Image.LANCZOS)


def ink(picture):
    """The set of pixels that are not the picture's background."""
    background = picture.getpixel((0, 0))
    width, height = picture.size
    pixels = picture.load()
    return {(x, y) for y in range(height) for x in range(width)
            if max(abs(a - b) for a, b in zip(pixels[x, y], background)) > 96}


def colourful(picture):
    pixels = picture.load()
    width, height = picture.size
    return sum(1 for y in range(height) for x in range(width) if max(pixels[x, y]) - min(pixels[x, y]) > 64)


def pieces(points):
    """Connected pieces of ink, each pixel joined to its eight neighbours."""
    left = set(points)
    count = 0
    while left:
        count += 1
        stack = [left.pop()]
        while stack:
            x, y = stack.pop()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (x + dx, y + dy)
                    if n in left:
                        left.remove(n)
                        stack.append(n)
    return count


def check_line(number, line, folder, faces, work):
    text = line["text"]
    name = "entry %d (%s)" % (number, text)
    picture = Image.open(os.path.join(folder, line["picture"])).convert("RGB")
    drawn = ink(picture)
    if not drawn:
        fail(name + ": nothing drawn")

    for span in line["faces"]:
        if 0 in span["glyphs"]:
            fail("%s: '%s' is drawn as the notdef box of %s" % (name, span["text"], span["family"]))
        face = faces.get(span["family"].casefold())
        if face is None:
            fail("%s: no file of %s, the face Qt drew '%s' with" % (name, span["family"], span["text"]))
        expected = hb_glyphs(face, span["text"])
        # HarfBuzz lists a right-to-left span's glyphs from the left; Qt in
        # the text's own order.
        if right_to_left(span["text"]):
            expected.reverse()
        if span["glyphs"] != expected:
            fail("%s: '%s' in %s is glyphs %s, HarfBuzz shapes it as %s"
                 % (name, span["text"], span["family"], span["glyphs"], expected))
        colour = is_colour_face(*face)
        if os.environ.get("SCRIPTINK_COLOUR_EMOJI") == "1" and not colour and any(map(is_emoji, span["text"])):
            fail("%s: '%s' is drawn in %s, a face without colour" % (name, span["text"], span["family"]))
        if colour:
            want = colourful(colour_picture(face, span["text"], line["pixelSize"]))
            got = colourful(picture)
            if got < want // 2:
                fail("%s: '%s' has %d colour pixels, FreeType draws it with %d" % (name, span["text"], got, want))

    arabic = [s for s in line["faces"] if any(unicodedata.bidirectional(c) == "AL" for c in s["text"])]
    if arabic:
        face = faces[arabic[0]["family"].casefold()]
        want = pieces(ink(hb_picture(face, text, line["pixelSize"], work)))
        got = pieces(drawn)
        if got > want + PIECES_SLACK:
            fail("%s: %d pieces of ink, hb-view draws it in %d: its letters do not join" % (name, got, want))

    if right_to_left(text):
        last = [s for s in line["faces"] if s["text"].endswith(text[-1])][-1]
        if last["left"] > min(s["left"] for s in line["faces"]):
            fail("%s: a right-to-left line does not end at its left" % name)

    # Centred as a whole, its advance and not its ink: a full-width "！"
    # carries its space on the right.
    xs = [x for x, _ in drawn]
    box = ((picture.width - line["width"]) / 2, (picture.width + line["width"]) / 2)
    if min(xs) < box[0] - CENTRE_SLACK or max(xs) + 1 > box[1] + CENTRE_SLACK:
        fail("%s: ink from x %d to %d, not within the centred %.1f to %.1f"
             % (name, min(xs), max(xs) + 1, box[0], box[1]))
    print("ok: entry %d: %s" % (number, " + ".join("%s in %s" % (s["text"], s["family"]) for s in line["faces"])))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    for tool in ("hb-shape", "hb-view", "fc-list", "fc-query"):
        if not shutil.which(tool):
            print("SKIP: no %s" % tool)
            sys.exit(SKIP)
    command, script = sys.argv[1:-1], sys.argv[-1]
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "lines")
        subprocess.run(command + [script, folder], check=True)
        keep = os.environ.get("E2E_SHOTS")
        if keep:
            shutil.copytree(folder, keep, dirs_exist_ok=True)
        with open(os.path.join(folder, "lines.json"), encoding="utf-8") as f:
            lines = json.load(f)
        faces = faces_by_family()
        for number, line in enumerate(lines):
            check_line(number, line, folder, faces, work)
    print("ok: %d lines drawn with real glyphs, shaped as HarfBuzz shapes them" % len(lines))


if __name__ == "__main__":
    main()
