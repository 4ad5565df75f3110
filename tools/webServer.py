#!/usr/bin/python3
"""The lab's web folder served as a real static server serves it:

    tools/webServer.py FOLDER [--port 8000] [--address 127.0.0.1]

(./dev.sh web runs it; tests/browser/devtools.py and bench/web.py import it.) A file is sent in
the encoding the browser accepts: its brotli or gzip copy beside it (NAME.br, NAME.gz) where there
is one, otherwise compressed with gzip as it is sent, with Content-Encoding and
Vary: Accept-Encoding, under the type of the file itself (.wasm as application/wasm). Every answer
carries Last-Modified and an ETag and asks the browser to check again (Cache-Control: no-cache),
which a conditional request then gets as 304 Not Modified. A request for a file that is not there
is 404, favicon.ico included; a folder's address is its index.html.
"""
import argparse
import email.utils
import errno
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json; charset=utf-8',
    '.json': 'application/json; charset=utf-8',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
}
COPIES = (('br', '.br'), ('gzip', '.gz'))


class Folder(http.server.BaseHTTPRequestHandler):
    """Answers GET and HEAD from self.server.folder (see WebServer)."""
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        server = self.server
        name = self.path.split('?', 1)[0].split('#', 1)[0].lstrip('/') or 'index.html'
        folder = os.path.realpath(server.folder)
        path = os.path.realpath(os.path.join(folder, name))
        if os.path.isdir(path):
            path = os.path.join(path, 'index.html')  # a folder's address is its page
        if not path.startswith(folder + os.sep) or not os.path.isfile(path):
            return self.send(404, {'Content-Type': 'text/plain'}, b'Not found\n', body)
        fault = server.faults.get(name)
        if fault == 'error':
            return self.send(500, {'Content-Type': 'text/plain'}, b'Server error\n', body)
        accepted = [e.split(';')[0].strip() for e in self.headers.get('Accept-Encoding', '').split(',')]
        encoding, data = None, None
        for coding, suffix in COPIES:
            if coding in accepted and os.path.isfile(path + suffix):
                encoding = coding
                data = server.read(path + suffix)
                break
        if encoding is None:
            data = server.read(path)
            if 'gzip' in accepted:
                encoding, data = 'gzip', server.gzipped(path, data)
        stat = os.stat(path)
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}-{encoding or "identity"}"'
        headers = {'Content-Type': TYPES.get(os.path.splitext(path)[1], 'application/octet-stream'),
                   'Last-Modified': email.utils.formatdate(stat.st_mtime, usegmt=True),
                   'ETag': tag, 'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding'}
        if encoding:
            headers['Content-Encoding'] = encoding
        if tag in self.headers.get('If-None-Match', ''):
            return self.send(304, headers, b'', body, name)
        if fault == 'cut':
            # The network gone midway: half of the body, then the connection closes.
            headers['Content-Length'] = str(len(data))
            self.send_response(200)
            for key, value in headers.items():
                self.send_header(key, value)
            self.end_headers()
            self.wfile.write(data[:len(data) // 2])
            self.close_connection = True
            return server.count(name, len(data) // 2)
        self.send(200, headers, data, body, name)

    def send(self, status, headers, data, body, name=None):
        self.send_response(status)
        for key, value in headers.items():
            self.send_header(key, value)
        if status != 304:
            self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        if body and status != 304:
            self.wfile.write(data)
        self.server.count(name or self.path, len(data) if body and status != 304 else 0)


class WebServer(http.server.ThreadingHTTPServer):
    """A folder on an address and port (port 0: a free one), in threads of this process.

    faults maps a file's name to 'error' (answered 500) or 'cut' (half of it sent, then the
    connection closed); sent lists (name, bytes of the body sent) of every answer."""
    daemon_threads = True

    def __init__(self, folder, address='127.0.0.1', port=0):
        self.folder = folder
        self.faults = {}
        self.sent = []
        self.lock = threading.Lock()
        self._compressed = {}
        super().__init__((address, port), Folder)
        self.port = self.server_address[1]

    def read(self, path):
        with open(path, 'rb') as f:
            return f.read()

    def gzipped(self, path, data):
        key = (path, os.path.getmtime(path), len(data))
        with self.lock:
            if key not in self._compressed:
                self._compressed[key] = gzip.compress(data, 9)
            return self._compressed[key]

    def count(self, name, size):
        with self.lock:
            self.sent.append((name, size))

    def start(self):
        """Serves in a thread of its own; close() stops it."""
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)
        self.thread.start()
        return self

    def close(self):
        self.shutdown()
        self.server_close()


def main():
    parser = argparse.ArgumentParser(description='Serve the lab\'s web folder.')
    parser.add_argument('folder')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('--address', default='127.0.0.1')
    args = parser.parse_args()
    try:
        server = WebServer(args.folder, args.address, args.port)
    except OSError as e:
        if e.errno == errno.EADDRINUSE:
            sys.exit(f'Port {args.port} on {args.address} is in use (another server, or the lab '
                     f'already served?): stop that one or give another port, as in '
                     f'./dev.sh web {args.port + 1}')
        sys.exit(f'Cannot serve on {args.address}:{args.port}: {e.strerror}')
    shown = args.address if args.address not in ('0.0.0.0', '') else '<this machine\'s address>'
    print(f'The lab for the browser: http://{shown}:{args.port}/ (Ctrl+C stops the server)')
    if args.address not in ('127.0.0.1', 'localhost', '::1'):
        print('Over http:// on another address than this machine\'s own the lab runs from the '
              'network only: browsers keep it for offline use over https:// or on localhost.')
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()


if __name__ == '__main__':
    main()
