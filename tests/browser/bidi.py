"""Firefox driven over WebDriver BiDi (its own remote protocol), in a window on the X display of
DISPLAY, for the page's tests in a second browser engine:

    with bidi.Firefox(web_dir, 1500, 800) as firefox:
        firefox.open()                                 # index.html, console lines from here
        firefox.wait_line('leverlab: first frame')
        firefox.click(760, 770); firefox.key('2'); firefox.insert_text('0,3')
        png = firefox.screenshot()

The page is served by devtools.py's server; the console lines and the page's errors are kept as
devtools.Browser keeps them.
"""
import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import time

import websocket

import devtools

FIREFOX = shutil.which('firefox-esr') or shutil.which('firefox') or '/usr/bin/firefox-esr'

# A quiet profile: no first-run pages, updates, telemetry or network of its own.
PREFERENCES = {
    'browser.shell.checkDefaultBrowser': False,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.aboutwelcome.enabled': False,
    'datareporting.policy.dataSubmissionEnabled': False,
    'toolkit.telemetry.reportingpolicy.firstRun': False,
    'app.update.disabledForTesting': True,
    'browser.tabs.warnOnClose': False,
    'network.captive-portal-service.enabled': False,
    'network.connectivity-service.enabled': False,
    'browser.safebrowsing.malware.enabled': False,
    'browser.safebrowsing.phishing.enabled': False,
    'extensions.update.enabled': False,
    'remote.prefs.recommended': True,
    'webgl.force-enabled': True,
    # The browser's preferred languages (navigator.languages): a pupil's in
    # Russia, as the Chromium harness's, so that the page and the lab speak
    # Russian.
    'intl.accept_languages': 'ru',
}


class Firefox:
    def __init__(self, web_dir, width=1500, height=800):
        self.server = devtools.Server(web_dir)
        self.profile = tempfile.mkdtemp(prefix='leverlab-firefox-')
        with open(os.path.join(self.profile, 'user.js'), 'w') as f:
            for name, value in PREFERENCES.items():
                f.write(f'user_pref({json.dumps(name)}, {json.dumps(value)});\n')
        port = devtools._free_port()
        self.process = subprocess.Popen(
            [FIREFOX, '--remote-debugging-port', str(port), '--profile', self.profile,
             '--no-remote', '--new-instance', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE='1'))
        # The protocol's address, on the first line of its kind.
        end = time.time() + 60
        for line in self.process.stderr:
            if re.search(r'WebDriver BiDi listening on ws://', line):
                break
            if time.time() > end:
                raise TimeoutError('firefox to listen')
        self.ws = websocket.create_connection(f'ws://127.0.0.1:{port}/session', timeout=0.2,
                                              suppress_origin=True)
        self.log, self.errors, self._replies, self._id = [], [], {}, 0
        self.call('session.new', capabilities={'alwaysMatch': {}})
        self.context = self.call('browsingContext.getTree')['contexts'][0]['context']
        self.call('session.subscribe', events=['log.entryAdded'])
        self.call('browsingContext.setViewport', context=self.context,
                  viewport={'width': width, 'height': height})

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            self.call('browser.close')
        except Exception:
            pass
        try:
            self.ws.close()
        except Exception:
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.server.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def pump(self, until=None, timeout=10.0):
        return devtools.read_messages(self.ws, self._take, until, timeout)

    def _take(self, message):
        if message.get('method') == 'log.entryAdded':
            entry = message['params']
            if entry.get('type') == 'javascript':
                self.errors.append(entry.get('text'))
            else:
                self.log.append(entry.get('text', ''))
        elif 'id' in message:
            self._replies[message['id']] = message

    def call(self, method, **params):
        self._id += 1
        mine = self._id
        self.ws.send(json.dumps({'id': mine, 'method': method, 'params': params}))
        reply = self.pump(lambda: self._replies.pop(mine, None), 60)
        if reply is None:
            raise TimeoutError(method)
        if reply.get('type') == 'error':
            raise RuntimeError(f'{method}: {reply.get("error")}: {reply.get("message")}')
        return reply.get('result', {})

    def evaluate(self, expression):
        result = self.call('script.evaluate', expression=expression, awaitPromise=True,
                           target={'context': self.context}, resultOwnership='none')
        if result.get('type') == 'exception':
            raise RuntimeError(f'{expression}: {result["exceptionDetails"]["text"]}')
        return _value(result['result'])

    def open(self, path='index.html'):
        self.log.clear()
        self.errors.clear()
        self.call('browsingContext.navigate', context=self.context, url=self.server.url(path),
                  wait='complete')

    def line(self, prefix):
        return next((l for l in self.log if l.startswith(prefix)), None)

    def wait_line(self, prefix, timeout=120):
        found = self.pump(lambda: self.line(prefix), timeout)
        if found is None:
            raise TimeoutError(f'no console line "{prefix}..." in {timeout} s; last lines: '
                               f'{self.log[-5:]}, errors: {self.errors}')
        return found

    def settle(self, seconds=0.3):
        self.pump(timeout=seconds)
        self.evaluate('new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))')

    def screenshot(self):
        return base64.b64decode(
            self.call('browsingContext.captureScreenshot', context=self.context)['data'])

    def _perform(self, *sources):
        self.call('input.performActions', context=self.context, actions=list(sources))
        self.pump(timeout=0.05)

    def click(self, x, y):
        self._perform({'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
                       'actions': [{'type': 'pointerMove', 'x': round(x), 'y': round(y)},
                                   {'type': 'pointerDown', 'button': 0},
                                   {'type': 'pointerUp', 'button': 0}]})

    def mouse(self, kind, x, y, button='none'):
        """The mouse moved to x, y with no button held: devtools.Browser.mouse's 'mouseMoved',
        the one kind that the cases shared with Chromium send."""
        if kind != 'mouseMoved' or button != 'none':
            raise ValueError(f'only a move of the mouse, not {kind} with {button}')
        self._perform({'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'},
                       'actions': [{'type': 'pointerMove', 'x': round(x), 'y': round(y)}]})

    def key(self, value):
        """One key by its character, or a named one (Enter, Backspace, Tab, Space)."""
        value = {'Enter': '\ue007', 'Backspace': '\ue003', 'Tab': '\ue004',
                 'Delete': '\ue017', 'Escape': '\ue00c', 'Space': ' '}.get(value, value)
        self._perform({'type': 'key', 'id': 'keyboard',
                       'actions': [{'type': 'keyDown', 'value': value},
                                   {'type': 'keyUp', 'value': value}]})

    def type(self, text):
        for ch in text:
            self.key(ch)


def _value(remote):
    kind = remote.get('type')
    if kind == 'array':
        return [_value(v) for v in remote.get('value', [])]
    if kind == 'object':
        return {k if isinstance(k, str) else _value(k): _value(v) for k, v in remote['value']}
    if kind in ('null', 'undefined'):
        return None
    return remote.get('value')
