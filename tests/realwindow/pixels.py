"""Checks of a screenshot at places of the window, one check a line.

    pixels.py SCREENSHOT ORIGIN_X ORIGIN_Y < CHECKS

Every position in a check counts from the window's top-left corner at
(ORIGIN_X, ORIGIN_Y) of the screen. Lines (blank lines and # comments are
skipped); everything after the fields is the check's name for the report:

    count X Y W H R,G,B TOL OP N NAME...
        the pixels of the box [X, X+W) x [Y, Y+H) within TOL of the colour
        (in every channel) number OP N, where OP is >=, <= or ==
    wood X Y0 Y1 YC TOL NAME...
        in the columns X-1 to X+1, the pixels of the wooden bar between Y0
        and Y1 are centred at YC, within TOL
    same AX AY BX BY W H NAME...
        the picture in the box at A is the one in the box at B: at the best
        offset of B within 3 px, at least 97 % of A's pixels that are neither
        white nor black equal B's
    plain X Y W H NAME...
        the box is of one colour (an empty cell, nothing written on it)
    written X Y W H NAME...
        at least 20 pixels of the box stand out from its most common colour
        (something written on its ground)
    ring X Y W H yes|no NAME...
        the keyboard's focus ring around the box: "yes", a black line 2 px
        wide just outside it and a white line 2 px wide outside that; "no",
        fewer than half of the black line's pixels are black

Prints one line for every check that fails and exits with 1 when any did.
"""

import sys
from collections import Counter

from PIL import Image

OPS = {">=": lambda a, b: a >= b, "<=": lambda a, b: a <= b, "==": lambda a, b: a == b}


def box(image, ox, oy, x, y, w, h):
    """The pixels of the window's box, as rows; the part off the screen is left out."""
    left, top = max(ox + x, 0), max(oy + y, 0)
    right, bottom = min(ox + x + w, image.width), min(oy + y + h, image.height)
    px = image.load()
    return [[px[i, j] for i in range(left, right)] for j in range(top, bottom)]


def near(p, colour, tol):
    return all(abs(a - b) <= tol for a, b in zip(p, colour))


def is_wood(p):
    r, g, b = p
    return r > g > b and r - b >= 40 and r >= 60


def frame(image, ox, oy, x, y, w, h, width):
    """The pixels of the frame WIDTH px wide along the inside of the box."""
    rows = box(image, ox, oy, x, y, w, h)
    return [p for j, row in enumerate(rows) for i, p in enumerate(row)
            if min(i, j, len(row) - 1 - i, len(rows) - 1 - j) < width]


def check(image, ox, oy, fields):
    kind, args = fields[0], fields[1:]
    if kind == "count":
        x, y, w, h = map(int, args[:4])
        colour = tuple(map(int, args[4].split(",")))
        tol, op, n = int(args[5]), args[6], int(args[7])
        found = sum(near(p, colour, tol) for row in box(image, ox, oy, x, y, w, h) for p in row)
        return OPS[op](found, n), f"{found} pixels of {args[4]}, expected {op} {n}", args[8:]
    if kind == "wood":
        x, y0, y1 = map(int, args[:3])
        yc, tol = float(args[3]), float(args[4])
        rows = box(image, ox, oy, x - 1, y0, 3, y1 - y0)
        ys = [y0 + j for j, row in enumerate(rows) for p in row if is_wood(p)]
        if not ys:
            return False, "no wooden bar in the column", args[5:]
        centre = (min(ys) + max(ys)) / 2
        return abs(centre - yc) <= tol, f"bar centred at y {centre}, expected {yc}", args[5:]
    if kind == "same":
        ax, ay, bx, by, w, h = map(int, args[:6])
        a = box(image, ox, oy, ax, ay, w, h)
        shown = [(i, j, p) for j, row in enumerate(a) for i, p in enumerate(row)
                 if p != (255, 255, 255) and p != (0, 0, 0)]
        if len(shown) < 100:
            return False, f"only {len(shown)} pixels of a picture", args[6:]
        best = 0.0
        for dy in range(-3, 4):
            for dx in range(-3, 4):
                b = box(image, ox, oy, bx + dx, by + dy, w, h)
                equal = sum(1 for i, j, p in shown if j < len(b) and i < len(b[j]) and b[j][i] == p)
                best = max(best, equal / len(shown))
        return best >= 0.97, f"{best:.1%} of the picture's pixels equal", args[6:]
    if kind == "plain":
        x, y, w, h = map(int, args[:4])
        colours = {p for row in box(image, ox, oy, x, y, w, h) for p in row}
        return len(colours) == 1, f"{len(colours)} colours", args[4:]
    if kind == "written":
        x, y, w, h = map(int, args[:4])
        pixels = [p for row in box(image, ox, oy, x, y, w, h) for p in row]
        ground = Counter(pixels).most_common(1)[0][0] if pixels else None
        marks = sum(sum(abs(a - b) for a, b in zip(p, ground)) > 150 for p in pixels)
        return marks >= 20, f"{marks} pixels stand out from the ground {ground}", args[4:]
    if kind == "ring":
        x, y, w, h = map(int, args[:4])
        dark = frame(image, ox, oy, x - 2, y - 2, w + 4, h + 4, 2)
        light = frame(image, ox, oy, x - 4, y - 4, w + 8, h + 8, 2)
        black = sum(p == (0, 0, 0) for p in dark)
        white = sum(p == (255, 255, 255) for p in light)
        found = f"{black} of {len(dark)} pixels black inside, {white} of {len(light)} white outside"
        if args[4] == "yes":
            return black == len(dark) and white == len(light), found, args[5:]
        return 2 * black < len(dark), found + ", expected no ring", args[5:]
    raise SystemExit(f"unknown check {kind}")


def main():
    image = Image.open(sys.argv[1]).convert("RGB")
    ox, oy = int(sys.argv[2]), int(sys.argv[3])
    failed = False
    for line in sys.stdin:
        fields = line.split("#", 1)[0].split()
        if not fields:
            continue
        ok, found, name = check(image, ox, oy, fields)
        if not ok:
            failed = True
            print(f"{' '.join(name)}: {found}")
    sys.exit(1 if failed else 0)


main()
