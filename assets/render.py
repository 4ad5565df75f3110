#!/usr/bin/python3
"""Render every picture of the program from the sources in src/ into this folder.

Run from anywhere:  /usr/bin/python3 assets/render.py
Needs rsvg-convert (librsvg2-bin) and Pillow (python3-pil).

The GIF pictures are shown over white and drawn with every black pixel left
out, so each is flattened onto white, cut to an on/off mask, and written with a
black transparent palette entry; no other pixel is pure black. The geometry
the window relies on (holes of the lever, hook of the weights) is checked by
the tests in tests/assets.
"""

import io
import pathlib
import struct
import subprocess

from PIL import Image

HERE = pathlib.Path(__file__).resolve().parent
SRC = HERE / "src"
WHITE = (255, 255, 255)
NEAR_BLACK = 16


def svg(name, substitutions=None, size=None):
    """Rasterise src/<name> (after textual substitutions) to an RGBA image,
    at its own size or scaled to size x size pixels."""
    text = (SRC / name).read_text(encoding="utf-8")
    for key, value in (substitutions or {}).items():
        text = text.replace(key, str(value))
    scale = [f"--width={size}", f"--height={size}"] if size else []
    png = subprocess.run(["rsvg-convert", "--format=png", *scale], input=text.encode("utf-8"),
                         stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def flatten(rgba, threshold):
    """Composite over white; pixels with alpha below threshold become transparent.

    Returns (rgb image, list of opaque flags)."""
    white = Image.new("RGBA", rgba.size, WHITE + (255,))
    rgb = Image.alpha_composite(white, rgba).convert("RGB")
    opaque = [a >= threshold for a in rgba.getchannel("A").getdata()]
    return rgb, opaque


def lift_from_black(colour):
    return tuple(max(c, NEAR_BLACK) for c in colour) if max(colour) < NEAR_BLACK else colour


def palette_for(pictures, count):
    """Reduce the opaque pixels of one or more (rgb, opaque) pictures to
    `count` colours, none of them pure black."""
    sample = [p for rgb, opaque in pictures for p, o in zip(rgb.getdata(), opaque) if o]
    strip = Image.new("RGB", (len(sample), 1))
    strip.putdata(sample)
    quant = strip.quantize(colors=count, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    flat = quant.getpalette()[: 3 * count]
    flat += [255] * (3 * count - len(flat))
    return [lift_from_black(tuple(flat[3 * k: 3 * k + 3])) for k in range(count)]


def write_gif(path, rgb, opaque, reserved, transparent_index, colours, fixed=None, entries=None):
    """Write a one-frame, non-interlaced GIF 89a with a palette of exactly
    `colours` entries.

    reserved: palette entries placed first (index: rgb); the transparent entry
    is black. fixed: optional {pixel index: palette index} for pixels that must
    use a reserved entry (the shadow's black corners). entries: the free
    palette entries, if shared with other pictures."""
    fixed = fixed or {}
    free = [i for i in range(colours) if i not in reserved and i != transparent_index]
    entries = entries or palette_for([(rgb, opaque)], len(free))

    lookup = Image.new("P", (1, 1))
    lookup.putpalette([c for e in entries for c in e] + [0, 0, 0] * (256 - len(entries)))
    mapped = list(rgb.quantize(palette=lookup, dither=Image.Dither.NONE).getdata())

    indices = []
    for n, (m, o) in enumerate(zip(mapped, opaque)):
        if n in fixed:
            indices.append(fixed[n])
        elif o:
            indices.append(free[min(m, len(free) - 1)])
        else:
            indices.append(transparent_index)

    palette = [(0, 0, 0)] * colours
    for i, c in reserved.items():
        palette[i] = c
    palette[transparent_index] = (0, 0, 0)
    for i, c in zip(free, entries):
        palette[i] = c

    out = Image.new("P", rgb.size)
    out.putdata(indices)
    out.putpalette([c for e in palette for c in e])
    buffer = io.BytesIO()
    out.save(buffer, "GIF", transparency=transparent_index, interlace=False, optimize=False)
    data = check_palette_size(buffer.getvalue(), colours)
    pathlib.Path(path).write_bytes(data)


def check_palette_size(data, colours):
    """Stop if the global colour table does not hold exactly `colours` entries."""
    size_field = data[10] & 7
    if 2 << size_field != colours:
        raise SystemExit(f"GIF writer produced a palette of {2 << size_field} entries, wanted {colours}")
    return data


# ---------------------------------------------------------------- weights

def weights():
    for digit in range(1, 5):
        rgb, opaque = flatten(svg("weight.svg", {"DIGIT": digit}), 96)
        write_gif(HERE / f"weight{digit}.gif", rgb, opaque, {}, 0, 256)


# ---------------------------------------------------------------- lever

HOLE_ROWS = [(1, 3), (0, 4), (0, 4), (0, 4), (0, 4), (1, 3)]   # 5 columns x 6 rows, round


def stamp_holes(rgb, opaque, centres_y):
    """Drill the nine holes: white, centred at column 10 + 60 i and between
    the two middle rows of the six, with a dark rim."""
    width = rgb.size[0]
    px = rgb.load()
    hole = set()
    for i, cy in enumerate(centres_y):
        cx = 10 + 60 * i
        top = int(cy - 2.5)
        for r, (a, b) in enumerate(HOLE_ROWS):
            for c in range(a, b + 1):
                hole.add((cx - 2 + c, top + r))
    for (x, y) in hole:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                q = (x + dx, y + dy)
                if q not in hole:
                    px[q] = (92, 52, 22) if dx == 0 or dy == 0 else (128, 80, 40)
    for (x, y) in hole:
        px[x, y] = WHITE
        opaque[y * width + x] = True


def lever_bar(tilt):
    """tilt 0: level; 1: left end down (skewed about the middle hole)."""
    if tilt == 0:
        subs = {"BAR_X0_HALF": 0.5, "BAR_X0": 0, "BAR_W_LESS1": 500, "BAR_W": 501, "BAR_TRANSFORM": ""}
    else:
        # y' = y + (250.5 - x) / 6: hole i moves 10 (4 - i) px down. The bar is
        # cut 5 px short at each end so that its low end stays in the picture.
        subs = {"BAR_X0_HALF": 5.5, "BAR_X0": 5, "BAR_W_LESS1": 490, "BAR_W": 491,
                "BAR_TRANSFORM": f"matrix(1 {-1 / 6:.9f} 0 1 0 {250.5 / 6:.9f})"}
    return svg("lever_bar.svg", subs)


def levers():
    fulcrum = svg("fulcrum.svg", {"APEX_Y": 64.2})
    level = lever_bar(0)
    left = lever_bar(1)
    right = left.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
    pictures = {}
    for name, bar, sign in (("lever_level", level, 0), ("lever_left", left, 1), ("lever_right", right, -1)):
        rgb, opaque = flatten(Image.alpha_composite(bar, fulcrum), 96)
        stamp_holes(rgb, opaque, [52.5 + sign * 10 * (4 - i) for i in range(9)])
        pictures[name] = (rgb, opaque)
    # One palette for all three, so that the fulcrum is the same pixel for pixel.
    shared = palette_for(pictures.values(), 255)
    for name, (rgb, opaque) in pictures.items():
        write_gif(HERE / f"{name}.gif", rgb, opaque, {}, 0, 256, entries=shared)


# ---------------------------------------------------------------- shadow

def shadow():
    rgba = svg("shadow.svg")
    rgb, _ = flatten(rgba, 0)
    w, h = rgba.size
    opaque, fixed = [], {}
    for y in range(h):
        for x in range(w):
            inside = ((x + 0.5 - 26.5) / 26) ** 2 + ((y + 0.5 - 19.5) / 18.8) ** 2 <= 1
            opaque.append(inside)
            corner = min(x, w - 1 - x) + min(y, h - 1 - y) < 8
            if corner and not inside:
                fixed[y * w + x] = 1          # black, but not the transparent entry
    write_gif(HERE / "shadow.gif", rgb, opaque, {1: (0, 0, 0)}, 0, 256, fixed)


# ---------------------------------------------------------------- title

def title():
    rgb, opaque = flatten(svg("title.svg"), 80)
    write_gif(HERE / "title.gif", rgb, opaque, {}, 31, 32)


# ---------------------------------------------------------------- illustration

def illustration():
    rgb, _ = flatten(svg("illustration.svg"), 0)
    rgb.save(HERE / "illustration.jpg", "JPEG", quality=93, progressive=False, optimize=False, subsampling=0)


# ---------------------------------------------------------------- icon

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
WEB_ICON_SIZES = (192, 512)

# The maskable icon of the web app: a launcher cuts it to its own shape (a
# circle, a rounded square), keeping at least the circle of 0.4 x its size
# about the centre. So the frame goes, the picture is scaled by 0.8 about the
# centre (the weights' far corners then lie 0.39 x the size from it), and the
# studio, the table, the vignette and the grain reach beyond the edges.
MASKABLE = {
    '<rect id="frame" width="48" height="48" fill="#e9edf1"/>': "",
    '<g id="picture">': '<g id="picture" transform="translate(24 24) scale(0.8) translate(-24 -24)">',
    'x="1" y="1" width="46" height="46"': 'x="-8" y="-8" width="64" height="64"',
    "M1 36 L47 34 L47 47 L1 47 Z": "M-8 36.39 L56 33.61 L56 56 L-8 56 Z",
    "M1 36 L47 34": "M-8 36.39 L56 33.61",
    '<rect x="0.5" y="0.5" width="47" height="47" fill="none" stroke="#f4f6f8" stroke-width="1"/>': "",
}


def icon():
    """The window's 48 x 48 picture, the desktop's icons at every size of the
    hicolor theme, and the Windows icon file holding them all, each rendered
    from the drawing at its own size (not scaled from another picture); the
    web app's icons at 192 and 512 px, and its maskable one at 512 px."""
    pictures = {}
    for size in ICON_SIZES + WEB_ICON_SIZES:
        rgb, _ = flatten(svg("icon.svg", size=size), 0)
        pictures[size] = rgb
        rgb.save(HERE / f"icon{size}.png", "PNG")
    (HERE / "icon.ico").write_bytes(ico_file([pictures[s] for s in ICON_SIZES]))
    text = (SRC / "icon.svg").read_text(encoding="utf-8")
    missing = [key for key in MASKABLE if key not in text]
    if missing:
        raise SystemExit(f"icon.svg no longer holds {missing} (render.py's MASKABLE)")
    rgb, _ = flatten(svg("icon.svg", MASKABLE, 512), 0)
    rgb.save(HERE / "icon512_maskable.png", "PNG")


def ico_bitmap(rgb):
    """One icon image as a 24-bit bitmap (rows bottom up) with an all-zero AND
    mask: no transparent pixel."""
    w, h = rgb.size
    px = rgb.load()
    xor = bytearray()
    for y in reversed(range(h)):
        row = bytearray()
        for x in range(w):
            r, g, b = px[x, y]
            row += bytes((b, g, r))
        row += b"\0" * (-len(row) % 4)
        xor += row
    mask_row = ((w + 31) // 32) * 4
    and_mask = b"\0" * (mask_row * h)
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 24, 0, len(xor) + len(and_mask), 0, 0, 0, 0)
    return header + bytes(xor) + and_mask


def ico_file(pictures):
    """An icon file with one entry a picture: 24-bit bitmaps up to 128 x 128
    and the 256 x 256 picture as PNG, the form Windows reads for that size
    (a width or height of 256 is written as 0 in the directory)."""
    images = []
    for rgb in pictures:
        if rgb.size[0] >= 256:
            buffer = io.BytesIO()
            rgb.save(buffer, "PNG")
            images.append((rgb.size, buffer.getvalue()))
        else:
            images.append((rgb.size, ico_bitmap(rgb)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for (w, h), image in images:
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 24, len(image), offset)
        data += image
        offset += len(image)
    return directory + entries + data


def main():
    weights()
    levers()
    shadow()
    title()
    if (SRC / "illustration.svg").exists():
        illustration()
    if (SRC / "icon.svg").exists():
        icon()


if __name__ == "__main__":
    main()
