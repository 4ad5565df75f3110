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
    ring X Y W H LINE NAME...
        a focus ring around the box: on each of its four sides, at least 90 %
        of the rows or columns across that side, read from the box's edge
        outward, hold a run of at least LINE dark pixels (luminance below 80)
        next to a run of at least LINE light ones (above 175), a contrast of
        more than 3:1 wherever the ring lies
    noring X Y W H LINE NAME...
        no such ring around the box: on some side fewer than 90 % of the
        lines across it hold the two runs
    as X Y W H FILE NAME...
        the box is, pixel for pixel, as in the screenshot FILE of the window
        at the same place (nothing drawn there since)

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


def luminance(p):
    r, g, b = p
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ring_sides(image, ox, oy, x, y, w, h, line):
    """The share of the lines across each side (top, bottom, left, right) of
    the box that cross a dark and a light run of LINE pixels side by side."""
    px = image.load()
    depth = 3 * line + 2
    x, y = ox + x, oy + y

    def crosses(points):
        marks = "".join("d" if luminance(px[i, j]) < 80 else "l" if luminance(px[i, j]) > 175 else "."
                        for i, j in points if 0 <= i < image.width and 0 <= j < image.height)
        return "d" * line + "l" * line in marks or "l" * line + "d" * line in marks

    along_x, along_y = range(x + 1, x + w - 1), range(y + 1, y + h - 1)
    sides = {
        "top": [crosses([(i, y - k) for k in range(1, depth + 1)]) for i in along_x],
        "bottom": [crosses([(i, y + h - 1 + k) for k in range(1, depth + 1)]) for i in along_x],
        "left": [crosses([(x - k, j) for k in range(1, depth + 1)]) for j in along_y],
        "right": [crosses([(x + w - 1 + k, j) for k in range(1, depth + 1)]) for j in along_y],
    }
    return {side: sum(lines) / len(lines) for side, lines in sides.items()}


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
    if kind in ("ring", "noring"):
        x, y, w, h, line = map(int, args[:5])
        shares = ring_sides(image, ox, oy, x, y, w, h, line)
        found = ", ".join(f"{side} {share:.0%}" for side, share in shares.items())
        ringed = min(shares.values()) >= 0.9
        return ringed == (kind == "ring"), f"ring lines across the sides: {found}", args[5:]
    if kind == "as":
        x, y, w, h = map(int, args[:4])
        before = Image.open(args[4]).convert("RGB")
        now, then = box(image, ox, oy, x, y, w, h), box(before, ox, oy, x, y, w, h)
        changed = sum(a != b for row, old in zip(now, then) for a, b in zip(row, old))
        return changed == 0, f"{changed} pixels changed", args[5:]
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
