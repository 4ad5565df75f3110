#!/usr/bin/python3
"""The browser build against Qt's WebAssembly example, side by side in one run:

    LEVERLAB_CONTROLS=controls.json bench/web.py WEB_DIR EXAMPLE_DIR [RUNS]

WEB_DIR is build/wasm/web, EXAMPLE_DIR the example program built with the same Qt
(hello.html, hello.js, hello.wasm, qtloader.js); controls.json is what tests/browser's
desktopReplay writes (the controls' places). Each run is a first visit: a fresh browser
profile, the folder served with gzip by tests/browser/devtools.py's server, a 1500 x 800
viewport. Measured: the time from navigation start to the first frame (performance.now in the
first animation frame after the first paint, as each program logs it), the bytes transferred
(Network.loadingFinished's encodedDataLength, gzip), and for the lab one hang of a weight (a click
on a stock weight, one on a hole) up to the next animation frame, measured in the page
(from the mouse release to the end of the animation frame after Qt's repaint).
"""
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'browser'))
import devtools  # noqa: E402


def visit(folder, page, prefix):
    with devtools.Browser(folder) as browser:
        browser.call('Network.enable')
        browser.call('Network.setCacheDisabled', cacheDisabled=True)
        browser.open(page)
        line = browser.wait_line(prefix + ': first frame at ', 120)
        browser.settle(1)
        transferred = sum(e['params']['encodedDataLength'] for e in browser.events
                          if e['method'] == 'Network.loadingFinished')
        first = float(line.split()[4])
        hang = None
        if prefix == 'leverlab':
            hang = statistics.median(hang_time(browser))
        return first, transferred, hang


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
    lab, hello = [], []
    for _ in range(runs):
        lab.append(visit(web, 'index.html', 'leverlab'))
        hello.append(visit(example, 'hello.html', 'hello'))
    med = lambda rows, i: statistics.median(r[i] for r in rows)
    print(f'first frame after navigation: lab {med(lab, 0):.0f} ms, example {med(hello, 0):.0f} ms, '
          f'ratio {med(lab, 0) / med(hello, 0):.2f}  (medians of {runs}; lab '
          f'{[round(r[0]) for r in lab]}, example {[round(r[0]) for r in hello]})')
    print(f'bytes transferred (gzip): lab {med(lab, 1) / 1e6:.2f} MB, example '
          f'{med(hello, 1) / 1e6:.2f} MB, ratio {med(lab, 1) / med(hello, 1):.2f}')
    print(f'one hang and the next frame: {med(lab, 2):.1f} ms (median of 5 in each of {runs} runs)')


if __name__ == '__main__':
    main()
