#!/usr/bin/env python3
"""Scenery strips of a run (assets/bg/): the rooms of the flat, far to near, sets 1-4.

Each picture has the exact width the scenery layers scroll by and tiles with itself along x:
everything that crosses an edge is drawn again one width to the left or right (svg.wrap), and
stripes and planks use periods that divide the width. Full-height pictures put the floor line at
128 points above the bottom edge (SVG y 640), where the maps' floor tiles begin.
"""
import random
import re
from svg import *

FLOOR_Y = 640  # SVG y of the floor line in 768-high pictures


# ---------------------------------------------------------------- building blocks
def stripes(w, y0, y1, period, c1, c2, phase=0.0):
    """Vertical stripes of c2 on c1 whose period divides w. `phase` (a fraction of the period)
    shifts them; a quarter puts the picture's edge in the middle of a stripe, not on a boundary."""
    p = fit_period(w, period)
    out = [rect(0, y0, w, y1 - y0, c1, 0)]
    x = phase % 1 * p
    x -= p if x > 0 else 0  # the stripe that enters from the left edge
    while x < w - 0.5:
        out.append(rect(x, y0, p / 2, y1 - y0, c2, 0))
        x += p
    return "".join(out)


VOID = "#1d130d"  # what a gap shows: the dark under the floor, the same in every room
VOID_SHADOW = "#0e0906"  # its top band, under the floor's lip


VOID_JOIST = "#2b1d14"  # faint joists deep in the hole: texture, still far darker than any floor


def gap_void(w, y0, h):
    """Everything below the floor line of a picture that reaches the bottom: a gap in the floor is
    a dark hole, never a lower floor; faint joists far down give it depth."""
    out = [rect(-10, y0, w + 20, h - y0 + 10, VOID, 0)]
    p = fit_period(w, 96)
    x = p / 2
    while x < w:
        out.append(rect(x - 9, y0 + 40, 18, h - y0, VOID_JOIST, 0))
        x += p
    out.append(rect(-10, y0 + 70, w + 20, 12, VOID_JOIST, 0))
    out.append(rect(-10, y0, w + 20, 26, VOID_SHADOW, 0))
    return "".join(out)


def window(x, y, w, h, sky_top, sky_bot, frame="#f7efe2", night=False, seed=1):
    rnd = random.Random(seed)
    gid = f"sky{seed}"
    defs = (
        f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{sky_top}"/><stop offset="1" stop-color="{sky_bot}"/>'
        f"</linearGradient>"
    )
    out = [f"<defs>{defs}</defs>", rect(x, y, w, h, f"url(#{gid})", 6, 6)]
    # skyline
    bx = x + 6
    sky = []
    while bx < x + w - 6:
        bw = rnd.uniform(28, 60)
        bh = rnd.uniform(h * 0.12, h * 0.42)
        bw = min(bw, x + w - 6 - bx)
        col = "#3c3552" if night else "#8b7fa8"
        sky.append(rect(bx, y + h - bh - 4, bw, bh, col, 0))
        for wy in range(int(y + h - bh + 8), int(y + h - 12), 16):
            for wx in range(int(bx + 6), int(bx + bw - 8), 12):
                if rnd.random() < 0.45:
                    sky.append(rect(wx, wy, 5, 7, "#ffd77a" if night else "#e9e2f2", 0))
        bx += bw + rnd.uniform(0, 8)
    out.append(g("".join(sky), extra=f'clip-path="url(#c{gid})"'))
    out.insert(
        0, f'<clipPath id="c{gid}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath>'
    )
    if night:
        out.append(circle(x + w * 0.72, y + h * 0.25, min(w, h) * 0.1, "#fff3c4", 3))
    # frame bars
    out.append(rect(x + w / 2 - 5, y, 10, h, frame, 4))
    out.append(rect(x, y + h * 0.45 - 5, w, 10, frame, 4))
    out.append(rect(x - 8, y, w + 16, h, "none", 12, 6, frame))
    out.append(rect(x - 14, y - 6, w + 28, h + 12, "none", 4, 8))
    out.append(rect(x - 20, y + h + 4, w + 40, 16, frame, 5, 4))
    return "".join(out)


def curtain(x, y, w, h, col, flip=False):
    d = []
    n = 4
    for i in range(n):
        cx = x + i * w / n
        d.append(
            path(
                f"M{cx:.1f},{y} h{w / n:.1f} q{-8 if flip else 8},{h / 2:.1f} 0,{h:.1f} "
                f"h{-w / n:.1f} q{8 if flip else -8},{-h / 2:.1f} 0,{-h:.1f}z",
                col,
                4,
            )
        )
    return "".join(d)


def frame_pic(x, y, w, h, kind, seed):
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, "#c88b4e", 5, 3), rect(x + 9, y + 9, w - 18, h - 18, CREAM, 3)]
    ix, iy, iw, ih = x + 9, y + 9, w - 18, h - 18
    if kind == "hills":
        out.append(
            path(
                f"M{ix},{iy + ih} q{iw * 0.3},{-ih * 0.7} {iw * 0.55},{-ih * 0.35} "
                f"t{iw * 0.45},{-ih * 0.25} v{ih * 0.6}z",
                GREEN,
                3,
            )
        )
        out.append(circle(ix + iw * 0.75, iy + ih * 0.28, ih * 0.13, YELLOW, 3))
    elif kind == "cat":
        cx, cy = ix + iw / 2, iy + ih * 0.6
        out.append(ellipse(cx, cy, iw * 0.25, ih * 0.22, ORANGE, 3))
        out.append(
            poly(
                [
                    (cx - iw * 0.2, cy - ih * 0.12),
                    (cx - iw * 0.12, cy - ih * 0.38),
                    (cx - iw * 0.02, cy - ih * 0.18),
                ],
                ORANGE,
                3,
            )
        )
        out.append(
            poly(
                [
                    (cx + iw * 0.2, cy - ih * 0.12),
                    (cx + iw * 0.12, cy - ih * 0.38),
                    (cx + iw * 0.02, cy - ih * 0.18),
                ],
                ORANGE,
                3,
            )
        )
        out.append(circle(cx - iw * 0.08, cy - ih * 0.02, 2.5, INK, 0))
        out.append(circle(cx + iw * 0.08, cy - ih * 0.02, 2.5, INK, 0))
    else:  # abstract
        for _ in range(3):
            out.append(
                circle(
                    ix + rnd.uniform(0.2, 0.8) * iw,
                    iy + rnd.uniform(0.3, 0.7) * ih,
                    rnd.uniform(0.1, 0.2) * iw,
                    rnd.choice([RED, TEAL, YELLOW, BLUE]),
                    3,
                )
            )
    return "".join(out)


def plant(x, base, s, pot=TEAL, leaf=GREEN, sw=5):
    """A potted plant standing on `base` (SVG y), centred on x, scale s."""
    out = []
    for a, l in ((-60, 1.0), (-25, 1.2), (10, 1.25), (45, 1.05), (75, 0.85), (-90, 0.8)):
        out.append(
            g(
                path(
                    f"M0,0 q{-18 * s:.1f},{-40 * s * l:.1f} 0,{-80 * s * l:.1f} "
                    f"q{18 * s:.1f},{40 * s * l:.1f} 0,{80 * s * l:.1f}z",
                    leaf,
                    sw,
                ),
                f"translate({x:.1f},{base - 50 * s:.1f}) rotate({a})",
            )
        )
    out.append(
        path(
            f"M{x - 30 * s:.1f},{base - 55 * s:.1f} h{60 * s:.1f} l{-8 * s:.1f},{55 * s:.1f} "
            f"h{-44 * s:.1f}z",
            pot,
            sw,
        )
    )
    out.append(rect(x - 34 * s, base - 62 * s, 68 * s, 14 * s, pot, sw, 3))
    return "".join(out)


def bookshelf(x, base, w, h, col, seed, sw=5):
    rnd = random.Random(seed)
    out = [rect(x, base - h, w, h, col, sw, 4)]
    shelves = 4
    sh = (h - 16) / shelves
    for i in range(shelves):
        sy = base - h + 8 + i * sh
        out.append(rect(x + 8, sy, w - 16, sh - 8, mix(col, INK, 0.45), 0))
        bx = x + 12
        while bx < x + w - 26:
            bw = rnd.uniform(9, 18)
            bh = rnd.uniform(sh * 0.55, sh * 0.9)
            c = rnd.choice([RED, TEAL, YELLOW, BLUE, CREAM, ORANGE, PURPLE])
            if rnd.random() < 0.15:
                out.append(
                    g(
                        rect(0, -bh, bw, bh, c, 3),
                        f"translate({bx:.1f},{sy + sh - 8:.1f}) rotate(-12)",
                    )
                )
                bx += bw + 8
            else:
                out.append(rect(bx, sy + sh - 8 - bh, bw, bh, c, 3, 1))
                bx += bw + 1
        out.append(rect(x + 4, sy + sh - 10, w - 8, 8, col, 3))
    return "".join(out)


def floor_lamp(x, base, h, shade=YELLOW, glow=True, sw=5):
    out = []
    if glow:
        out.append(ellipse(x, base - h + 20, 80, 60, "url(#lampglow)", 0))
    out.append(line(x, base - h + 30, x, base - 6, INK, 9))
    out.append(line(x, base - h + 30, x, base - 6, "#a08060", 4))
    out.append(ellipse(x, base - 4, 26, 7, "#7a5a40", sw))
    out.append(path(f"M{x - 22},{base - h} h44 l14,46 h-72z", shade, sw))
    return "".join(out)


def armchair(x, base, w, col, sw=5):
    h = w * 0.8
    out = [
        rect(x + 8, base - h, w - 16, h * 0.7, col, sw, 18),
        rect(x, base - h * 0.55, w, h * 0.4, mix(col, "#ffffff", 0.15), sw, 14),
        rect(x - 6, base - h * 0.65, 24, h * 0.55, col, sw, 10),
        rect(x + w - 18, base - h * 0.65, 24, h * 0.55, col, sw, 10),
        rect(x + 10, base - h * 0.15, 10, h * 0.15, INK, 0),
        rect(x + w - 20, base - h * 0.15, 10, h * 0.15, INK, 0),
    ]
    return "".join(out)


def cabinet(x, base, w, h, col, sw=5, doors=2):
    out = [rect(x, base - h, w, h, col, sw, 4)]
    dw = (w - 12) / doors
    for i in range(doors):
        dx = x + 6 + i * dw
        out.append(rect(dx + 2, base - h + 6, dw - 4, h - 12, mix(col, "#ffffff", 0.18), 3, 3))
        out.append(circle(dx + (dw - 12 if i % 2 == 0 else 12), base - h / 2, 4, INK, 0))
    return "".join(out)


def clock(x, y, r, sw=5):
    return (
        circle(x, y, r, CREAM, sw)
        + circle(x, y, r * 0.12, INK, 0)
        + line(x, y, x, y - r * 0.7, INK, 4)
        + line(x, y, x + r * 0.5, y + r * 0.15, INK, 4)
    )


def garland(x0, x1, y, sag, col_list, seed, flags=True):
    rnd = random.Random(seed)
    out = [
        path(
            f"M{x0:.1f},{y:.1f} Q{(x0 + x1) / 2:.1f},{y + sag * 2:.1f} {x1:.1f},{y:.1f}", "none", 4
        )
    ]
    n = max(3, int((x1 - x0) / 46))
    for i in range(1, n):
        t = i / n
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        c = col_list[i % len(col_list)]
        if flags:
            out.append(poly([(px - 14, py), (px + 14, py), (px, py + 30)], c, 3))
        else:
            out.append(circle(px, py + 8, 8, c, 3))
            out.append(circle(px, py + 8, 14, c, 0, extra='opacity="0.25"'))
    return "".join(out)


def pendant(x, y, h, shade, glow=True):
    out = [line(x, y, x, y + h, INK, 4)]
    if glow:
        out.append(ellipse(x, y + h + 40, 70, 50, "url(#lampglow)", 0))
    out.append(path(f"M{x - 34},{y + h + 34} q0,-34 34,-34 q34,0 34,34z", shade, 5))
    out.append(ellipse(x, y + h + 36, 10, 6, "#fff6cf", 3))
    return "".join(out)


# ---------------------------------------------------------------- set 1: the living room
LAMPGLOW = (
    '<radialGradient id="lampglow"><stop offset="0" stop-color="#fff4c0" stop-opacity="0.8"/>'
    '<stop offset="1" stop-color="#fff4c0" stop-opacity="0"/></radialGradient>'
)


def scene5_bg():
    W, H = 1734, 768
    b = [stripes(W, 0, 470, 58, "#f6cfa3", "#f0c090")]
    # cornice
    b.append(rect(-10, 0, W + 20, 26, "#e7a877", 5))
    # windows (wrapped so that the picture tiles)
    b.append(
        wrap(
            W,
            180,
            lambda x: window(x, 110, 300, 280, "#ffb36b", "#ff8f7a", seed=11)
            + curtain(x - 60, 96, 70, 320, "#d8573c")
            + curtain(x + 290, 96, 70, 320, "#d8573c", True),
        )
    )
    b.append(
        wrap(
            W,
            1050,
            lambda x: window(x, 110, 230, 280, "#ffb36b", "#ff8f7a", seed=12)
            + curtain(x - 55, 96, 62, 320, "#d8573c")
            + curtain(x + 223, 96, 62, 320, "#d8573c", True),
        )
    )
    b.append(
        wrap(
            W,
            720,
            lambda x: frame_pic(x, 150, 130, 100, "hills", 3)
            + frame_pic(x + 150, 170, 80, 90, "cat", 4),
        )
    )
    b.append(
        wrap(
            W,
            1500,
            lambda x: clock(x + 60, 200, 48) + frame_pic(x - 20, 290, 150, 110, "abstract", 6),
        )
    )
    # wainscot
    b.append(rect(-10, 470, W + 20, FLOOR_Y - 470, "#c9865a", 5))
    p = fit_period(W, 144.5)
    x = 0.0
    while x < W - 1:
        b.append(rect(x + 14, 492, p - 28, FLOOR_Y - 520, "#d6956a", 3, 4))
        x += p
    b.append(rect(-10, 462, W + 20, 16, "#e7a877", 5))
    # back floor up to the floor line; below it the void (added unhazed by far())
    b.append(rect(-10, FLOOR_Y - 14, W + 20, 16, "#8f5530", 4))
    return doc(W, H, "".join(b))


def scene5_mid_0():
    W, H = 1616, 260
    rnd = random.Random(5)
    b = []

    # a long wall shelf with things on it, and string lights above
    def shelf(x):
        s = [
            rect(x, 150, 420, 16, "#b0703f", 5, 3),
            poly([(x + 40, 166), (x + 60, 166), (x + 40, 196)], "#8f5530", 4),
            poly([(x + 360, 166), (x + 380, 166), (x + 380, 196)], "#8f5530", 4),
            plant(x + 60, 152, 0.7, "#e0533c"),
            rect(x + 130, 92, 16, 58, TEAL, 4, 2),
            rect(x + 148, 100, 14, 50, YELLOW, 4, 2),
            rect(x + 164, 86, 18, 64, CREAM, 4, 2),
            g(rect(0, -52, 14, 52, BLUE, 4, 2), f"translate({x + 186},150) rotate(14)"),
            frame_pic(x + 250, 66, 90, 84, "cat", 8),
            circle(x + 385, 128, 20, ORANGE, 4),
            rect(x + 375, 108, 20, 6, INK, 0),
        ]
        return "".join(s)

    b.append(wrap(W, 120, shelf))
    b.append(
        wrap(
            W,
            980,
            lambda x: frame_pic(x, 40, 150, 120, "hills", 9)
            + frame_pic(x + 180, 70, 100, 90, "abstract", 10),
        )
    )
    b.append(wrap(W, 700, lambda x: clock(x, 90, 40)))
    # string lights across the whole width, seamless: one sag per period
    p = fit_period(W, 404)
    x = 0.0
    while x < W - 1:
        b.append(
            garland(x, x + p, 8, 16, [YELLOW, "#ff9e6b", "#ffe69a", PINK], int(x), flags=False)
        )
        x += p
    return doc(W, H, "".join(b))


def scene5_mid_1():
    W, H = 2123, 440
    base = H - 140  # back furniture stands a little above the world's floor line
    soft = INK_SOFT
    b = []
    b.append(wrap(W, 80, lambda x: bookshelf(x, base, 190, 280, "#a86a3c", 31, 4)))
    b.append(wrap(W, 340, lambda x: floor_lamp(x, base, 260, "#ffcf6e", True, 4)))
    b.append(wrap(W, 430, lambda x: armchair(x, base, 170, "#5aa59c", 4)))

    def tv(x):
        return (
            cabinet(x, base, 300, 90, "#c07b45", 4, 3)
            + rect(x + 40, base - 250, 220, 140, "#3a3440", 5, 8)
            + rect(x + 54, base - 236, 192, 112, "#6fb7d8", 3, 4)
            + path(f"M{x + 60},{base - 130} l50,-50 l40,30 l40,-60 l50,76z", "#9ad4ea", 0)
            + rect(x + 130, base - 110, 40, 20, "#3a3440", 4)
            + plant(x + 30, base - 90, 0.55, YELLOW)
        )

    b.append(wrap(W, 760, tv))
    b.append(wrap(W, 1170, lambda x: plant(x, base, 1.3, "#d8573c")))
    b.append(
        wrap(
            W,
            1290,
            lambda x: cabinet(x, base, 180, 120, "#e0a15e", 4, 2)
            + rect(x + 30, base - 170, 30, 50, CREAM, 4, 4)
            + circle(x + 120, base - 150, 30, SKY, 4)
            + rect(x + 105, base - 125, 30, 5, INK, 0),
        )
    )
    b.append(wrap(W, 1560, lambda x: bookshelf(x, base, 150, 230, "#b8783f", 32, 4)))
    b.append(
        wrap(
            W,
            1800,
            lambda x: armchair(x, base, 200, "#e08a4f", 4)
            + floor_lamp(x + 260, base, 230, "#fff0b0", True, 4),
        )
    )
    # a soft veil pushes the back furniture behind the world
    return doc(W, H, g("".join(b), extra='opacity="0.93"'), LAMPGLOW)


def scene5_front1():
    W, H = 641, 200
    b = []
    # skirting board at the back edge of the floor, with sockets and a cable
    b.append(rect(-10, 40, W + 20, 34, "#e7b98c", 5))
    b.append(rect(-10, 74, W + 20, 10, "#b0703f", 4))
    b.append(
        wrap(
            W,
            120,
            lambda x: rect(x, 48, 34, 20, CREAM, 3, 4)
            + circle(x + 11, 58, 3, INK, 0)
            + circle(x + 23, 58, 3, INK, 0),
        )
    )
    b.append(
        wrap(
            W,
            420,
            lambda x: rect(x, 48, 34, 20, CREAM, 3, 4)
            + circle(x + 11, 58, 3, INK, 0)
            + circle(x + 23, 58, 3, INK, 0),
        )
    )
    # below the floor line (y 72 here) the void is added unhazed by far()
    return doc(W, H, "".join(b))


def scene5_front0():
    W, H = 957, 200
    b = []
    # bunting from hook to hook and two pendant lamps; both ends stay clear (tiles are spaced 1280)
    b.append(circle(30, 10, 8, "#b0703f", 4) + circle(W - 30, 10, 8, "#b0703f", 4))
    b.append(garland(30, W - 30, 10, 40, [RED, YELLOW, TEAL, ORANGE, BLUE], 7))
    b.append(pendant(260, 0, 60, "#3f9c94"))
    b.append(pendant(700, 0, 90, "#e0533c"))
    return doc(W, H, "".join(b), LAMPGLOW)


def scene5_front2():
    W, H = 128, 160
    # The strip sits over the floor (its bottom at y 80, every 256 points, faster than the world),
    # so anything it shows crosses gaps, traps and the runner's feet five times a screen; the
    # living room's near layer is left clear, a picture of nothing at the strip's size.
    return doc(W, H, "")


# ---------------------------------------------------------------- set 2: the kitchen
KITCHEN_BAND = 330  # the near band's height: counters over the floor; the slow wall shows above
BEDROOM_BAND = 300


def scene6_wall():
    """The kitchen's back wall, scrolling slowly behind the counters: upper cabinets, a window,
    tiles, a shelf of jars, hanging pans and a clock. Below y 438 the counters hide it."""
    W, H = 1440, 768
    b = [rect(0, 0, W, H, "#fbe6b8", 0)]
    b.append(rect(-10, 250, W + 20, 300, "#bfe3cf", 0))
    p = fit_period(W, 48)
    x = 0.0
    while x < W:
        b.append(line(x, 250, x, 550, "#8fc4ab", 3))
        x += p
    for y in range(250, 551, 48):
        b.append(line(0, y, W, y, "#8fc4ab", 3))

    def uppers(x, n):
        return "".join(cabinet(x + i * 150, 220, 146, 160, "#f3c26b", 5, 1) for i in range(n))

    b.append(wrap(W, 40, lambda x: uppers(x, 3)))
    b.append(wrap(W, 980, lambda x: uppers(x, 2)))
    b.append(rect(-10, 0, W + 20, 40, "#e8c685", 5))
    b.append(
        wrap(
            W,
            560,
            lambda x: window(x, 70, 280, 200, "#8fd6f5", "#d9f2ff", seed=21)
            + plant(x + 60, 288, 0.45, RED)
            + plant(x + 220, 288, 0.45, YELLOW),
        )
    )

    def utensils(x):
        out = [line(x, 300, x + 200, 300, "#8a8a8a", 6)]
        for i, kind in enumerate(("ladle", "pan", "spatula", "whisk")):
            ux = x + 25 + i * 50
            out.append(line(ux, 300, ux, 350, INK, 4))
            if kind == "pan":
                out.append(circle(ux, 380, 30, "#555a66", 5))
            elif kind == "ladle":
                out.append(circle(ux, 375, 14, SILVER, 4))
            elif kind == "spatula":
                out.append(rect(ux - 12, 348, 24, 34, RED, 4, 4))
            else:
                out.append(ellipse(ux, 372, 12, 24, "none", 4))
        return "".join(out)

    b.append(wrap(W, 1240, utensils))

    def jars(x):
        out = [rect(x, 392, 260, 14, "#b0703f", 4, 3)]
        for k, c in enumerate((YELLOW, "#f7e2b0", "#d9824a", RED)):
            out.append(
                rect(x + 14 + k * 60, 340 - k % 2 * 10, 44, 52 + k % 2 * 10, c, 4, 8)
                + rect(x + 10 + k * 60, 332 - k % 2 * 10, 52, 12, "#b0703f", 3, 3)
            )
        return "".join(out)

    b.append(wrap(W, 120, jars))
    b.append(wrap(W, 1330, lambda x: clock(x, 140, 46)))
    return doc(W, H, "".join(b))


def scene6_bg():
    """The kitchen's near furniture: a run of counters with drawers, an oven and a dishwasher,
    over the floor line; below it the gap's void."""
    W, H = 1868, KITCHEN_BAND
    fl = H - 128
    b = [rect(0, 0, W, H, "#e6e1d6", 0)]
    p = fit_period(W, 155.7)
    x, i = 0.0, 0
    while x < W - 1:
        kind = ("drawers", "doors", "oven", "doors", "drawers", "dishwasher")[i % 6]
        b.append(kitchen_cabinet(x + 3, 26, p - 6, fl - 14 - 26, kind))
        x += p
        i += 1
    b.append(rect(-10, fl - 14, W + 20, 14, "#b0703f", 4))
    b.append(rect(-10, 2.5, W + 20, 24, "#f3f0ea", 5))
    b.append(rect(-10, 18, W + 20, 8, "#cfc8ba", 0))
    b.append(wrap(W, 700, lambda x: rect(x, -4, 120, 8, "#d9a066", 3, 2)))  # a cutting board
    return doc(W, H, "".join(b))


def kitchen_cabinet(x, y, w, h, kind):
    base = [rect(x, y, w, h, "#ef7a55", 5, 4)]
    if kind == "oven":
        base = [
            rect(x, y, w, h, "#6f7c8c", 5, 4),
            rect(x + 12, y + 34, w - 24, h - 50, "#3d3f48", 4, 8),
            rect(x + 20, y + 42, w - 40, h - 70, "#f29a3a", 0, 6, extra='opacity="0.55"'),
        ]
        base += [circle(x + 22 + k * (w - 44) / 3, y + 16, 6, "#e6e1d6", 3) for k in range(4)]
    elif kind == "dishwasher":
        base = [
            rect(x, y, w, h, "#cfd6de", 5, 4),
            rect(x + 10, y + 10, w - 20, 14, "#9aa3ad", 3, 4),
            line(x + 10, y + 40, x + w - 10, y + 40, "#9aa3ad", 3),
        ]
    elif kind == "drawers":
        for k in range(3):
            top = y + 8 + k * (h - 16) / 3
            base.append(rect(x + 8, top, w - 16, (h - 16) / 3 - 6, "#f59a72", 3, 3))
            base.append(rect(x + w / 2 - 16, top + 12, 32, 6, "#e6e1d6", 3, 3))
    else:
        base.append(rect(x + 8, y + 8, w / 2 - 12, h - 16, "#f59a72", 3, 3))
        base.append(rect(x + w / 2 + 4, y + 8, w / 2 - 12, h - 16, "#f59a72", 3, 3))
        base.append(rect(x + w / 2 - 14, y + 24, 6, 30, "#e6e1d6", 3, 3))
        base.append(rect(x + w / 2 + 8, y + 24, 6, 30, "#e6e1d6", 3, 3))
    return "".join(base)


# ---------------------------------------------------------------- set 3: the bedroom at night
def scene8_wall():
    """The bedroom's walls at night, scrolling slowly behind its low furniture: starry wallpaper,
    moonlit windows, posters, a guitar and fairy lights. Below y 468 the furniture hides it."""
    W, H = 1600, 768
    rnd = random.Random(8)
    b = [rect(0, 0, W, H, "#4a4a86", 0)]
    b.append(stripes(W, 0, H, 64, "#4f5090", "#474782", phase=0.25))
    for _ in range(60):
        x, y = rnd.uniform(0, W), rnd.uniform(30, 480)
        b.append(wrap(W, x, lambda xx, y=y: poly(star_points(xx, y, 6, 2.5), "#8f8fd0", 0)))
    b.append(rect(-10, 0, W + 20, 24, "#35356a", 5))
    b.append(
        wrap(
            W,
            140,
            lambda x: window(x, 90, 240, 230, "#1d2350", "#3b3f7a", "#d8d0f0", True, 31)
            + curtain(x - 50, 76, 56, 300, "#8a63c7")
            + curtain(x + 234, 76, 56, 300, "#8a63c7", True),
        )
    )
    b.append(
        wrap(
            W,
            760,
            lambda x: rect(x, 170, 110, 150, "#ffd04d", 5, 3)
            + poly(star_points(x + 55, 240, 36, 15), "#e0533c", 4)
            + rect(x + 140, 200, 90, 120, "#6cbf5a", 5, 3)
            + circle(x + 185, 250, 26, "#ffffff", 4),
        )
    )

    def guitar(x):
        return g(
            ellipse(0, 60, 40, 50, "#e08a4f", 5)
            + ellipse(0, 0, 30, 36, "#e08a4f", 5)
            + circle(0, 40, 12, INK, 0)
            + rect(-7, -140, 14, 120, "#7a4b2a", 4)
            + rect(-12, -170, 24, 34, "#7a4b2a", 4, 4),
            f"translate({x},{380}) rotate(-12)",
        )

    b.append(wrap(W, 1180, guitar))
    b.append(wrap(W, 1320, lambda x: cabinet(x, 560, 200, 420, "#6b4b9a", 5, 2)))
    p = fit_period(W, 400)
    xx = 0.0
    while xx < W - 1:
        b.append(
            garland(xx, xx + p, 30, 18, ["#ffd04d", "#f3d6f0", "#8fd6f5"], int(xx) + 5, flags=False)
        )
        xx += p
    return doc(W, H, "".join(b))


def scene8_bg():
    """The bedroom's near furniture in front of a low panelled wall: a bed, bedside tables with
    lamps, a toy chest and a low bookcase, over the floor line; below it the gap's void."""
    W, H = 1698, BEDROOM_BAND
    fl = H - 128
    b = [rect(0, 0, W, H, "#3c3c72", 0)]
    p = fit_period(W, 141.5)
    x = 0.0
    while x < W - 1:
        b.append(rect(x + 12, 32, p - 24, fl - 52, "#45457e", 3, 4))
        x += p
    b.append(rect(-10, 2.5, W + 20, 18, "#35356a", 5))

    def bed(x):
        return (
            rect(x, 36, 26, fl - 36, "#7a4b8c", 5, 6)
            + rect(x + 26, 84, 400, 56, "#f3d6f0", 5, 10)
            + rect(x + 26, 70, 400, 36, "#8a63c7", 5, 14)
            + rect(x + 40, 52, 110, 40, WHITE, 5, 18)
            + rect(x + 26, 140, 400, fl - 140, "#7a4b8c", 5, 4)
            + rect(x + 400, 60, 26, fl - 60, "#7a4b8c", 5, 6)
        )

    b.append(wrap(W, 460, bed))

    def bedside(x):
        return (
            ellipse(x + 35, 70, 90, 60, "url(#lampglow)", 0)
            + cabinet(x, fl, 70, 90, "#7a4b8c", 4, 1)
            + rect(x + 26, fl - 120, 18, 30, "#d8d0f0", 4, 3)
            + path(f"M{x + 8},{fl - 118} l14,-40 h26 l14,40z", "#ffd04d", 5)
        )

    b.append(wrap(W, 370, bedside))
    b.append(
        wrap(
            W,
            960,
            lambda x: rect(x, fl - 80, 160, 80, "#e08a4f", 5, 8)
            + rect(x, fl - 92, 160, 22, "#c46a3a", 5, 8)
            + circle(x + 40, fl - 40, 14, "#ffd04d", 4)
            + poly(star_points(x + 110, fl - 40, 16, 7), "#8fd6f5", 4),
        )
    )

    def bookcase(x):
        out = [
            rect(x, fl - 130, 220, 130, "#8a6642", 5, 4),
            line(x + 4, fl - 66, x + 216, fl - 66, INK, 4),
        ]
        for k in range(9):
            out.append(
                rect(
                    x + 12 + k * 22,
                    fl - 122 + (k % 3) * 4,
                    16,
                    52 - (k % 3) * 4,
                    ("#5f89c9", "#d1a23b", "#c4553c", "#6cbf5a")[k % 4],
                    3,
                    2,
                )
            )
        return "".join(out)

    b.append(wrap(W, 1260, bookcase))
    b.append(rect(-10, fl - 8, W + 20, 10, "#2e2e5c", 4))
    return doc(W, H, "".join(b), LAMPGLOW)


def scene8_front0():
    W, H = 1645, 160

    # Sparse clutter in front of the floor's body, over the world: everything stays below 60
    # points above the map's bottom (SVG y 100), well under the floor line, so the top of a gap's
    # hole and every hazard stay in view.
    def slippers(x):
        return (
            ellipse(x, 140, 34, 13, "#c46a8f", 5)
            + ellipse(x + 62, 146, 34, 13, "#c46a8f", 5)
            + ellipse(x - 8, 136, 12, 6, "#f3d6f0", 0)
            + ellipse(x + 54, 142, 12, 6, "#f3d6f0", 0)
        )

    def books(x):
        return rect(x, 134, 110, 22, "#5f89c9", 5, 3) + rect(x + 10, 112, 96, 22, "#d1a23b", 5, 3)

    def sock(x):
        return path(
            f"M{x},{120} v22 q0,12 14,12 h26 q8,0 8,-8 q0,-8 -8,-8 h-16 v-18z", "#8fd6f5", 5
        )

    b = [wrap(W, 260, slippers), wrap(W, 930, books), wrap(W, 1420, sock)]
    return doc(W, H, g("".join(b), extra='opacity="0.92"'))


# ---------------------------------------------------------------- set 4: the bonus party room
def scene7_bg():
    W, H = 1578, 768
    rnd = random.Random(7)
    defs = (
        '<radialGradient id="glow"><stop offset="0" stop-color="#fff2b0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#fff2b0" stop-opacity="0"/></radialGradient>'
    )
    b = [rect(0, 0, W, H, "#f7a93a", 0)]
    # sunburst rays, one full turn per picture width so the edges meet
    p = fit_period(W, 131.5)
    x = 0.0
    while x < W - 1:
        b.append(
            poly(
                [(x, 0), (x + p / 2, 0), (x + p * 0.25 + 20, 620), (x + p * 0.25 - 20, 620)],
                "#ffc65c",
                0,
            )
        )
        x += p
    b.append(wrap(W, 400, lambda xx: ellipse(xx, 300, 420, 280, "url(#glow)", 0)))
    b.append(wrap(W, 1190, lambda xx: ellipse(xx, 300, 380, 260, "url(#glow)", 0)))

    # disco balls on strings
    def disco(xx, y):
        s = [line(xx, 0, xx, y - 40, INK, 4), circle(xx, y, 42, SILVER, 5)]
        for k in range(-2, 3):
            s.append(line(xx - 40, y + k * 14, xx + 40, y + k * 14, "#9aa3ad", 2))
            s.append(line(xx + k * 14, y - 40, xx + k * 14, y + 40, "#9aa3ad", 2))
        s.append(circle(xx - 14, y - 14, 8, "#ffffff", 0))
        return "".join(s)

    b.append(wrap(W, 300, lambda xx: disco(xx, 130)))
    b.append(wrap(W, 1100, lambda xx: disco(xx, 100)))
    # bunting, seamless: one loop per period
    p = fit_period(W, 394.5)
    x = 0.0
    while x < W - 1:
        b.append(garland(x, x + p, 30, 30, [RED, "#ffffff", BLUE, PINK, GREEN], int(x) + 1))
        x += p
    # sparkles
    for _ in range(40):
        sx, sy = rnd.uniform(0, W), rnd.uniform(180, 560)
        r = rnd.uniform(6, 14)
        b.append(
            wrap(
                W,
                sx,
                lambda xx, sy=sy, r=r: poly(star_points(xx, sy, r, r * 0.35, 4), "#fffbe0", 0),
            )
        )
    # stage floor up to the floor line; below it the void (added unhazed by far())
    b.append(rect(-10, FLOOR_Y - 10, W + 20, 14, "#b8461e", 4))
    return doc(W, H, "".join(b), defs)


def scene7_front0():
    W, H = 1578, 400
    fy = H - 128  # floor line
    rnd = random.Random(70)
    b = []

    def balloons(x, y0):
        s = []
        for dx, dy, c in ((-40, -40, RED), (10, -80, YELLOW), (50, -30, BLUE), (-10, -130, PINK)):
            bx, by = x + dx, y0 + dy - 80
            s.append(path(f"M{bx},{by + 40} q-10,40 {x - bx},{y0 - by - 40}", "none", 3))
            s.append(ellipse(bx, by, 30, 38, c, 5))
            s.append(ellipse(bx - 10, by - 14, 7, 11, "#ffffff", 0, extra='opacity="0.6"'))
            s.append(poly([(bx - 6, by + 44), (bx + 6, by + 44), (bx, by + 36)], c, 3))
        return "".join(s)

    def gifts(x):
        s = []
        for dx, w, h, c, rb in (
            (0, 80, 70, RED, YELLOW),
            (70, 60, 50, TEAL, PINK),
            (20, 50, 40, PURPLE, YELLOW),
        ):
            y = fy - 4 - h if dx != 20 else fy - 74 - h
            s.append(
                rect(x + dx, y, w, h, c, 5, 4)
                + rect(x + dx + w / 2 - 6, y, 12, h, rb, 3)
                + path(
                    f"M{x + dx + w / 2},{y} q-20,-22 -26,-4 q8,8 26,4 q20,-22 26,-4 q-8,8 -26,4",
                    rb,
                    3,
                )
            )
        return "".join(s)

    b.append(wrap(W, 160, lambda x: balloons(x, fy - 4)))
    b.append(wrap(W, 560, gifts))
    b.append(wrap(W, 980, lambda x: balloons(x, fy - 4)))
    b.append(wrap(W, 1300, gifts))
    for _ in range(60):
        cx, cy = rnd.uniform(0, W), rnd.uniform(60, fy - 12)  # never below the floor line
        c = rnd.choice([RED, YELLOW, BLUE, PINK, GREEN, "#ffffff"])
        a = rnd.uniform(0, 180)
        b.append(
            wrap(
                W,
                cx,
                lambda xx, cy=cy, c=c, a=a: g(
                    rect(-6, -3, 12, 6, c, 0), f"translate({xx:.1f},{cy:.1f}) rotate({a:.0f})"
                ),
            )
        )
    return doc(W, H, "".join(b))


def scene7_mid():
    """The party room's near furniture, faster than its wall: a cake table, speakers and a
    snack table over the floor line; transparent above them and below the line."""
    W, H = 1500, 400
    fy = H - 128 - 3  # feet on the floor line, outlines above it

    def cake_table(x):
        return (
            rect(x, fy - 110, 220, 16, "#ffffff", 5, 4)
            + path(f"M{x},{fy - 96} h220 l-14,40 h-192z", "#e8432e", 5)
            + rect(x + 20, fy - 56, 14, 56, "#8a3a1c", 4)
            + rect(x + 186, fy - 56, 14, 56, "#8a3a1c", 4)
            + rect(x + 70, fy - 170, 80, 60, "#ffd9e6", 5, 8)
            + rect(x + 70, fy - 150, 80, 12, "#e8432e", 0)
            + rect(x + 106, fy - 196, 8, 26, "#4f8fd6", 3, 2)
            + ellipse(x + 110, fy - 204, 6, 9, "#ffc83a", 3)
        )

    def speaker(x):
        return (
            rect(x, fy - 190, 110, 190, "#3b3f52", 5, 8)
            + circle(x + 55, fy - 130, 34, "#2a2d3c", 4, stroke="#6b6f86")
            + circle(x + 55, fy - 130, 12, "#ffc65c", 3)
            + circle(x + 55, fy - 46, 22, "#2a2d3c", 4, stroke="#6b6f86")
        )

    def snacks(x):
        return (
            rect(x, fy - 80, 160, 14, "#4f8fd6", 5, 4)
            + rect(x + 14, fy - 66, 12, 66, "#8a3a1c", 4)
            + rect(x + 134, fy - 66, 12, 66, "#8a3a1c", 4)
            + ellipse(x + 50, fy - 88, 34, 12, "#ffc65c", 4)
            + rect(x + 100, fy - 120, 30, 40, "#e8432e", 4, 6)
        )

    b = [
        wrap(W, 120, speaker),
        wrap(W, 420, cake_table),
        wrap(W, 900, snacks),
        wrap(W, 1280, speaker),
    ]
    return doc(W, H, "".join(b))


def far(fn, amount, toward="#fff3e0", void_y=None):
    """Push a far picture back behind the world: softer, thinner outlines and its colours drawn
    `amount` of the way toward `toward` (haze), so furniture and items in front read first. A
    picture that reaches the bottom gets the gap's void below `void_y`, outside the haze, so a
    hole is as dark in every room."""

    def picture():
        text = fn().replace(f'stroke="{INK}"', f'stroke="{INK_SOFT}"')
        text = re.sub(
            r'stroke-width="(\d+(?:\.\d+)?)"',
            lambda m: f'stroke-width="{max(2.0, float(m.group(1)) * 0.65):g}"',
            text,
        )
        head, rest = text.split(">", 1)
        w = head.split('width="')[1].split('"')[0]
        h = head.split('height="')[1].split('"')[0]
        body = rest.rsplit("</svg>", 1)[0]
        k = 1 - amount
        r, gg, b = (int(toward[i : i + 2], 16) / 255 * amount for i in (1, 3, 5))
        flt = (
            f'<filter id="far" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
            f'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            f'values="{k:.3f} 0 0 0 {r:.3f} 0 {k:.3f} 0 0 {gg:.3f} 0 0 {k:.3f} 0 {b:.3f} 0 0 0 1 0"/></filter>'
        )
        hole = gap_void(float(w), void_y, float(h)) if void_y is not None else ""
        return f'{head}><defs>{flt}</defs><g filter="url(#far)">{body}</g>{hole}</svg>\n'

    return picture


PICTURES = {
    "bg/scene5_bg.png.svg": far(scene5_bg, 0.32, void_y=FLOOR_Y),
    "bg/scene5_mid_0.png.svg": far(scene5_mid_0, 0.28),
    "bg/scene5_mid_1.png.svg": far(scene5_mid_1, 0.3),
    "bg/scene5_front1.png.svg": far(scene5_front1, 0.12, "#3a2414", void_y=200 - 128),
    "bg/scene5_front0.png.svg": far(scene5_front0, 0.15),
    "bg/scene5_front2.png.svg": scene5_front2,
    "bg/scene6_wall.jpg.svg": far(scene6_wall, 0.34),
    "bg/scene6_bg.jpg.svg": far(scene6_bg, 0.1, void_y=KITCHEN_BAND - 128),
    "bg/scene8_wall.jpg.svg": far(scene8_wall, 0.3, "#4a4a86"),
    "bg/scene8_bg.jpg.svg": far(scene8_bg, 0.1, "#4a4a86", void_y=BEDROOM_BAND - 128),
    "bg/scene8_front0.png.svg": scene8_front0,
    "bg/scene7_bg.jpg.svg": far(scene7_bg, 0.2, void_y=FLOOR_Y),
    "bg/scene7_front0.png.svg": far(scene7_front0, 0.15),
    "bg/scene7_mid.png.svg": far(scene7_mid, 0.08),
}

if __name__ == "__main__":
    for rel, fn in PICTURES.items():
        write(rel, fn())
        print("wrote", rel)
