#!/usr/bin/python3
"""The browser build against Qt's WebAssembly example, side by side in one run:

    [LEVERLAB_MBITS=20] bench/web.py WEB_DIR EXAMPLE_DIR [RUNS]

WEB_DIR is build/wasm/web, EXAMPLE_DIR the example program built with the same Qt
(hello.html, hello.js, hello.wasm, qtloader.js). Each folder is served by tools/webServer.py as a real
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
of a weight (a click on a stock weight, one on a hole; the controls found where the page's
mirror of the lab's accessible objects has them), measured in the page from the mouse release
to the end of the first animation frame's work (where Qt draws the new picture) and to the
start of the next frame (the picture on the screen), beside the same for a click on the example
that changes nothing: the browser's own share of any click.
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
        if profile is None:
            times = list(hang_time(browser) if prefix == 'leverlab' else idle_click(browser))
            hang = tuple(statistics.median(t[i] for t in times) for i in (0, 1))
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


def mirrored(browser, label):
    """The centre of the page's mirrored element of that name (the lab's control's place)."""
    found = browser.evaluate(
        '(() => { const e = Array.from(document.querySelectorAll("#labMirror [aria-label]"))'
        f'.find(e => e.getAttribute("aria-label") === {json.dumps(label)});'
        ' if (!e) return null; const r = e.getBoundingClientRect();'
        ' return [r.left + r.width / 2, r.top + r.height / 2]; })()')
    if found is None:
        raise SystemExit(f'bench/web.py: no control "{label}" in the page')
    return found


# Times a mouse release (in the page, from the release): to the end of the work of the first
# animation frame after it, and to the start of the frame after that one; and counts the
# pictures Qt sent to the graphics card (texture uploads) up to the first of those times.
TIME_RELEASES = """window.leverlabHangs = [];
    window.leverlabUploads = 0;
    for (const kind of [WebGLRenderingContext, WebGL2RenderingContext]) {
        const upload = kind.prototype.texSubImage2D;
        kind.prototype.texSubImage2D = function() {
            ++window.leverlabUploads;
            return upload.apply(this, arguments);
        };
    }
    window.addEventListener('pointerup', () => {
        const start = performance.now();
        const before = window.leverlabUploads;
        const hang = [];
        window.leverlabHangs.push(hang);
        requestAnimationFrame(() => {
            setTimeout(() => {
                hang[0] = performance.now() - start;
                hang[2] = window.leverlabUploads - before;
            });
            requestAnimationFrame(() => { hang[1] = performance.now() - start; });
        });
    }, true); 0"""


def idle_click(browser):
    """The same times for a click that changes nothing (the example's window): the browser's own
    share, which every click pays."""
    browser.evaluate(TIME_RELEASES)
    for _ in range(5):
        browser.evaluate('window.leverlabHangs.length = 0')
        browser.click(750, 400)
        browser.settle(0.2)
        yield browser.evaluate('window.leverlabHangs[0]')


def hang_time(browser):
    """From the mouse release on the hole to the end of the first animation frame after it, in
    which Qt sends its new picture (checked: a texture upload in it), and to the start of the frame
    after that one, when the picture is on the screen; measured in the page [ms]. The controls' places are their mirrored elements' (where the lab has them at that moment: a hole moves
    with the lever); each hang is checked by the hole's new name."""
    browser.click(*mirrored(browser, 'Эксперимент'))
    browser.settle(0.5)
    browser.evaluate(TIME_RELEASES)
    for _ in range(5):
        browser.click(*mirrored(browser, 'Гиря 2 Н'))
        browser.settle(0.2)
        browser.evaluate('window.leverlabHangs.length = 0')
        browser.click(*mirrored(browser, 'Отверстие L3, пусто'))
        browser.settle(0.2)
        hang = browser.evaluate('window.leverlabHangs[0]')
        if not hang[2]:
            raise SystemExit('bench/web.py: the hang\'s picture was not sent in the first frame')
        browser.click(*mirrored(browser, 'Гиря 2 Н в отверстии L3'))
        browser.settle(0.2)
        mirrored(browser, 'Отверстие L3, пусто')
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
    hang = lambda rows, i: statistics.median(r[2][i] for r in rows)
    print(f'one hang, from the release: its frame done {hang(lab, 0):.1f} ms, the next frame '
          f'{hang(lab, 1):.1f} ms; a click on the example that changes nothing {hang(hello, 0):.1f} '
          f'and {hang(hello, 1):.1f} ms (medians of 5 in each of {runs} runs)')


if __name__ == '__main__':
    main()
