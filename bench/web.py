#!/usr/bin/python3
"""The browser build against Qt's WebAssembly example, side by side in one run:

    LEVERLAB_CONTROLS=controls.json [LEVERLAB_MBITS=20] bench/web.py WEB_DIR EXAMPLE_DIR [RUNS]

WEB_DIR is build/wasm/web, EXAMPLE_DIR the example program built with the same Qt
(hello.html, hello.js, hello.wasm, qtloader.js); controls.json is what tests/browser's
desktopReplay writes (the controls' places). Each folder is served by tools/webServer.py as a real
server serves it (the lab's .br copies, the example gzipped as it is sent; Chromium on 127.0.0.1
accepts brotli), at a 1500 x 800 viewport; LEVERLAB_MBITS limits the page's download to that many
Mbit/s (a pupil's share of a school's line; unlimited without it).
First visits: a fresh browser profile each. A second visit of the lab: the browser closed after
a first visit once its service worker has stored the lab, and started again on the same profile.
Measured: the time from navigation start to the first frame (performance.now in the first
animation frame after the first paint, as each program logs it); the bytes of a first visit
(Network.loadingFinished's encodedDataLength of the page's requests), the bytes the server sent
after the lab's first frame (the worker's install: revalidations and what the page did not
load) and on a second visit (the server's count of the bodies it sent); and for the lab one hang
of a weight (a click on a stock weight, one on a hole) up to the next animation frame, measured
in the page (from the mouse release to the end of the animation frame after Qt's repaint).
"""
import json
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'browser'))
import devtools  # noqa: E402


def visit(server, page, prefix, profile=None):
    """One visit on the server's folder: the first frame [ms], the page's bytes, the hang [ms]
    (the lab's first visit), the bytes the server sent after the first frame."""
    with devtools.Browser(server=server, profile=profile) as browser:
        browser.call('Network.enable')
        mbits = os.environ.get('LEVERLAB_MBITS')
        if mbits:
            browser.call('Network.emulateNetworkConditions', offline=False, latency=0,
                         downloadThroughput=float(mbits) * 1e6 / 8, uploadThroughput=-1)
        server.sent.clear()
        browser.open(page)
        line = browser.wait_line(prefix + ': first frame at ', 120)
        sent = len(server.sent)
        browser.settle(1)
        transferred = sum(e['params']['encodedDataLength'] for e in browser.events
                          if e['method'] == 'Network.loadingFinished')
        first = float(line.split()[4])
        hang = None
        if prefix == 'leverlab' and profile is None:
            hang = statistics.median(hang_time(browser))
        if prefix == 'leverlab':
            # The worker active, its cache filled.
            browser.evaluate('navigator.serviceWorker.ready.then(r => r.active.state === "activated"'
                             ' || new Promise(done => r.active.addEventListener("statechange", done)))')
            browser.settle(1)
        after = sum(size for _, size in server.sent[sent:])
        return first, transferred, hang, after, sum(size for _, size in server.sent)


def second_visit(server):
    """A first visit of the lab on a new profile, then a second one on it."""
    profile = tempfile.mkdtemp(prefix='leverlab-profile-')
    try:
        first = visit(server, 'index.html', 'leverlab', profile)
        return first, visit(server, 'index.html', 'leverlab', profile)
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def hang_time(browser):
    """From the mouse release on the hole to the end of the animation frame that shows the
    weight hanging (the frame after Qt's repaint), measured in the page [ms]."""
    controls = json.load(open(os.environ['LEVERLAB_CONTROLS']))
    browser.click(*controls['experimentPageButton'])
    browser.settle(0.5)
    browser.evaluate("""window.leverlabHangs = [];
        window.addEventListener('pointerup', () => {
            const start = performance.now();
            requestAnimationFrame(() => requestAnimationFrame(
                () => window.leverlabHangs.push(performance.now() - start)));
        }, true); 0""")
    for _ in range(5):
        browser.click(*controls['stockWeight2'])
        browser.settle(0.2)
        browser.evaluate('window.leverlabHangs.length = 0')
        browser.click(*controls['holeTargetL3'])
        browser.settle(0.2)
        hang = browser.evaluate('window.leverlabHangs[0]')
        browser.click(*controls['hangingWeightL3'])
        browser.settle(0.2)
        yield hang


def main():
    web, example = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    lab, hello, again = [], [], []
    servers = devtools.Server(web), devtools.Server(example)
    for _ in range(runs):
        lab.append(visit(servers[0], 'index.html', 'leverlab'))
        hello.append(visit(servers[1], 'hello.html', 'hello'))
        again.append(second_visit(servers[0]))
    for server in servers:
        server.close()
    med = lambda rows, i: statistics.median(r[i] for r in rows)
    firsts = [first for first, _ in again]
    seconds = [second for _, second in again]
    print(f'first frame after navigation: lab {med(lab, 0):.0f} ms, example {med(hello, 0):.0f} ms, '
          f'ratio {med(lab, 0) / med(hello, 0):.2f}  (medians of {runs}; lab '
          f'{[round(r[0]) for r in lab]}, example {[round(r[0]) for r in hello]})')
    print(f'bytes transferred on a first visit: lab {med(lab, 1) / 1e6:.2f} MB (brotli), example '
          f'{med(hello, 1) / 1e6:.2f} MB (gzip), ratio {med(lab, 1) / med(hello, 1):.2f}; '
          f'the lab\'s worker then {med(lab, 3) / 1e6:.2f} MB')
    print(f'second visit of the lab: first frame {med(seconds, 0):.0f} ms against its first visit\'s '
          f'{med(firsts, 0):.0f} ms, ratio {med(seconds, 0) / med(firsts, 0):.2f}  '
          f'(second {[round(r[0]) for r in seconds]}, first {[round(r[0]) for r in firsts]}); '
          f'bytes the server sent {med(seconds, 4):.0f} ({[r[4] for r in seconds]})')
    print(f'one hang and the next frame: {med(lab, 2):.1f} ms (median of 5 in each of {runs} runs)')


if __name__ == '__main__':
    main()
