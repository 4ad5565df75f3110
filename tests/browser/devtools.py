"""The lab's web folder in Debian's headless Chromium, driven over the DevTools protocol.

    with devtools.Browser(web_dir) as browser:
        browser.open(width=1500, height=800)          # the page, at a viewport
        browser.wait_line('leverlab: first frame')     # the program's console lines
        browser.click(760, 770)                        # mouse, in CSS pixels of the page
        browser.tap(760, 770)                          # touch
        browser.drag((100, 80), (300, 200))            # press, moves, release; touch_drag
        browser.key('Enter')                           # keys, as a keyboard sends them
        png = browser.screenshot()                     # PNG bytes

The folder is served on 127.0.0.1 at a free port by a server of the Browser's own
(tools/webServer.py: .wasm as application/wasm, the .br and .gz copies sent as they are, gzip
where there are none, 304 to a conditional request); Chromium gets a fresh profile (or the given
one, kept for a later visit) and a free debugging port. Needs chromium and python3-websocket
(Debian's /usr/bin/python3).
"""
import base64
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
import webServer  # noqa: E402

CHROMIUM = os.environ.get('LEVERLAB_CHROMIUM', 'chromium')

# Keys as a US keyboard sends them: key, code, Windows virtual key code.
KEYS = {
    'Enter': ('Enter', 'Enter', 13, '\r'),
    'Escape': ('Escape', 'Escape', 27, ''),
    'Tab': ('Tab', 'Tab', 9, ''),
    'Backspace': ('Backspace', 'Backspace', 8, ''),
    'Delete': ('Delete', 'Delete', 46, ''),
    'Space': (' ', 'Space', 32, ' '),
    'ArrowLeft': ('ArrowLeft', 'ArrowLeft', 37, ''),
    'ArrowUp': ('ArrowUp', 'ArrowUp', 38, ''),
    'ArrowRight': ('ArrowRight', 'ArrowRight', 39, ''),
    'ArrowDown': ('ArrowDown', 'ArrowDown', 40, ''),
    'Home': ('Home', 'Home', 36, ''),
    'End': ('End', 'End', 35, ''),
}
MODIFIERS = {'Alt': 1, 'Control': 2, 'Meta': 4, 'Shift': 8}


def read_messages(ws, take, until=None, timeout=10.0):
    """Hands each message of the websocket to take() until until() is true (its value is
    returned) or the time is up (None)."""
    end = time.time() + timeout
    while True:
        if until:
            value = until()
            if value:
                return value
        if time.time() > end:
            return None
        try:
            message = json.loads(ws.recv())
        except websocket.WebSocketTimeoutException:
            continue
        take(message)


def _free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Server(webServer.WebServer):
    """Serves a folder on 127.0.0.1 at a free port, in a thread of this process, as
    tools/webServer.py does for ./dev.sh web. Its folder may be changed while it runs (another
    build published); close() stops it (the network gone)."""

    def __init__(self, folder):
        super().__init__(folder)
        self.start()

    def url(self, path=''):
        return f'http://127.0.0.1:{self.port}/{path}'


class Browser:
    def __init__(self, web_dir=None, width=1500, height=800, profile=None, server=None,
                 languages='ru'):
        """A browser on web_dir served by a server of its own (or on the given server, which
        it leaves running), with a fresh profile or the given one, which it keeps."""
        self.server = server or (Server(web_dir) if web_dir else None)
        self.own_server = server is None
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix='leverlab-chromium-')
        args = [CHROMIUM, '--headless=new', '--remote-debugging-port=0', '--remote-allow-origins=*',
                f'--user-data-dir={self.profile}', f'--window-size={width},{height}',
                '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
                '--disable-component-update', '--disable-default-apps', '--disable-sync',
                '--disable-extensions', '--disable-translate', '--metrics-recording-only',
                '--mute-audio', '--hide-scrollbars', '--password-store=basic',
                '--disable-features=MediaRouter,OptimizationHints', 'about:blank']
        # The browser's preferred languages (navigator.languages): a pupil's in
        # Russia unless told, so that the page and the lab speak Russian.
        os.makedirs(os.path.join(self.profile, 'Default'), exist_ok=True)
        with open(os.path.join(self.profile, 'Default', 'Preferences'), 'w') as preferences:
            json.dump({'intl': {'accept_languages': languages}}, preferences)
        # Chromium's sandbox refuses to run as root; a user's run keeps it.
        if os.geteuid() == 0:
            args.insert(1, '--no-sandbox')
        port_file = os.path.join(self.profile, 'DevToolsActivePort')
        if os.path.exists(port_file):
            os.remove(port_file)  # the last run's, in a kept profile
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.log = []        # console lines, in order
        self.errors = []     # uncaught JavaScript exceptions
        self.events = []     # other protocol events, for the caller (Network.*)
        self._replies = {}
        self._id = 0
        port = self._wait(lambda: os.path.exists(port_file) and open(port_file).read().split('\n')[0],
                          30, 'chromium to start')
        self.debugging = f'http://127.0.0.1:{port}'
        pages = self._wait(lambda: [t for t in json.load(urllib.request.urlopen(
            f'{self.debugging}/json/list')) if t['type'] == 'page'], 30, 'a page')
        self.ws = websocket.create_connection(pages[0]['webSocketDebuggerUrl'], timeout=0.2,
                                              suppress_origin=True)
        self.call('Runtime.enable')
        self.call('Page.enable')
        self.width, self.height, self.dpr = width, height, 1

    @staticmethod
    def _wait(fn, timeout, what):
        end = time.time() + timeout
        while time.time() < end:
            try:
                value = fn()
                if value:
                    return value
            except Exception:
                pass
            time.sleep(0.05)
        raise TimeoutError('timed out waiting for ' + what)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            self.ws.close()
            # Closed as by its user, so that a kept profile holds all it stored.
            browser = websocket.create_connection(json.load(urllib.request.urlopen(
                f'{self.debugging}/json/version'))['webSocketDebuggerUrl'], timeout=5,
                suppress_origin=True)
            browser.send(json.dumps({'id': 1, 'method': 'Browser.close'}))
            self.process.wait(10)
        except Exception:
            self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        if self.server and self.own_server:
            self.server.close()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    # The protocol.
    def pump(self, until=None, timeout=10.0):
        """Reads events until until() is true (its value is returned) or the time is up (None)."""
        return read_messages(self.ws, self._take, until, timeout)

    def _take(self, message):
        method = message.get('method')
        if method == 'Runtime.consoleAPICalled':
            self.log.append(' '.join(str(a.get('value', a.get('description', '')))
                                     for a in message['params']['args']))
        elif method == 'Runtime.exceptionThrown':
            details = message['params']['exceptionDetails']
            self.errors.append(details.get('exception', {}).get('description')
                               or details.get('text'))
        elif method:
            self.events.append(message)
        elif 'id' in message:
            self._replies[message['id']] = message

    def call(self, method, **params):
        self._id += 1
        mine = self._id
        self.ws.send(json.dumps({'id': mine, 'method': method, 'params': params}))
        reply = self.pump(lambda: self._replies.pop(mine, None), 60)
        if reply is None:
            raise TimeoutError(method)
        if 'error' in reply:
            raise RuntimeError(f'{method}: {reply["error"]}')
        return reply.get('result', {})

    def evaluate(self, expression):
        result = self.call('Runtime.evaluate', expression=expression, returnByValue=True,
                           awaitPromise=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression}: {result["exceptionDetails"]}')
        return result['result'].get('value')

    # The page.
    def viewport(self, width, height, dpr=1, mobile=False):
        self.width, self.height, self.dpr = width, height, dpr
        self.call('Emulation.setDeviceMetricsOverride', width=width, height=height,
                  deviceScaleFactor=dpr, mobile=mobile)

    def open(self, path='index.html', width=None, height=None, dpr=None, url=None):
        """Navigates to the served path (or url) at a viewport; the console starts empty."""
        self.viewport(width or self.width, height or self.height, dpr or self.dpr)
        self.log.clear()
        self.errors.clear()
        self.call('Page.navigate', url=url or self.server.url(path))

    def line(self, prefix, after=0):
        """The first console line from index after that starts with prefix, or None."""
        return next((l for l in self.log[after:] if l.startswith(prefix)), None)

    def wait_line(self, prefix, timeout=60, after=0):
        found = self.pump(lambda: self.line(prefix, after), timeout)
        if found is None:
            raise TimeoutError(f'no console line "{prefix}..." in {timeout} s; last lines: '
                               f'{self.log[-5:]}, errors: {self.errors}')
        return found

    def settle(self, seconds=0.3):
        """Lets the program handle what was sent and the compositor draw its next frame."""
        self.pump(timeout=seconds)
        self.evaluate('new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))')

    def screenshot(self, clip=None):
        """The viewport (or clip: x, y, width, height in CSS pixels) as PNG bytes, at the DPR."""
        params = {'format': 'png'}
        if clip:
            x, y, w, h = clip
            params['clip'] = {'x': x, 'y': y, 'width': w, 'height': h, 'scale': 1}
        return base64.b64decode(self.call('Page.captureScreenshot', **params)['data'])

    # Input, in CSS pixels of the page.
    def mouse(self, kind, x, y, button='left', buttons=0, clicks=1, modifiers=0):
        self.call('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button,
                  buttons=buttons, clickCount=clicks, modifiers=modifiers)

    def click(self, x, y, modifiers=0):
        self.mouse('mouseMoved', x, y, button='none')
        self.mouse('mousePressed', x, y, buttons=1, modifiers=modifiers)
        self.mouse('mouseReleased', x, y, modifiers=modifiers)
        self.pump(timeout=0.05)

    @staticmethod
    def _steps(start, end, steps):
        (x0, y0), (x1, y1) = start, end
        return [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps)
                for i in range(1, steps + 1)]

    def drag(self, start, end, steps=8, midway=None):
        """Pressed at start, moved to end in steps, released there; midway() is called
        before the release, the button still held."""
        self.mouse('mouseMoved', *start, button='none')
        self.mouse('mousePressed', *start, buttons=1)
        for point in self._steps(start, end, steps):
            self.mouse('mouseMoved', *point, buttons=1)
            self.pump(timeout=0.02)
        if midway:
            midway()
        self.mouse('mouseReleased', *end)
        self.pump(timeout=0.05)

    def touch_drag(self, start, end, steps=8, midway=None):
        """As drag, with one finger."""
        self.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=1)
        self.touch('touchStart', [start])
        for point in self._steps(start, end, steps):
            self.pump(timeout=0.02)
            self.touch('touchMove', [point])
        self.pump(timeout=0.02)
        if midway:
            midway()
        self.touch('touchEnd', [])
        self.pump(timeout=0.05)

    def touch(self, kind, points):
        self.call('Input.dispatchTouchEvent', type=kind,
                  touchPoints=[{'x': x, 'y': y} for x, y in points])

    def tap(self, x, y):
        self.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=1)
        self.touch('touchStart', [(x, y)])
        self.pump(timeout=0.05)
        self.touch('touchEnd', [])
        self.pump(timeout=0.05)

    def key(self, name, modifiers=()):
        """A named key (KEYS) or one character, pressed and released."""
        if name in KEYS:
            key, code, vk, text = KEYS[name]
        else:
            key, text = name, name
            upper = name.upper()
            if name.isdigit():
                code, vk = 'Digit' + name, ord(name)
            elif 'A' <= upper <= 'Z':
                code, vk = 'Key' + upper, ord(upper)
            elif name in ',.':
                code, vk = ('Comma', 188) if name == ',' else ('Period', 190)
            elif name == '-':
                code, vk = 'Minus', 189
            else:
                code, vk = '', 0
        flags = sum(MODIFIERS[m] for m in modifiers)
        down = dict(type='keyDown', key=key, code=code, windowsVirtualKeyCode=vk,
                    nativeVirtualKeyCode=vk, modifiers=flags)
        if text and not flags & 7:
            down.update(text=text, unmodifiedText=text)
        self.call('Input.dispatchKeyEvent', **down)
        self.call('Input.dispatchKeyEvent', type='keyUp', key=key, code=code,
                  windowsVirtualKeyCode=vk, nativeVirtualKeyCode=vk, modifiers=flags)
        self.pump(timeout=0.02)

    def type(self, text):
        for ch in text:
            self.key(ch)
