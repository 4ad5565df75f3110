#!/usr/bin/python3
"""The lab's web folder in Firefox (bidi.py), in a window on the X display of DISPLAY:

    test_firefox.py --web DIR --replay desktopReplay --out DIR CASE

CASE is one of
  lesson   lesson.json by mouse and keys: each screen the same as the desktop's, each channel
           within one level (WebGL 2 on Mesa's software renderer), "Верно!" among them
  typed    typed.json with the text put in as an on-screen keyboard does (an insertText edit of
           the page's text input, a refused letter among it) after a click on the band around
           the lab: the table and the calculator as the desktop's
  messageBox
           test_browser.py's: the keys the lab's again as soon as a message box has closed
"""
import argparse
import io
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidi  # noqa: E402
from test_browser import WIDTH, HEIGHT, check, differing  # noqa: E402
import test_browser  # noqa: E402

# As in Chromium: the same pixels as the desktop's, each channel within one level.
NEAR = test_browser.SAME_SCREEN
FEW = 0


class Case(test_browser.Case):
    def start(self, firefox):
        firefox.open()
        firefox.wait_line('leverlab: first frame', 120)
        firefox.settle(0.5)
        check(not firefox.errors, f'the page starts without a JavaScript error {firefox.errors}')

    def near_desktop(self, firefox, folder, name, areas=None, offset=0):
        picture = Image.open(io.BytesIO(firefox.screenshot())).convert('RGB')
        picture.save(os.path.join(self.out, name + '.png'))
        reference = Image.open(os.path.join(folder, name + '.png')).convert('RGB')
        for area in areas or [(0, 0) + reference.size]:
            desktop = (area[0], area[1] - offset, area[2], area[3] - offset)
            count, box = differing(picture.crop(area), reference.crop(desktop), NEAR)
            size = (area[2] - area[0]) * (area[3] - area[1])
            check(count <= FEW * size, f'{name}: {area} the same as the desktop\'s ({count} pixels '
                  f'differ by more than {NEAR} levels in {box})')

    def steps(self, firefox, steps, folder, send=None, areas=None, offset=0):
        pending = []
        for step in steps + [{}]:
            if 'key' in step and len(step['key']) == 1 and send:
                pending.append(step['key'])
                continue
            if pending:
                send(''.join(pending))
                pending.clear()
            if 'click' in step:
                firefox.click(*step['click'])
            elif 'key' in step:
                firefox.key(step['key'])
            elif 'away' in step:
                firefox.mouse('mouseMoved', *step['away'])
            elif 'shot' in step:
                firefox.settle()
                self.near_desktop(firefox, folder, step['shot'], areas, offset)
        check(not firefox.errors, f'no JavaScript error {firefox.errors}')

    def lesson(self, firefox):
        steps, folder = self.desktop(self.args.lesson)
        self.start(firefox)
        self.steps(firefox, steps, folder)

    def typed(self, firefox):
        steps, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'typed.json'))
        # Taller than the lab: a band of 50 px above and below it.
        firefox.call('browsingContext.setViewport', context=firefox.context,
                     viewport={'width': WIDTH, 'height': HEIGHT + 100})
        self.start(firefox)
        band = (WIDTH / 2, 10)

        def send(text):
            # A click on the band first: the focus stays with the text input.
            firefox.click(*band)
            check(firefox.evaluate('document.activeElement.id') == self.TEXT_INPUT,
                  'after a click on the band the page\'s text input has the focus')
            firefox.evaluate('document.execCommand("insertText", false, '
                             f'{test_browser.json.dumps(text[:1] + "ж" + text[1:])})')
            firefox.pump(timeout=0.05)

        moved = [dict(s) for s in steps]
        for step in moved:
            for kind in ('click', 'away'):
                if kind in step:
                    step[kind] = self.to_page(firefox, step[kind])
        self.steps(firefox, moved, folder, send, [
            (a[0], a[1] + 50, a[2], a[3] + 50) for a in self.TYPED_AREAS], offset=50)


def main():
    parser = argparse.ArgumentParser()
    for option in ('web', 'replay', 'out'):
        parser.add_argument('--' + option, required=True)
    parser.add_argument('--lesson')
    parser.add_argument('case')
    args = parser.parse_args()
    args.rows = None
    with bidi.Firefox(args.web) as firefox:
        return test_browser.run(Case(args), firefox)


if __name__ == '__main__':
    sys.exit(main())
