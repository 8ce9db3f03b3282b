# SPDX-FileCopyrightText: 2026 The Ostra Quibbet developers
# SPDX-License-Identifier: MIT
"""The page served on localhost, as any static host would, and an X display
for the browsers that need one."""
import functools
import http.server
import os
import shutil
import subprocess
import tempfile
import threading
import time


class Files(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".webmanifest": "application/manifest+json"})

    def log_message(self, *args):
        pass


class Quiet(http.server.ThreadingHTTPServer):
    def handle_error(self, request, address):
        pass  # a browser that leaves mid-download cuts its connection off


class Server:
    """The page under /some/nested/path/, to show that it needs no root."""

    def __init__(self, page):
        self.top = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.top, "some", "nested"))
        os.symlink(page, os.path.join(self.top, "some", "nested", "path"))
        self.httpd = Quiet(("127.0.0.1", 0), functools.partial(Files, directory=self.top))
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/some/nested/path/" % self.httpd.server_port

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None

    def close(self):
        self.stop()
        shutil.rmtree(self.top)


def serve(page):
    """For the benchmarks: the server, its address and its folder."""
    server = Server(page)
    return server.httpd, server.url, server.top


class Display:
    """A private Xvfb, big enough for a phone at 3 device pixels a CSS pixel;
    its number in .name, for DISPLAY."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "2600x2600x24", "-nolisten", "tcp"],
                                        pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()
        if self.name == ":":
            raise RuntimeError("Xvfb did not start")
        self.manager = None

    def manage(self):
        """Starts openbox on the display and waits until it runs: the focus
        is the manager's to give, so a browser window that needs it starts
        after. On a loaded machine openbox now and then fails to take a
        display Xvfb has just named (tests/e2e/xsession.sh met it too): it is
        started again, three times in all, each failure said."""
        env = dict(os.environ, DISPLAY=self.name)
        for attempt in range(1, 4):
            log = tempfile.TemporaryFile("w+")
            self.manager = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=log)
            for _ in range(100):
                if subprocess.run(["wmctrl", "-m"], env=env, capture_output=True).returncode == 0:
                    return
                if self.manager.poll() is not None:
                    break
                time.sleep(0.1)
            self.manager.kill()
            self.manager.wait()
            log.seek(0)
            said = log.read().strip()
            print("openbox did not start on %s (try %d of 3; it said %r)" % (self.name, attempt, said), flush=True)
        self.manager = None
        raise RuntimeError("openbox did not start on " + self.name)

    def close(self):
        if self.manager:
            self.manager.terminate()
            self.manager.wait()
        self.process.terminate()
        self.process.wait()
