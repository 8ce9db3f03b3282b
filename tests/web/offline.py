# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The page's offline copy, as a player meets it: opened once, it plays with
the server gone; a new release served in its place fetches its own cache and
deletes the old one."""
import os
import re
import shutil
import subprocess
import tempfile
import time

from checks import check_dot
from game import fail
from page import Page, no_console_error, wait_change
from serve import Server

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
KEPT = "await navigator.serviceWorker.ready; return await caches.keys();"


def release(folder):
    with open(os.path.join(folder, "sw.js")) as f:
        text = f.read()
    return re.search(r'^const release = "([^"]+)";$', text, re.M).group(1), re.findall(r'^    "([^"]+)",$', text, re.M)


def offline(engine, page_dir, entries, full):
    """Opened once, the page reloads and plays with its server gone; with
    full, a new release replaces the old one's cache first."""
    copy = tempfile.mkdtemp()
    folder = os.path.join(copy, "page")
    shutil.copytree(page_dir, folder)
    server = Server(folder)
    browser = engine.open("desktop")
    try:
        browser.load(server.url)
        page = Page(browser)
        page.find_window()
        old, files = release(folder)
        first = browser.js(KEPT)
        if len(first) != 1 or not first[0].endswith(" " + old):
            fail("after the first visit the caches are %s, not this release's %s" % (first, old))
        if full:
            release_test(browser, page, folder, files, first, old)
        server.stop()
        browser.reload()
        image = page.find_window()
        x, y, w, h = page.red(image)
        page.pointer(x + w / 2, y + h / 2)
        image = wait_change(page, image)
        if image is None:
            fail("with the server gone, a click on the dot did not move the game on")
        check_dot(page, image, 1, entries[1][0], [])
        print("ok: with the server gone the page reloads and plays")
        no_console_error(browser, "the offline page")
    finally:
        browser.quit()
        server.close()
        shutil.rmtree(copy)


def release_test(browser, page, folder, files, first, old):
    """A new release in place of the old: other bytes, so another worker,
    whose cache replaces the old one; the page then comes from it."""
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
        html = f.read()
    # Marked inside the head, where the parsed page keeps it: a comment after
    # </html> is not in the DOM that WebDriver reads back.
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(html.replace("</head>", '<meta name="quibbet-release" content="next">\n</head>', 1))
    subprocess.run(["cmake", "-DPAGE=" + folder, "-DVERSION=99.0.0", "-DFILES=" + ",".join(files[1:]),
                    "-DTEMPLATE=" + os.path.join(root, "web", "sw.js.in"), "-P", os.path.join(root, "packaging", "web", "worker.cmake")],
                   check=True)
    new = release(folder)[0]
    for _ in range(100):
        names = browser.js("await (await navigator.serviceWorker.getRegistration()).update(); return await caches.keys();")
        if names == [n for n in names if n.endswith(" " + new)] and names:
            break
        time.sleep(0.2)
    else:
        fail("the new release's cache did not replace %s: %s" % (first, names))
    browser.reload()
    page.find_window()
    if not browser.js('return !!document.querySelector(\'meta[name="quibbet-release"]\')'):
        fail("after the new release the page is still the old one")
    print("ok: a new release is served from its own cache, %s, and %s's is gone" % (new, old))
