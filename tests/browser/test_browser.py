#!/usr/bin/python3
"""The lab's web folder in headless Chromium (devtools.py), one case per run:

    test_browser.py --web DIR --replay desktopReplay --lesson lesson.json --rows checkRows.json
                    --out DIR [--audit atspiAudit.json] CASE

CASE is one of
  lesson      the whole lesson by mouse at 1500 x 800 (lesson.json, then every row of the
              check's table): every screen the same as the desktop's, pixel for pixel
  fit         the page at 1366 x 768, 1024 x 768, 1920 x 1080, 800 x 450 and at device-pixel
              ratio 2: the largest scale that fits, centred, drawn at the device's pixels,
              clicks in place; a running lab turned from landscape to portrait and back
  touch       taps on a page button, a stock weight and a hole, as the mouse's clicks
  keys        keys.json: Tab, the arrows and the hole keys, typing into the table with its
              filter, as on the desktop
  messageBox  "Заполните все поля!" closed by Enter, by a click on OK and by Escape, each time the
              keys the lab's again at once with no click (Space presses "Проверить" again);
              shown too for a row checked while one of its cells is still being edited
  calculator  calculator.json: "Калькулятор" opens the lab's own calculator (a browser starts no
              calculator program), reckons by clicks, by taps and by keys, and closes
  errors      letters and a number beyond the doubles typed into the table, then "Проверить":
              the error box, the keys the lab's again once it has closed, and the page goes on
  drag        drag.json by a mouse drag and by a finger's: a stock weight to a hole, from that
              hole to another, and off the lever, each screen the same as the desktop's after
              its mouse drag; mid-drag the carried picture shows at the pointer
  typed       typed.json on a touch screen, the text as an on-screen keyboard or an input method
              sends it (Input.insertText, a composition, a refused letter among the digits,
              deleteContentBackward): the page's text input holds the focus while a cell or the
              calculator takes text and not after a tap on the lever; "Верно!" and the
              calculator's answer the same as the desktop's; on a 1024 x 768 tablet at 2x the
              input lies over the tapped cell
  band        a click on the band around the lab, and a message box, leave the keys with the
              lab: the next key typed lands in the cell
  mirror      the page's accessibility tree (Accessibility.getFullAXTree) on each page against
              the desktop's AT-SPI audit (--audit, atspiAudit.sh): every control it lists for
              the page with its name and a matching role, none of a closed page, the canvas hidden;
              the lesson driven through the mirrored elements alone (focused and clicked, keys
              typed on a focused cell), the table's cells, the hole renamed, the check box's
              state and the verdict read from the live region
  phone       a phone held upright (390 x 844) is asked to be turned, in Russian; turned, it
              shows the lab
  close       "Закрыть": the page says the lab is closed and starts it again
  fileUrl     the page opened from a file says it needs a web server
  noWebGL     a browser without WebGL is told so, and nothing of the program is loaded
  noStreaming a browser that cannot compile the program while it arrives reads it whole and
              starts the lab as well
  offline     the web app's manifest and icons, installable; after one visit the worker's cache
              holds the whole build, and with the server gone the page opens and the whole
              lesson works, "Закрыть" and "Начать заново" included
  update      another build published while the lab runs: the notice, no reload; "Обновить"
              loads the new build, the old cache is gone
  faults      a new build cut off midway or refused by the server is not taken, the old one
              stays whole; a cache the browser emptied is filled again on the next visit
  noWorker    a browser without service workers, and storage refused: the lab runs, nothing said
  compressed  the .br and .gz copies decompress to the files beside them, in the folder and the ZIP
The desktop's screens come from desktopReplay (the same steps in the desktop's window,
offscreen). Screenshots and their differences are left in OUT/CASE.
"""
import argparse
import gzip
import io
import json
import os
import shutil
import subprocess
import sys
import traceback
import zipfile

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

    def start(self, browser, width=WIDTH, height=HEIGHT, dpr=1, path='index.html'):
        browser.open(path, width=width, height=height, dpr=dpr)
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
        self.click(browser, folder, 'checkRow1Button')
        browser.pump(timeout=1)
        browser.mouse('mouseMoved', *away, button='none')
        shots = {'open': self.shot(browser, 'box')}
        for close in ('Enter', 'click', 'Escape'):
            if close == 'click':
                # The box's one button, "OK", at its lower right corner.
                browser.click(box[2] - 60, box[3] - 30)
            else:
                browser.key(close)
            browser.mouse('mouseMoved', *away, button='none')
            shots[close] = self.shot(browser, 'closed-' + close)
            # The box stands at the lab's centre; beyond it "Проверить" may change too, drawn
            # as the active window's focused button once the box has gone.
            left, top = differing(shots['open'], shots[close])[1][:2]
            box = (left, top, WIDTH - left, HEIGHT - top)
            count = differing(shots['open'].crop(box), shots[close].crop(box))[0]
            check(count > 1000 and 300 < box[0] < box[2] < 1200 and box[1] < box[3],
                  f'"Заполните все поля!" was shown over the lab in {box} and closed by {close}')
            self.pressed_again(browser, shots['open'], 'again-' + close)
        browser.key('Enter')
        for close in ('click', 'Escape'):
            count, where = differing(shots['Enter'], shots[close])
            check(count == 0, f'closed by {close} as by Enter ({count} pixels differ in {where})')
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

    def pressed_again(self, browser, box, name):
        """The keys are the lab's again as soon as a box has closed, with no click on the lab:
        Space presses "Проверить", which had the focus before the box, and the box is back."""
        browser.key('Space')
        browser.pump(timeout=1)
        count, where = differing(box, self.shot(browser, name))
        check(count == 0, f'{name}: Space typed at once pressed "Проверить" again, the box '
              f'shown as before ({count} pixels differ in {where})')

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
        self.pressed_again(browser, error, 'overflow-again')
        browser.key('Enter')
        self.click(browser, folder, 'procedurePageButton')
        browser.mouse('mouseMoved', *self.to_page(browser, (1490, 300)), button='none')
        self.same_as_desktop(browser, folder, 'procedure', 'after-errors')
        check(not browser.errors and browser.line('Aborted') is None
              and browser.line('leverlab: closed') is None,
              f'the page goes on after the errors {browser.errors}')

    TEXT_INPUT = 'labTextInput'  # the page's text input (platform/pageInput_wasm.cpp)

    def active(self, browser):
        return browser.evaluate('document.activeElement && document.activeElement.id')

    def typed(self, browser):
        steps, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'typed.json'))
        # A touch screen from the start: the page and Qt read it when they load.
        browser.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)

        # A tablet at 2x: the input over the tapped cell, gone after a tap on the lever.
        self.start(browser, 1024, 768, 2)
        browser.tap(*self.to_page(browser, steps[0]['click']))
        cell = self.to_page(browser, next(s['click'] for s, after in zip(steps, steps[1:])
                                          if 'click' in s and 'key' in after))
        browser.tap(*cell)
        place = browser.evaluate('(r => [r.left, r.top, r.right, r.bottom])(document.'
                                 f'getElementById("{self.TEXT_INPUT}").getBoundingClientRect())')
        check(self.active(browser) == self.TEXT_INPUT
              and place[0] < cell[0] < place[2] and place[1] < cell[1] < place[3],
              f'1024x768@2: the tapped cell at {cell} takes the text input, at {place}')
        browser.tap(*self.to_page(browser, self.centre(folder, 'holeTargetL3')))
        check(self.active(browser) != self.TEXT_INPUT,
              f'1024x768@2: a tap on the lever leaves the text input ({self.active(browser)})')

        self.start(browser)
        runs = [0]

        def send(text):
            """One run of text, in turn as inserted text, as a composition and its commit,
            and with a letter among it that the filter refuses."""
            way = runs[0] % 3
            runs[0] += 1
            if way == 0:
                browser.call('Input.insertText', text=text)
            elif way == 1:
                browser.call('Input.imeSetComposition', text=text, selectionStart=len(text),
                             selectionEnd=len(text))
                browser.pump(timeout=0.05)
                browser.call('Input.insertText', text=text)
            else:
                browser.call('Input.insertText', text=text[:1] + 'ж' + text[1:])
            browser.pump(timeout=0.05)

        pending = []
        for i, step in enumerate(steps):
            if 'key' in step and len(step['key']) == 1:
                pending.append(step['key'])
                continue
            if pending:
                send(''.join(pending))
                pending.clear()
            if 'click' in step:
                browser.tap(*self.to_page(browser, step['click']))
                takes = i + 1 < len(steps) and 'key' in steps[i + 1]
                where = self.active(browser)
                check((where == self.TEXT_INPUT) == takes,
                      f'after the tap at {step["click"]} the page\'s focus is on {where}')
            elif step.get('key') == 'Backspace':
                # As an on-screen keyboard deletes: an input event, no key.
                browser.evaluate(f'document.getElementById("{self.TEXT_INPUT}").dispatchEvent('
                                 'new InputEvent("input", {inputType: "deleteContentBackward"}))')
            elif 'key' in step:
                browser.key(step['key'])
            elif 'away' in step:
                browser.mouse('mouseMoved', *self.to_page(browser, step['away']), button='none')
            elif 'shot' in step:
                self.areas_as_desktop(browser, folder, step['shot'])
        check(not browser.errors, f'no JavaScript error {browser.errors}')

    # What typing changes [window px]: the table with the verdicts, the calculator. Not the
    # buttons, which a tap leaves under a finger's hover that a mouse moved away does not.
    TYPED_AREAS = ((20, 515, 745, 615), (892, 550, 1060, 585), (1252, 245, 1488, 320))

    def areas_as_desktop(self, browser, folder, name):
        picture = self.shot(browser, name)
        reference = Image.open(os.path.join(folder, name + '.png')).convert('RGB')
        for area in self.TYPED_AREAS:
            count, box = differing(picture.crop(area), reference.crop(area), SAME_SCREEN)
            check(count == 0, f'{name}: {area} the same as the desktop\'s ({count} pixels '
                  f'differ in {box})')

    def band(self, browser):
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'boxes.json'))
        shots = []
        for around in (False, True):
            self.start(browser, 1024, 768)
            band = (512, self.lab_rect(browser)[1] / 2)
            self.click(browser, folder, 'experimentPageButton')
            # A message box ("Заполните все поля!"), closed by Enter.
            self.click(browser, folder, 'checkRow1Button')
            browser.pump(timeout=1)
            browser.key('Enter')
            untyped = self.shot(browser, 'untyped')
            for cell, key in (('cell 1 1', '5'), ('cell 2 1', '7')):
                if around:
                    browser.click(*band)
                self.click(browser, folder, cell)
                if around:
                    browser.click(*band)
                browser.key(key)
            shots.append(self.shot(browser, 'band' if around else 'no-band'))
        count, box = differing(*shots)
        check(count == 0, f'the keys typed after clicks on the band land as without them '
              f'({count} pixels differ in {box})')
        count, box = differing(untyped, shots[0])
        check(count > 20, f'the keys were typed into the table ({count} pixels in {box})')

    def ax_tree(self, browser):
        """The page's accessibility tree as (role, name, properties) of its shown nodes."""
        browser.settle()
        nodes = browser.call('Accessibility.getFullAXTree')['nodes']
        return [(n.get('role', {}).get('value'), n.get('name', {}).get('value', ''),
                 {p['name']: p['value'].get('value') for p in n.get('properties', [])})
                for n in nodes if not n.get('ignored')]

    @staticmethod
    def named(text, name):
        """Whether a node's text is the name, the spaces aside, which the browser folds (a
        hole's may go on with the lever's status after a key)."""
        text, name = ' '.join(text.split()), ' '.join(name.split())
        return text == name or text.startswith(name + '. ')

    def has(self, tree, role, name):
        """Whether the tree holds that role and name."""
        return any(r == role and self.named(n, name) for r, n, _ in tree)

    def press(self, browser, name, nth=0, how='click'):
        """Focuses and clicks (or only focuses) the mirrored element of that name (a hole's
        name may go on with the lever's status after a key)."""
        found = browser.evaluate(
            '(() => { const e = Array.from(document.querySelectorAll("#labMirror [aria-label]"))'
            f'.filter(e => (l => l === {json.dumps(name)} || l.startsWith({json.dumps(name + ". ")}))'
            f'(e.getAttribute("aria-label")))[{nth}];'
            f' if (!e) return false; e.focus(); if ("{how}" === "click") e.click();'
            ' return true; })()')
        check(found, f'the mirror has "{name}"')
        browser.settle()

    # The desktop's AT-SPI roles and the roles Chromium gives the mirror's elements: the
    # results' header row is a row of cells on the desktop and of column headers in the
    # page; the status is a text in the page, as the live region tells its changes.
    AX_ROLES = {'push button': {'button'}, 'check box': {'checkbox'}, 'combo box': {'combobox'},
                'table': {'table'}, 'table cell': {'cell', 'columnheader'},
                'label': {'StaticText'}, 'status bar': {'StaticText'}, 'image': {'image'},
                'filler': {'group'}, 'panel': {'group'}}

    def audit(self):
        """The desktop's AT-SPI audit (tests/realwindow/atspiAudit.sh): for each page the
        [role, name] a screen reader meets there."""
        path = self.args.audit
        check(path and os.path.exists(path),
              f'the desktop\'s AT-SPI audit {path} is there (written by realwindow.atspi.audit, '
              'which needs root for its X server)')
        with open(path, encoding='utf-8') as f:
            pages = json.load(f)
        unknown = {r for listed in pages.values() for r, _ in listed} - self.AX_ROLES.keys()
        check(not unknown, f'a browser role for every role of the audit (none for {unknown})')
        return pages

    def lists_page(self, tree, pages, page):
        """The page's tree holds every control of the desktop's audit of that page, as many
        times, with a matching role and the same name; none of another page's that this page
        lacks."""
        def count(role, name):
            return sum(1 for r, n, _ in tree if r in self.AX_ROLES[role] and self.named(n, name))

        listed = pages[page]
        wanted = {(r, n): listed.count([r, n]) for r, n in listed}
        missing = [(r, n, k, count(r, n)) for (r, n), k in wanted.items() if count(r, n) < k]
        check(not missing, f'the {page} page lists the desktop\'s {len(listed)} controls (missing, '
              f'as role, name, on the desktop, in the page: {missing})')
        others = {(r, n) for p, other in pages.items() if p != page for r, n in other
                  if not any(r == o and self.named(n, m) for o, m in listed)}
        shown = [c for c in others if count(*c)]
        check(not shown, f'no control of another page on the {page} page ({shown})')

    # Controls of the open experiment page (nested in the mirror at several levels) by their
    # objectNames on the desktop and their names in the mirror.
    MIRROR_PLACES = [('stockWeight2', 'Гиря 2 Н'), ('holeTargetL3', 'Отверстие L3, пусто'),
                     ('holeTargetP4', 'Отверстие P4, пусто'), ('armsCheckBox', 'Показать плечи рычага'),
                     ('resetButton', 'Сброс'), ('experimentPageButton', 'Эксперимент')]

    def mirror(self, browser):
        pages = self.audit()
        self.start(browser)
        browser.call('Accessibility.enable')
        check(browser.evaluate('document.getElementById("labCanvas").getAttribute("aria-hidden")')
              == 'true', 'the canvas is hidden from the accessibility tree')
        self.lists_page(self.ax_tree(browser), pages, 'title')
        for page, button in (('procedure', 'Ход работы'), ('experiment', 'Эксперимент')):
            self.press(browser, button)
            self.lists_page(self.ax_tree(browser), pages, page)

        # Each mirrored control lies where the lab draws it, where a screen reader's
        # exploration by touch finds it: its centre at the desktop's, within a pixel.
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))
        with open(os.path.join(folder, 'controls.json')) as f:
            desktop = json.load(f)
        places = browser.evaluate(
            'Object.fromEntries(Array.from(document.querySelectorAll("#labMirror [aria-label]"))'
            '.map(e => { const r = e.getBoundingClientRect();'
            ' return [e.getAttribute("aria-label"), [r.left + r.width / 2, r.top + r.height / 2]]; }))')
        for control, name in self.MIRROR_PLACES:
            at = places.get(name)
            check(at is not None and all(abs(a - b) <= 1 for a, b in zip(
                at, self.to_page(browser, desktop[control]))),
                  f'"{name}" mirrored at {at}, drawn at {desktop[control]}')

        # A message box as a dialog with its text and button, which has the focus; closed by
        # Enter, a screen reader's focus on a hole gives it the keys again.
        self.press(browser, 'Проверить')
        browser.pump(timeout=1)
        tree = self.ax_tree(browser)
        active = ('(e => e.tagName === "BUTTON" && e.closest("#labMirror") ? '
                  'e.getAttribute("aria-label") : null)(document.activeElement)')
        check(self.has(tree, 'dialog', 'Заполните все поля!') and self.has(tree, 'button', 'OK')
              and browser.evaluate(active) == 'OK',
              f'the box is a dialog with its button, focused ({browser.evaluate(active)})')
        browser.key('Enter')
        browser.settle()
        self.press(browser, 'Отверстие L3, пусто', how='focus')
        browser.key('2')
        tree = self.ax_tree(browser)
        said = browser.evaluate('document.getElementById("labAnnouncement").textContent')
        check(self.has(tree, 'button', 'Отверстие L3, висит гиря 2 Н') and said == 'Отверстие L3, висит гиря 2 Н. Рычаг не уравновешен',
              f'a key on a focused hole hangs a weight, and the live region says so with the '
              f'lever\'s status: "{said}"')
        browser.key('Delete')

        # Every weight hung by the mirror's clicks, and the holes renamed.
        for weight, hole in ((2, 'L3'), (3, 'P2'), (1, 'L4'), (4, 'P4')):
            self.press(browser, f'Гиря {weight} Н')
            self.press(browser, f'Отверстие {hole}, пусто')
            check(self.has(self.ax_tree(browser), 'button',
                           f'Отверстие {hole}, висит гиря {weight} Н'),
                  f'{weight} N hung at {hole} through the mirror, the hole renamed')
        for hole in ('L4', 'P4'):
            self.press(browser, f'Гиря {1 if hole == "L4" else 4} Н в отверстии {hole}')
        self.press(browser, 'Показать плечи рычага')
        check(any(r == 'checkbox' and p.get('checked') == 'true'
                  for r, n, p in self.ax_tree(browser) if n == 'Показать плечи рычага'),
              'the check box ticked through the mirror, its state shown')

        # The first row typed on the focused cells, read back from the table, checked.
        row = ('2', '0,3', '3', '0,2', '0,6', '0,6')
        for col, text in enumerate(row, 1):
            browser.evaluate('(() => { const c = document.querySelectorAll("#labMirror tr")[1]'
                             f'.children[{col}]; c.focus(); }})()')
            browser.settle()
            browser.type(text)
        self.press(browser, 'Таблица результатов', how='focus')
        cells = browser.evaluate('Array.from(document.querySelectorAll("#labMirror tr")[1]'
                                 '.children).map(c => c.textContent)')
        check(cells == ['1'] + list(row), f'the table\'s first row reads {cells}')
        self.press(browser, 'Проверить')
        browser.pump(lambda: browser.evaluate(
            'document.getElementById("labAnnouncement").textContent') or None, 5)
        said = browser.evaluate('document.getElementById("labAnnouncement").textContent')
        check(said == 'Верно!', f'the live region says "{said}"')
        check(self.has(self.ax_tree(browser), 'button', 'Проверить. Верно!'),
              'the pressed button tells the verdict')
        check(not browser.errors, f'no JavaScript error {browser.errors}')

    def phone(self, browser):
        turn = ('(e => getComputedStyle(e).display !== "none" ? e.textContent : null)'
                '(document.getElementById("turn"))')
        self.start(browser, 390, 844, 3)
        said = browser.evaluate(turn)
        check(said is not None and 'Поверните устройство' in said,
              f'upright the page asks for the phone to be turned: "{said}"')
        after = len(browser.log)
        browser.viewport(844, 390, 3)
        browser.wait_line('leverlab: fitted', 30, after)
        browser.settle()
        check(browser.evaluate(turn) is None, 'turned, the page shows the lab')
        left, top, w, h = self.lab_rect(browser)
        check(abs(w - 390 * WIDTH / HEIGHT) < 0.5 and h > 389,
              f'turned, the lab fills the height: {w:.1f} x {h:.1f}')
        # The request is in the page's language, as its other messages.
        self.start(browser, 390, 844, 3, path='index.html?lang=en')
        said = browser.evaluate(turn)
        check(said is not None and said.startswith('Turn the device sideways'),
              f'upright in English the page asks for the phone to be turned: "{said}"')

    def click(self, browser, folder, control):
        browser.click(*self.to_page(browser, self.centre(folder, control)))

    def close(self, browser):
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))
        self.start(browser)
        self.closed_and_again(browser, folder, 'started-again')

    def closed_and_again(self, browser, folder, name):
        """"Закрыть": the page says the lab is closed; "Начать заново" starts it again."""
        self.click(browser, folder, 'closeButton')
        browser.wait_line('leverlab: closed', 10)
        browser.settle()
        text = browser.evaluate('document.getElementById("message").textContent')
        check(text.startswith('Лабораторная работа закрыта'), f'the page says "{text}"')
        check(browser.evaluate('!document.getElementById("again").hidden'),
              'the page offers to start again')
        self.shot(browser, name + '-closed')
        browser.log.clear()
        self.click_element(browser, '#again')
        browser.wait_line('leverlab: first frame', 120)
        browser.settle(0.5)
        self.same_as_desktop(browser, folder, 'title', name)

    def click_element(self, browser, selector):
        """A click on the middle of an element of the page."""
        browser.click(*browser.evaluate(
            '(r => [r.left + r.width / 2, r.top + r.height / 2])'
            f'(document.querySelector({json.dumps(selector)}).getBoundingClientRect())'))

    # The lab kept for use without a network (offline.js, serviceWorker.js).
    def kept(self, browser, folder=''):
        """Waits for the service worker to be active; the names of its caches and the files
        of its cache, by name (the lab served under folder)."""
        browser.evaluate('navigator.serviceWorker.ready.then(r => r.active.state === "activated" '
                         '|| new Promise(done => r.active.addEventListener("statechange", done)))')
        caches = browser.evaluate('caches.keys()')
        base = browser.server.url(folder)
        files = browser.evaluate(f'caches.open({json.dumps(caches[-1])}).then(c => c.keys())'
                                 '.then(r => r.map(x => x.url))')
        return caches, sorted(f[len(base):] for f in files)

    def build_files(self, folder):
        """What a build stores: every file of the folder but the worker and the compressed copies."""
        return sorted(n for n in os.listdir(folder) if n != 'serviceWorker.js'
                      and not n.endswith(('.br', '.gz')))

    def another_build(self, name, version, under=''):
        """The web folder as another build: its page marked with name, its worker made again
        for version, as the build makes it; in out/name, or in the folder under in it."""
        shutil.rmtree(os.path.join(self.out, name), ignore_errors=True)
        folder = os.path.join(self.out, name, under)
        shutil.copytree(self.args.web, folder)
        page = os.path.join(folder, 'index.html')
        with open(page, encoding='utf-8') as f:
            text = f.read()
        with open(page, 'w', encoding='utf-8') as f:
            f.write(text.replace('<head>', f'<head>\n<meta name="leverlab-build" content="{name}">', 1))
        source = self.args.source
        subprocess.run([self.args.cmake, f'-DWEB_DIR={folder}', f'-DVERSION={version}',
                        f'-DTEMPLATE={source}/app/web/serviceWorker.js.in', '-P',
                        f'{source}/cmake/webWorker.cmake'], check=True)
        return folder

    def build_of(self, browser):
        return browser.evaluate('(m => m ? m.content : "first")'
                                '(document.querySelector("meta[name=leverlab-build]"))')

    def offline(self, browser):
        steps, folder = self.desktop(self.args.lesson)
        self.start(browser)
        manifest = browser.call('Page.getAppManifest')
        check(not manifest['errors'], f'the manifest has no errors {manifest["errors"]}')
        data = json.loads(manifest['data'])
        icons = {(i['src'], i['sizes'], i.get('purpose', 'any')) for i in data['icons']}
        check(data['name'] == 'Равновесие рычага' and 0 < len(data['short_name']) <= 12
              and data['display'] == 'fullscreen' and data['orientation'] == 'landscape'
              and data['background_color'] == data['theme_color'] == '#3c3c3c'
              and not data['start_url'].startswith(('/', 'http')) and data['scope'] == './'
              and {('icon192.png', '192x192', 'any'), ('icon512.png', '512x512', 'any'),
                   ('icon512_maskable.png', '512x512', 'maskable')} <= icons,
              f'the manifest: name, short name, relative start and scope, fullscreen, landscape, '
              f'the page\'s colours, icons 192, 512 and maskable {data}')
        for src, sizes, _ in icons:
            with Image.open(os.path.join(self.args.web, src)) as icon:
                check(f'{icon.width}x{icon.height}' == sizes, f'{src} is {sizes}')
        errors = browser.call('Page.getInstallabilityErrors')['installabilityErrors']
        check(errors == [], f'Chromium finds the lab installable {errors}')
        caches, files = self.kept(browser)
        check(files == self.build_files(self.args.web) and len(caches) == 1,
              f'one cache {caches} holds every file of the build {files}')
        check('favicon.ico' not in [name for name, _ in browser.server.sent],
              'no request for favicon.ico')

        browser.server.close()
        self.start(browser)
        check(browser.evaluate('!!navigator.serviceWorker.controller'),
              'with the server gone the page opens from the worker')
        kind = browser.evaluate('fetch("leverlab.wasm").then(r => r.headers.get("Content-Type"))')
        check(kind == 'application/wasm', f'the worker answers the .wasm as {kind}')
        self.replay(browser, steps, folder)
        self.closed_and_again(browser, folder, 'started-again-offline')

    def update(self, browser):
        # Hosted under a path of the site, opened by the folder's address.
        lab = 'physics/lever/'
        first = self.another_build('first', '1.0.0', lab)
        second = self.another_build('second', '1.0.1', lab)
        browser.server.folder = os.path.join(self.out, 'first')
        self.start(browser, path=lab)
        old, files = self.kept(browser, lab)
        check(files == self.build_files(first), f'under /{lab} the cache holds the build {files}')
        self.start(browser, path=lab)
        self.click(browser, self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))[1],
                   'experimentPageButton')
        browser.evaluate('window.leverlabRunning = true')
        browser.server.folder = os.path.join(self.out, 'second')
        # The classroom's network gone and back: the page looks for a newer build.
        browser.call('Network.enable')
        for offline in (True, False):
            browser.call('Network.emulateNetworkConditions', offline=offline, latency=0,
                         downloadThroughput=-1, uploadThroughput=-1)
        notice = browser.pump(lambda: browser.evaluate(
            '(n => n && !n.hidden && n.textContent)(document.getElementById("update"))'), 60)
        check(notice and 'Обновить' in notice, f'the notice says "{notice}"')
        check(browser.evaluate('window.leverlabRunning === true') and self.build_of(browser) == 'first',
              'the running lab was not reloaded')
        self.shot(browser, 'notice')
        browser.log.clear()
        self.click_element(browser, '#update button')
        browser.wait_line('leverlab: first frame', 120)
        check(self.build_of(browser) == 'second', 'after "Обновить" the page is the new build')
        caches, files = self.kept(browser, lab)
        check(len(caches) == 1 and caches != old and files == self.build_files(second),
              f'the old cache {old} is gone, the new one {caches} holds the new build')

    def faults(self, browser):
        self.start(browser)
        old, _ = self.kept(browser)
        # A new build that fails to arrive: a server error, the network gone midway.
        for fault in ('error', 'cut'):
            browser.server.folder = self.another_build(fault, '1.0.1-' + fault)
            browser.server.faults = {'leverlab.wasm': fault}
            state = browser.evaluate("""navigator.serviceWorker.getRegistration().then(r =>
                new Promise(done => {
                    r.addEventListener("updatefound", () => {
                        const w = r.installing;
                        w.addEventListener("statechange", () => w.state !== "installing" && done(w.state));
                    }, { once: true });
                    r.update().catch(e => done("no update: " + e));
                }))""")
            caches, files = self.kept(browser)
            check(state == 'redundant' and caches == old and files == self.build_files(self.args.web),
                  f'{fault}: the new build is not taken ({state}), the old one whole in {caches}')
        browser.server.folder, browser.server.faults = self.args.web, {}
        # The cache emptied under storage pressure: the next visit fills it again.
        browser.evaluate(f'caches.delete({json.dumps(old[0])})')
        browser.server.sent.clear()
        self.start(browser)
        browser.pump(lambda: browser.evaluate(
            'caches.keys().then(k => k.length && caches.open(k[0])).then(c => c && c.keys())'
            f'.then(r => r && r.length === {len(self.build_files(self.args.web))})'), 60)
        caches, files = self.kept(browser)
        sent = sorted(name for name, _ in browser.server.sent)
        check(caches == old and files == self.build_files(self.args.web)
              and len(sent) == len(set(sent)),
              f'the emptied cache {caches} is filled again {files}, each file sent once {sent}')
        check(browser.evaluate('!document.getElementById("update")') and not browser.errors,
              'nothing of it is shown')

    def noWorker(self, browser):
        """A browser without service workers, and one that refuses the worker its storage: the lab
        runs from the network as without the worker, and nothing is said."""
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))
        script = browser.call('Page.addScriptToEvaluateOnNewDocument',
                              source='delete Navigator.prototype.serviceWorker')['identifier']
        self.start(browser)
        check(not browser.evaluate('"serviceWorker" in navigator'), 'no service workers')
        self.same_as_desktop(browser, folder, 'title', 'without-workers')
        browser.call('Page.removeScriptToEvaluateOnNewDocument', identifier=script)
        browser.call('Storage.overrideQuotaForOrigin', origin=browser.server.url()[:-1], quotaSize=1)
        self.start(browser)
        # The page's registration, awaited as the page does not.
        state = browser.evaluate("""navigator.serviceWorker.register("serviceWorker.js").then(r =>
            r.active ? "active" : new Promise(done => (r.installing || r.waiting)
                .addEventListener("statechange", e => e.target.state !== "installing" &&
                                                      done(e.target.state))),
            e => "refused: " + e)""")
        check((state == 'redundant' or state.startswith('refused'))
              and browser.evaluate('caches.keys()') == [],
              f'with no storage the worker is not installed ({state})')
        self.same_as_desktop(browser, folder, 'title', 'without-storage')
        check(not browser.errors and browser.evaluate('!document.getElementById("update")'),
              'nothing is said of it')

    def compressed(self, _):
        """The .br and .gz copies beside the program, in the folder and in the ZIP."""
        for name in ('leverlab.js', 'leverlab.wasm'):
            with open(os.path.join(self.args.web, name), 'rb') as f:
                plain = f.read()
            with gzip.open(os.path.join(self.args.web, name + '.gz')) as f:
                check(f.read() == plain, f'{name}.gz decompresses to {name}')
            unbrotli = subprocess.run(['brotli', '--decompress', '--stdout',
                                       os.path.join(self.args.web, name + '.br')],
                                      stdout=subprocess.PIPE, check=True).stdout
            check(unbrotli == plain, f'{name}.br decompresses to {name}')
        artifacts = os.path.join(self.args.web, '..', 'artifacts')
        package = next(n for n in os.listdir(artifacts) if n.endswith('.zip'))
        with zipfile.ZipFile(os.path.join(artifacts, package)) as z:
            names = {n.split('/', 1)[1] for n in z.namelist()}
        check(set(os.listdir(self.args.web)) | {'HOSTING.txt'} <= names,
              f'{package} holds the folder, its copies and HOSTING.txt')

    # The language from the address, from the browser's preferred languages,
    # and Russian for a code the lab lacks: the lab's caption and the page's
    # own message after "Закрыть".
    def languages(self, browser):
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))
        # Chosen through the page's mirror, as with a screen reader: the chooser opens its list,
        # an item chosen switches the lab, and the page's title follows the caption.
        self.start(browser)
        self.press(browser, 'Русский')
        self.press(browser, 'English')
        labels = browser.evaluate('Array.from(document.querySelectorAll("#labMirror [aria-label]"))'
                                  '.map(e => e.getAttribute("aria-label"))')
        title = browser.evaluate('document.title')
        check('Experiment' in labels and 'English' in labels and 'Русский' not in labels
              and title.startswith('Checking the rule'),
              f'English chosen through the mirror: the page title "{title}", the mirror {labels}')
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

    def noWebGL(self, browser):
        """A browser whose WebGL is switched off: the page says so before anything of the program
        is loaded, and the program is not started."""
        browser.call('Page.addScriptToEvaluateOnNewDocument',
                     source='HTMLCanvasElement.prototype.getContext = () => null')
        browser.server.sent.clear()
        browser.open()
        text = browser.pump(lambda: browser.evaluate(
            '(t => t.includes("WebGL") && t)(document.getElementById("message").textContent)'), 30)
        check(text and browser.evaluate('document.getElementById("progress").hidden'),
              f'the page says "{text}", with no progress bar')
        loaded = [name for name, _ in browser.server.sent if name.startswith('leverlab')]
        check(not loaded and browser.line('leverlab:') is None,
              f'the program is neither loaded {loaded} nor started')
        self.shot(browser, 'no-webgl')

    def noStreaming(self, browser):
        browser.call('Page.addScriptToEvaluateOnNewDocument',
                     source='delete WebAssembly.compileStreaming')
        self.start(browser)
        _, folder = self.desktop(os.path.join(os.path.dirname(__file__), 'pages.json'))
        self.same_as_desktop(browser, folder, 'title')
        check(browser.evaluate('typeof WebAssembly.compileStreaming') == 'undefined',
              'the browser had no compiling while streaming')


def main():
    parser = argparse.ArgumentParser()
    for option in ('web', 'replay', 'lesson', 'rows', 'out', 'source', 'cmake'):
        parser.add_argument('--' + option, required=True)
    parser.add_argument('--audit', help='the desktop\'s AT-SPI audit, for the mirror')
    parser.add_argument('case')
    args = parser.parse_args()
    case = Case(args)
    if args.case == 'compressed':
        case.compressed(None)
        print('PASS', args.case)
        return 0
    with devtools.Browser(args.web) as browser:
        return run(case, browser)


def run(case, browser):
    """The case of the command line on a browser (devtools.Browser or bidi.Firefox): PASS or
    FAIL with the last console lines; the exit status."""
    try:
        getattr(case, case.args.case)(browser)
    except (Failure, TimeoutError, RuntimeError) as e:
        if not isinstance(e, Failure):
            traceback.print_exc()
        print('FAIL', e)
        print('console:', *browser.log[-20:], sep='\n  ')
        return 1
    print('PASS', case.args.case)
    return 0


if __name__ == '__main__':
    sys.exit(main())
