#!/usr/bin/python3
"""The lab's web folder in headless Chromium (devtools.py), one case per run:

    test_browser.py --web DIR --replay desktopReplay --lesson lesson.json --rows checkRows.json
                    --out DIR CASE

CASE is one of
  lesson      the whole lesson by mouse at 1500 x 800 (lesson.json, then every row of the
              check's table): every screen the same as the desktop's, pixel for pixel
  fit         the page at 1366 x 768, 1024 x 768, 1920 x 1080, 800 x 450 and at device-pixel
              ratio 2: the largest scale that fits, centred, drawn at the device's pixels,
              clicks in place; a running lab turned from landscape to portrait and back
  touch       taps on a page button, a stock weight and a hole, as the mouse's clicks
  keys        keys.json: Tab, the arrows and the hole keys, typing into the table with its
              filter, as on the desktop
  messageBox  "Заполните все поля!" closed by Enter and by a click; shown too for a row checked
              while one of its cells is still being edited
  calculator  calculator.json: "Калькулятор" opens the lab's own calculator (a browser starts no
              calculator program), reckons by clicks, by taps and by keys, and closes
  errors      letters and a number beyond the doubles typed into the table, then "Проверить":
              the error box, and the page goes on
  drag        drag.json by a mouse drag and by a finger's: a stock weight to a hole, from that
              hole to another, and off the lever, each screen the same as the desktop's after
              its mouse drag; mid-drag the carried picture shows at the pointer
  close       "Закрыть": the page says the lab is closed and starts it again
  fileUrl     the page opened from a file says it needs a web server
The desktop's screens come from desktopReplay (the same steps in the desktop's window,
offscreen). Screenshots and their differences are left in OUT/CASE.
"""
import argparse
import io
import json
import os
import subprocess
import sys
import traceback

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402

WIDTH, HEIGHT = 1500, 800
BACKGROUND = (0x3c, 0x3c, 0x3c)  # the page around the lab (index.html)


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print('ok', what)


def image(png):
    return Image.open(io.BytesIO(png)).convert('RGB')


def differing(a, b, tolerance=0):
    """The number of pixels that differ by more than tolerance in a channel, and their box."""
    diff = ImageChops.difference(a, b)
    diff = Image.eval(diff, lambda v: 255 if v > tolerance else 0).convert('L')
    diff = diff.point(lambda v: 255 if v else 0)
    return diff.histogram()[255], diff.getbbox()


# The browser's screen against the desktop's: the same pixels, each channel within one
# level of 255. Qt paints the same picture into its backing store in both; in the page
# the backing store reaches the screen as a WebGL texture drawn by the browser's
# compositor, whose blending rounds a few glyph and gradient pixels one level lower.
SAME_SCREEN = 1


class Case:
    def __init__(self, args):
        self.args = args
        self.out = os.path.join(args.out, args.case)
        os.makedirs(self.out, exist_ok=True)

    def desktop(self, lesson, rows=None):
        """Runs desktopReplay on a lesson; its steps and the folder of its screens."""
        name = os.path.splitext(os.path.basename(lesson))[0]
        folder = os.path.join(self.out, 'desktop-' + name)
        subprocess.run([self.args.replay, lesson, rows or os.devnull, folder], check=True,
                       stdout=subprocess.DEVNULL, env=dict(os.environ, QT_QPA_PLATFORM='offscreen'))
        with open(os.path.join(folder, 'replay.json')) as f:
            return json.load(f), folder

    def start(self, browser, width=WIDTH, height=HEIGHT, dpr=1):
        browser.open(width=width, height=height, dpr=dpr)
        browser.wait_line('leverlab: first frame', 120)
        browser.settle(0.5)
        check(not browser.errors, f'the page starts without a JavaScript error {browser.errors}')

    def lab_rect(self, browser):
        return browser.evaluate('(r => [r.left, r.top, r.width, r.height])'
                                '(document.body.getBoundingClientRect())')

    def to_page(self, browser, point):
        left, top, width, _ = self.lab_rect(browser)
        scale = width / WIDTH
        return left + point[0] * scale, top + point[1] * scale

    def shot(self, browser, name):
        browser.settle()
        picture = image(browser.screenshot())
        picture.save(os.path.join(self.out, name + '.png'))
        return picture

    def same_as_desktop(self, browser, folder, name, shot_name=None):
        picture = self.shot(browser, shot_name or name)
        reference = Image.open(os.path.join(folder, name + '.png')).convert('RGB')
        # The desktop's window offscreen has a frame, which the layout's 1500 x 800 includes;
        # in the page the client area is the whole 1500 x 800, the rest of it the window's white.
        check(picture.size == (WIDTH, HEIGHT), f'{name}: the screenshot is {picture.size}')
        rest = picture.copy()
        rest.paste((255, 255, 255), (0, 0) + reference.size)
        check(rest.getcolors(1) == [(WIDTH * HEIGHT, (255, 255, 255))],
              f'{name}: beyond the desktop\'s {reference.size} client area only white')
        picture = picture.crop((0, 0) + reference.size)
        count, box = differing(picture, reference, SAME_SCREEN)
        if count:
            ImageChops.difference(picture, reference).point(lambda v: min(255, v * 16)).save(
                os.path.join(self.out, (shot_name or name) + '-difference.png'))
        check(count == 0, f'{name}: the same as the desktop, each channel within {SAME_SCREEN} '
              f'({count} pixels differ by more in {box}; '
              f'{differing(picture, reference)[0]} by one level)')

    def replay(self, browser, steps, folder, act=None, carry=None, compare=None):
        """Repeats the desktop's steps; the clicks through act (browser.click by default),
        the drags through carry (browser.drag), the screens through compare
        (same_as_desktop)."""
        act = act or browser.click
        carry = carry or browser.drag
        compare = compare or self.same_as_desktop
        for step in steps:
            if 'click' in step:
                act(*self.to_page(browser, step['click']))
            elif 'drag' in step:
                carry(*(self.to_page(browser, p) for p in step['drag']))
            elif 'key' in step:
                browser.key(step['key'])
            elif 'away' in step:
                browser.mouse('mouseMoved', *self.to_page(browser, step['away']), button='none')
            elif 'shot' in step:
                compare(browser, folder, step['shot'])
            elif 'verdict' in step:
                print('   row', step['row'], '->', step['verdict'])
        check(not browser.errors, f'no JavaScript error during the steps {browser.errors}')
        check(browser.line('leverlab: closed') is None, 'the lab is still running')

    # The cases.
    def lesson(self, browser):
        steps, folder = self.desktop(self.args.lesson, self.args.rows)
        self.start(browser)
        check(browser.line('leverlab: fonts Liberation Sans,Liberation Serif') is not None,
              'the Liberation fonts are registered')
        caption = browser.wait_line('leverlab: caption ')[len('leverlab: caption '):]
        check(browser.evaluate('document.title') == ' '.join(caption.split()),
              f'the page\'s title is the window\'s caption "{caption}"')
        self.replay(browser, steps, folder)

    def fit(self, browser):
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))
        for width, height, dpr in ((1366, 768, 1), (1024, 768, 1), (1920, 1080, 1), (800, 450, 1),
                                   (1500, 800, 2), (1366, 768, 2)):
            label = f'{width}x{height}@{dpr}'
            self.start(browser, width, height, dpr)
            scale = min(width / WIDTH, height / HEIGHT)
            left, top, w, h = self.lab_rect(browser)
            check(abs(w - WIDTH * scale) < 0.02 and abs(h - HEIGHT * scale) < 0.02
                  and abs(left - (width - w) / 2) < 0.02 and abs(top - (height - h) / 2) < 0.02,
                  f'{label}: the lab is {w:.1f} x {h:.1f} at ({left:.1f}, {top:.1f}), '
                  f'scale {scale:.4f}, centred')
            canvas = browser.evaluate('[document.getElementById("labCanvas").width, '
                                      'document.getElementById("labCanvas").height]')
            check(abs(canvas[0] - round(w * dpr)) <= 1 and abs(canvas[1] - round(h * dpr)) <= 1,
                  f'{label}: the canvas has {canvas[0]} x {canvas[1]} device pixels')
            fitted = browser.line('leverlab: fitted')
            ratio = float(fitted.rsplit(' ', 1)[1])
            check(abs(ratio - scale * dpr) < 0.002,
                  f'{label}: Qt draws at device-pixel ratio {ratio} ({fitted})')
            picture = self.shot(browser, label + '-title')
            # Around the lab only the page's background.
            if left >= 1:
                check(picture.getpixel((int(left * dpr) - 1, int(height * dpr) // 2)) == BACKGROUND
                      and picture.getpixel((0, 0)) == BACKGROUND, f'{label}: the page around it')
            if top >= 1:
                check(picture.getpixel((int(width * dpr) // 2, int(top * dpr) - 1)) == BACKGROUND,
                      f'{label}: the page above it')
            for name, control in (('title', None), ('procedure', 'procedurePageButton')):
                if control:
                    browser.click(*self.to_page(browser, self.centre(folder, control)))
                    picture = self.shot(browser, f'{label}-{name}')
                self.close_to(picture, (left, top, w, h), dpr, folder, name, label)

        # A running lab follows the viewport: a tablet turned from landscape to portrait and back.
        self.start(browser, 1366, 768, 1)
        for width, height in ((768, 1024), (1366, 768)):
            label = f'turned to {width}x{height}'
            after = len(browser.log)
            browser.viewport(width, height)
            browser.wait_line('leverlab: fitted', 30, after)
            browser.settle(0.5)
            scale = min(width / WIDTH, height / HEIGHT)
            left, top, w, h = self.lab_rect(browser)
            check(abs(w - WIDTH * scale) < 0.02 and abs(left - (width - w) / 2) < 0.02
                  and abs(top - (height - h) / 2) < 0.02,
                  f'{label}: the lab is {w:.1f} x {h:.1f} at ({left:.1f}, {top:.1f}), centred')
            page = 'procedure' if width < height else 'title'
            control = 'procedurePageButton' if page == 'procedure' else 'titlePageButton'
            browser.click(*self.to_page(browser, self.centre(folder, control)))
            self.close_to(self.shot(browser, f'{label}-{page}'), (left, top, w, h), 1, folder, page,
                          label)

    def centre(self, folder, control):
        with open(os.path.join(folder, 'controls.json')) as f:
            return json.load(f)[control]

    def close_to(self, picture, rect, dpr, folder, name, label):
        """The lab's area, brought to 1500 x 800, against the desktop's screen and the others."""
        left, top, w, h = rect
        area = picture.crop((round(left * dpr), round(top * dpr), round((left + w) * dpr),
                             round((top + h) * dpr))).resize((WIDTH, HEIGHT), Image.BILINEAR)
        distances = {}
        for other in ('title', 'procedure'):
            reference = Image.open(os.path.join(folder, other + '.png')).convert('RGB')
            histogram = ImageChops.difference(area, reference).convert('L').histogram()
            distances[other] = sum(i * n for i, n in enumerate(histogram)) / (WIDTH * HEIGHT)
        # Brought back to 1:1 a scaled screen is blurred, not the same: it must be closer to
        # the desktop's page than to the other page.
        check(distances[name] < min(d for n, d in distances.items() if n != name),
              f'{label}: the {name} page at its scale, mean difference from the desktop\'s '
              f'{distances[name]:.2f} (from the other page {max(distances.values()):.2f})')

    def touch(self, browser):
        steps, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'touch.json'))
        self.start(browser)
        self.replay(browser, steps, folder, act=browser.tap)

    def calculator(self, browser):
        steps, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'calculator.json'))
        for act in (browser.click, browser.tap):
            self.start(browser)
            self.replay(browser, steps, folder, act=act)

    def keys(self, browser):
        steps, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'keys.json'))
        self.start(browser)
        self.replay(browser, steps, folder)

    # The lever's picture, above the status line, on the experiment page [window px].
    LEVER_AREA = (0, 0, 680, 370)
    STATUS_AREA = (20, 375, 420, 400)

    def lever_as_desktop(self, browser, folder, name, shot_name=None):
        """The lever's picture the same as the desktop's, pixel for pixel, and the status line
        in the desktop's colour: its glyphs may lie a pixel apart from the desktop's."""
        picture = self.shot(browser, shot_name or name)
        reference = Image.open(os.path.join(folder, name + '.png')).convert('RGB')
        count, box = differing(picture.crop(self.LEVER_AREA), reference.crop(self.LEVER_AREA),
                               SAME_SCREEN)
        check(count == 0, f'{name}: the lever\'s picture the same as the desktop\'s '
              f'({count} pixels differ in {box})')

        def ink(image):
            colours = image.crop(self.STATUS_AREA).getcolors(1 << 16)
            return max((c for c in colours if c[1] != (255, 255, 255)), default=(0, None))[1]
        check(ink(picture) == ink(reference), f'{name}: the status line in the desktop\'s '
              f'colour {ink(reference)} (the page\'s {ink(picture)})')

    def drag(self, browser):
        steps, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'drag.json'))
        for how, carry in (('mouse', browser.drag), ('touch', browser.touch_drag)):
            print('  by', how)
            self.start(browser)
            state = {'before': None, 'looked': False}

            def opened(*point):
                browser.click(*point)
                state['before'] = self.shot(browser, how + '-before')

            def carried(start, end):
                # The first drag looked at before its release: the weight's picture under the
                # pointer, where the lever's scene was.
                def midway():
                    shot = self.shot(browser, how + '-carried')
                    x, y = (round(v) for v in end)
                    near = (x - 10, y - 10, x + 10, y + 10)
                    count, _ = differing(state['before'].crop(near), shot.crop(near))
                    check(count > 50, f'{how}: mid-drag the carried weight shows at the '
                          f'pointer ({x}, {y}): {count} of 400 pixels around it changed')
                first = not state['looked']
                state['looked'] = True
                carry(start, end, steps=10, midway=midway if first else None)

            self.replay(browser, steps, folder, act=opened, carry=carried,
                        compare=lambda b, f, name: self.lever_as_desktop(b, f, name,
                                                                         how + '-' + name))

    def messageBox(self, browser):
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'boxes.json'))
        self.start(browser)
        self.click(browser, folder, 'experimentPageButton')
        away = self.to_page(browser, (1490, 300))
        shots = {}
        for close in ('Enter', 'click'):
            self.click(browser, folder, 'checkRow1Button')
            browser.pump(timeout=1)
            browser.mouse('mouseMoved', *away, button='none')
            shots['open'] = self.shot(browser, 'box-' + close)
            if close == 'Enter':
                browser.key('Enter')
            else:
                # The box's one button, "OK", at its lower right corner.
                browser.click(box[2] - 60, box[3] - 30)
            browser.mouse('mouseMoved', *away, button='none')
            shots[close] = self.shot(browser, 'closed-' + close)
            count, box = differing(shots['open'], shots[close])
            check(count > 1000 and box[0] > 300 and box[2] < 1200,
                  f'"Заполните все поля!" was shown over the lab in {box} and closed by {close}')
        count, where = differing(shots['Enter'], shots['click'])
        check(count == 0, f'closed by a click as by Enter ({count} pixels differ in {where})')
        # A digit typed into a cell whose editor is still open, then "Проверить": the
        # editor closes with its text, the box shows, and the lab goes on after it.
        self.click(browser, folder, 'cell 1 1')
        browser.type('1')
        browser.mouse('mouseMoved', *away, button='none')
        typed = self.shot(browser, 'edited')
        self.click(browser, folder, 'checkRow1Button')
        browser.pump(timeout=1)
        browser.mouse('mouseMoved', *away, button='none')
        count, where = differing(self.shot(browser, 'box-edited').crop(box),
                                 shots['open'].crop(box))
        check(count == 0 and differing(shots['open'].crop(box), typed.crop(box))[0] > 1000,
              f'"Заполните все поля!" was shown for the edited row as before ({count} pixels '
              f'differ in {where})')
        browser.key('Enter')
        self.click(browser, folder, 'procedurePageButton')
        browser.mouse('mouseMoved', *away, button='none')
        self.same_as_desktop(browser, folder, 'procedure', 'after-edited')
        check(not browser.errors and browser.line('Aborted') is None,
              f'the page goes on after the box {browser.errors}')

    def errors(self, browser):
        """Letters are filtered out; a number beyond the doubles is an error, shown in the box."""
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'boxes.json'))
        self.start(browser)
        self.click(browser, folder, 'experimentPageButton')
        before = self.shot(browser, 'before')
        browser.click(*self.to_page(browser, self.centre(folder, 'cell 1 1')))
        browser.type('abc')
        for col in range(1, 7):
            browser.click(*self.to_page(browser, self.centre(folder, f'cell {col} 1')))
            browser.type('1' + '0' * 400 if col == 5 else '1')
        self.shot(browser, 'overflow-typed')
        self.click(browser, folder, 'checkRow1Button')
        browser.pump(timeout=1)
        error = self.shot(browser, 'overflow')
        count, box = differing(error, before)
        check(box is not None and count > 1000, f'the error box shows over the lab in {box}')
        browser.key('Enter')
        self.click(browser, folder, 'procedurePageButton')
        browser.mouse('mouseMoved', *self.to_page(browser, (1490, 300)), button='none')
        self.same_as_desktop(browser, folder, 'procedure', 'after-errors')
        check(not browser.errors and browser.line('Aborted') is None
              and browser.line('leverlab: closed') is None,
              f'the page goes on after the errors {browser.errors}')

    def click(self, browser, folder, control):
        browser.click(*self.to_page(browser, self.centre(folder, control)))

    def close(self, browser):
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))
        self.start(browser)
        self.click(browser, folder, 'closeButton')
        browser.wait_line('leverlab: closed', 10)
        browser.settle()
        text = browser.evaluate('document.getElementById("message").textContent')
        check(text.startswith('Лабораторная работа закрыта'), f'the page says "{text}"')
        check(browser.evaluate('!document.getElementById("again").hidden'),
              'the page offers to start again')
        self.shot(browser, 'closed')
        position = browser.evaluate('(r => [r.left + r.width / 2, r.top + r.height / 2])'
                                    '(document.getElementById("again").getBoundingClientRect())')
        browser.log.clear()
        browser.click(*position)
        browser.wait_line('leverlab: first frame', 120)
        browser.settle(0.5)
        self.same_as_desktop(browser, folder, 'title', 'started-again')

    # The language from the address, from the browser's preferred languages,
    # and Russian for a code the lab lacks: the lab's caption and the page's
    # own message after "Закрыть".
    def languages(self, browser):
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))
        cases = [
            ('ru', 'index.html?lang=en', ' Checking the rule of equilibrium of a lever',
             'The lab is closed.', 'Start again'),
            ('ru', 'index.html?lang=xx', ' Проверка правила равновесия рычага',
             'Лабораторная работа закрыта.', 'Начать заново'),
            ('de-DE,kk,en', 'index.html', ' Иінтіректің тепе-теңдік ережесін тексеру',
             'Зертханалық жұмыс жабылды.', 'Қайта бастау'),
            ('uk-UA,uk', 'index.html?lang=EN-gb', ' Checking the rule', 'The lab is closed.',
             'Start again'),
        ]
        for preferred, path, caption, closed, again in cases:
            with devtools.Browser(self.args.web, languages=preferred) as b:
                b.open(path)
                b.wait_line('leverlab: first frame', 120)
                b.settle(0.5)
                said = b.line('leverlab: caption ') or ''
                check(said[len('leverlab: caption '):].startswith(caption),
                      f'{path} with {preferred} preferred: the caption "{said}"')
                self.click(b, folder, 'closeButton')
                b.wait_line('leverlab: closed', 10)
                b.settle()
                text = b.evaluate('document.getElementById("message").textContent')
                button = b.evaluate('document.getElementById("again").textContent')
                check(text == closed and button == again,
                      f'{path} with {preferred} preferred: the page says "{text}", "{button}"')

    def fileUrl(self, browser):
        browser.open(url='file://' + os.path.join(os.path.abspath(self.args.web), 'index.html'))
        browser.settle(1)
        text = browser.evaluate('document.getElementById("message").textContent')
        check('веб-сервер' in text, f'the page says "{text}"')
        check(browser.line('leverlab:') is None, 'the program is not started')
        self.shot(browser, 'file-url')


def main():
    parser = argparse.ArgumentParser()
    for option in ('web', 'replay', 'lesson', 'rows', 'out'):
        parser.add_argument('--' + option, required=True)
    parser.add_argument('case')
    args = parser.parse_args()
    case = Case(args)
    with devtools.Browser(args.web) as browser:
        try:
            getattr(case, args.case)(browser)
        except (Failure, TimeoutError) as e:
            if isinstance(e, TimeoutError):
                traceback.print_exc()
            print('FAIL', e)
            print('console:', *browser.log[-20:], sep='\n  ')
            return 1
    print('PASS', args.case)
    return 0


if __name__ == '__main__':
    sys.exit(main())
