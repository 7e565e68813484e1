# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A web server for the page's tests, made like the ones schools have: it sends a folder's files
as they lie, with Last-Modified and an ETag and no Cache-Control (nginx's and Apache's stock
headers), or their .br and .gz with Content-Encoding as a server set up for them does; it
answers a browser's conditional requests and range requests, and, when a test asks,
cuts or stalls the download of one file halfway. The folder it serves may change between visits,
as a school's does when a teacher copies a new release onto it."""
import email.utils
import http.server
import os
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        server = self.server
        path = self.path.split("?")[0].split("#")[0]
        if path.endswith("/"):
            path += "index.html"
        file = os.path.join(server.folder, path.lstrip("/"))
        wanted = self.headers.get("Range", "")
        server.asked.append((self.command, path, wanted))
        if not os.path.isfile(file):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        encoding = None
        if server.compress and not wanted:
            # As nginx's gzip_static and brotli_static do: the file's .br or .gz in its place.
            accepted = self.headers.get("Accept-Encoding", "")
            for kind, suffix in (("br", ".br"), ("gzip", ".gz")):
                if kind in accepted and os.path.isfile(file + suffix):
                    encoding, file = kind, file + suffix
                    break
        stat = os.stat(file)
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}"'
        modified = email.utils.formatdate(stat.st_mtime, usegmt=True)
        if (self.headers.get("If-None-Match") == tag
                or self.headers.get("If-Modified-Since") == modified):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return
        with open(file, "rb") as f:
            data = f.read()
        start = 0
        if wanted.startswith("bytes=") and wanted.endswith("-"):
            start = int(wanted[6:-1])
            self.send_response(206)
            self.send_header("Content-Range", f"bytes {start}-{len(data) - 1}/{len(data)}")
        else:
            self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(data) - start))
        self.send_header("Last-Modified", modified)
        self.send_header("ETag", tag)
        if encoding:
            self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
        else:
            self.send_header("Accept-Ranges", "bytes")
        self.end_headers()
        if not body:
            return
        fault = server.fault
        if server.link:
            # The round trip before the first byte, then the link's pace.
            time.sleep(server.link[1])
        if fault and path.endswith(fault[1]) and not start:
            server.fault = None
            self.body(data[:len(data) // 2])
            self.wfile.flush()
            if fault[0] == "stall":
                server.released.wait()
            self.close_connection = True
            return
        if not server.link:
            self.body(data[start:])
            return
        for at in range(start, len(data), 16384):
            server.take(min(16384, len(data) - at))
            self.body(data[at:at + 16384])

    def body(self, data):
        self.wfile.write(data)
        self.server.sent += len(data)

    @staticmethod
    def guess_type(path):
        for suffix, kind in ((".html", "text/html; charset=utf-8"),
                             (".js", "text/javascript"), (".wasm", "application/wasm"),
                             (".webmanifest", "application/manifest+json"),
                             (".svg", "image/svg+xml"), (".png", "image/png"),
                             (".gz", "application/gzip"), (".br", "application/octet-stream")):
            if path.endswith(suffix):
                return kind
        return "application/octet-stream"

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, folder, compress=False, link=None):
        super().__init__(("127.0.0.1", 0), Handler)
        self.folder = folder
        # (bytes a second, seconds of round trip): a slow school link that every download
        # shares, for a browser that cannot slow its own network.
        self.link = link
        self.sent_until = time.monotonic()
        # The bytes of the files sent.
        self.sent = 0
        self.pace = threading.Lock()
        # Whether it sends the .br or .gz beside a file, with Content-Encoding, where the
        # browser accepts it.
        self.compress = compress
        # What was asked: (method, path, Range header).
        self.asked = []
        # ("cut" or "stall", the end of a path): the next download of that file stops halfway.
        self.fault = None
        self.released = threading.Event()
        threading.Thread(target=self.serve_forever, daemon=True).start()
        self.origin = f"http://127.0.0.1:{self.server_address[1]}"

    def take(self, size):
        """Waits until the link has room for so many bytes more."""
        with self.pace:
            self.sent_until = max(self.sent_until, time.monotonic()) + size / self.link[0]
            until = self.sent_until
        time.sleep(max(0, until - time.monotonic()))

    def handle_error(self, request, client_address):
        # A browser that stops a download it no longer needs is no fault of the page.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)

    def close(self):
        self.released.set()
        self.shutdown()
        self.server_close()
