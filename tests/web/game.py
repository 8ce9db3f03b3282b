# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""What the web player knows of the game itself, in any browser: the window's
size, the page's words in each language, the script, where the dodges go, and
how a link carries a script of its own."""
import base64
import os
import sys
import time
import xml.etree.ElementTree as tree
import zlib
from xml.sax.saxutils import escape

# The game's window inside its frame, and the frame: Qt's 4 px borders and
# 18 px title. The page's canvas is exactly the frame.
WIDTH, HEIGHT = 640, 480
FRAME = (648, 510)
shots = os.environ.get("E2E_SHOTS")

# What the page says in each browser's language, as the game's players read it.
SAYS = {
    "zh-TW": {"lang": "zh-Hant", "over": "遊戲結束。", "again": "新遊戲", "licences": "授權條款",
              "loading": "載入中…", "unsupported": "這個瀏覽器無法執行遊戲：遊戲需要 WebAssembly 與 WebGL。",
              "crashed": "遊戲意外停止了。請重新載入頁面。", "script": "data.xml", "ocr": "chi_tra"},
    "zh-CN": {"lang": "zh-Hans", "over": "游戏结束。", "again": "新游戏", "licences": "许可证",
              "loading": "加载中…", "unsupported": "这个浏览器无法运行游戏：游戏需要 WebAssembly 和 WebGL。",
              "crashed": "游戏意外停止了。请重新加载页面。", "script": "data-zh_CN.xml", "ocr": "chi_sim"},
    "en-US": {"lang": "en", "over": "Game over.", "again": "New game", "licences": "Licences",
              "loading": "Loading…", "unsupported": "This browser cannot run the game: it needs WebAssembly and WebGL.",
              "crashed": "The game stopped unexpectedly. Please reload the page.", "script": "data-en.xml", "ocr": "eng"},
}
# What the "I win!" box says, in Traditional Chinese.
BOX_TEXT = "哈哈，果然說重覆的話你就會把我關掉~~"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def console_on_failure(name, said):
    """A browser's whole console, every message with its stack, printed as it
    quits while a failure is on its way out (a trap's function is in the
    stack, and its first sign may be another check's failure)."""
    if sys.exc_info()[1] is not None and said:
        print("%s's console, whole:" % name, file=sys.stderr)
        for message in said:
            print("  " + message.replace("\n", "\n    "), file=sys.stderr)


def engine_and_args(default):
    """A player's "--engine NAME" if it leads its arguments, else the default,
    and the arguments after it."""
    args = sys.argv[1:]
    if args and args[0] == "--engine":
        return args[1], args[2:]
    return default, args


def wait_for(what, test, timeout=20):
    """test()'s first true value, asked every tenth of a second."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    fail("%s: not after %d s" % (what, timeout))


def script(path):
    return [(int(s.findtext("dottype") or 0), s.findtext("text") or "") for s in tree.parse(path).getroot()]


def fragment(entries):
    """A link's "#s=..." for a script: its XML, raw deflate, base64url, as
    the script page makes one."""
    xml = "<quibbet>%s</quibbet>" % "".join(
        "<state><dottype>%d</dottype><text>%s</text></state>" % (kind, escape(text)) for kind, text in entries)
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(xml.encode("utf-8")) + packer.flush()
    return "#s=" + base64.urlsafe_b64encode(packed).decode("ascii").rstrip("=")


def short(entries):
    """A script of one line of each kind from the built-in one, and the line
    after the wrap that is never shown: the wrap in three presses."""
    chosen = [next(entry for entry in entries if entry[0] == kind) for kind in (0, 1, 2)]
    return chosen + [(0, entries[1][1])]


def dodges(count):
    """The game's generator: Qt's QRandomGenerator(1), a mt19937 seeded
    through std::seed_seq. Each dodge draws the row, then the column."""
    n, mask = 624, 0xFFFFFFFF
    state = [0x8B8B8B8B] * n
    t, s, v = 11, 1, [1]
    p, q, m = (n - t) // 2, (n - t) // 2 + t, n
    mix = lambda x: x ^ (x >> 27)
    for k in range(m):
        r1 = (1664525 * mix(state[k % n] ^ state[(k + p) % n] ^ state[(k - 1) % n])) & mask
        r2 = (r1 + (s if k == 0 else (k % n + v[k - 1] if k <= s else k % n))) & mask
        state[(k + p) % n] = (state[(k + p) % n] + r1) & mask
        state[(k + q) % n] = (state[(k + q) % n] + r2) & mask
        state[k % n] = r2
    for k in range(m, m + n):
        r3 = (1566083941 * mix((state[k % n] + state[(k + p) % n] + state[(k - 1) % n]) & mask)) & mask
        r4 = (r3 - k % n) & mask
        state[(k + p) % n] ^= r3
        state[(k + q) % n] ^= r4
        state[k % n] = r4
    import random
    generator = random.Random()
    generator.setstate((3, tuple(state) + (n,), None))
    places = []
    for _ in range(count):
        row, column = generator.getrandbits(32), generator.getrandbits(32)
        # The dot's top-left in the scene, whose origin is the window's centre.
        places.append((WIDTH // 2 + column % 300 - 150 + 25, HEIGHT // 2 + row % 300 - 150 + 25))
    return places
