#!/usr/bin/python3
"""tools/webServer.py (./dev.sh web) as a real server: a small folder served by the script itself,
asked as a browser asks; a second start on the same port ends with one line."""
import gzip
import http.client
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'webServer.py')
PROGRAM = bytes(range(256)) * 64
PAGE = '<!DOCTYPE html><title>Лаборатория</title>'.encode() * 20


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


def get(port, path, headers=None):
    connection = http.client.HTTPConnection('127.0.0.1', port, timeout=10)
    connection.request('GET', path, headers=headers or {})
    response = connection.getresponse()
    body = response.read()
    connection.close()
    return response.status, response.headers, body


def main():
    folder = tempfile.mkdtemp(prefix='leverlab-served-')
    os.makedirs(os.path.join(folder, 'lever'))
    files = {'lever/index.html': PAGE, 'lever/leverlab.wasm': PROGRAM,
             'lever/leverlab.wasm.br': b'brotli copy', 'lever/leverlab.wasm.gz': gzip.compress(PROGRAM)}
    for name, data in files.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)
    port = free_port()
    server = subprocess.Popen([sys.executable, SERVER, folder, '--port', str(port)],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    failures = []
    try:
        # Up once it accepts a connection.
        end = time.time() + 30
        while True:
            try:
                socket.create_connection(('127.0.0.1', port), 1).close()
                break
            except OSError:
                if time.time() > end or server.poll() is not None:
                    raise SystemExit('FAIL the server did not start')
                time.sleep(0.05)

        all_codings = {'Accept-Encoding': 'gzip, deflate, br'}
        # path, request headers: status, encoding, type, body
        cases = [
            ('/lever/leverlab.wasm', all_codings, 200, 'br', 'application/wasm', b'brotli copy'),
            ('/lever/leverlab.wasm', {'Accept-Encoding': 'gzip'}, 200, 'gzip', 'application/wasm',
             files['lever/leverlab.wasm.gz']),
            ('/lever/leverlab.wasm', {}, 200, None, 'application/wasm', PROGRAM),
            ('/lever/index.html', {'Accept-Encoding': 'gzip'}, 200, 'gzip', 'text/html', PAGE),
            ('/lever/', {}, 200, None, 'text/html', PAGE),
            ('/lever/index.html?from=link', {}, 200, None, 'text/html', PAGE),
            ('/favicon.ico', all_codings, 404, None, 'text/plain', None),
            ('/../../etc/passwd', {}, 404, None, 'text/plain', None),
        ]
        for path, headers, status, coding, kind, body in cases:
            got_status, got, data = get(port, path, headers)
            if coding == 'gzip' and kind == 'text/html':
                data = gzip.decompress(data)
            ok = (got_status == status and got.get('Content-Encoding') == coding
                  and got.get('Content-Type', '').startswith(kind) and (body is None or data == body))
            print('ok' if ok else 'FAIL', path, headers, '->', got_status, got.get('Content-Encoding'),
                  got.get('Content-Type'), len(data), 'bytes')
            if not ok:
                failures.append(path)

        # A conditional request: 304 and no body, for each encoding its own tag.
        _, first, _ = get(port, '/lever/leverlab.wasm', all_codings)
        status, _, data = get(port, '/lever/leverlab.wasm', dict(all_codings,
                                                                  **{'If-None-Match': first['ETag']}))
        _, plain, _ = get(port, '/lever/leverlab.wasm')
        ok = status == 304 and data == b'' and plain['ETag'] != first['ETag'] and first['Vary']
        print('ok' if ok else 'FAIL', 'a conditional request answered 304, each encoding its own tag')
        if not ok:
            failures.append('304')

        second = subprocess.run([sys.executable, SERVER, folder, '--port', str(port)],
                                capture_output=True, text=True, timeout=30)
        lines = second.stderr.strip().splitlines()
        ok = second.returncode == 1 and len(lines) == 1 and str(port) in lines[0] \
            and 'Traceback' not in second.stderr
        print('ok' if ok else 'FAIL', f'a second start on port {port}: status {second.returncode},',
              lines)
        if not ok:
            failures.append('port taken')
    finally:
        server.terminate()
        server.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
    print('FAIL' if failures else 'PASS', *failures)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
