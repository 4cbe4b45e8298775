"""Small helpers shared by the art generators: palette, SVG documents, shapes, wrap-around tiling.

Every generator writes SVG sources under assets/; the bake rasterises them at the SVG's
width/height in pixels. Coordinates here are SVG's (y down); the game's are y up.
"""
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

INK = "#3a2414"  # the one outline colour (assets/STYLE.md)
INK_SOFT = "#6b4a32"  # outlines of far scenery (pushed back)
WHITE = "#fffaf0"

# Shared accents (rooms add their own)
RED = "#e0533c"
ORANGE = "#f29a3a"
YELLOW = "#ffd04d"
GOLD = "#f6b928"
GOLD_DARK = "#c98a12"
GREEN = "#6cbf5a"
TEAL = "#3f9c94"
BLUE = "#4f8fd6"
SKY = "#9fd3f0"
PURPLE = "#8a63c7"
PINK = "#f08aa8"
BROWN = "#9a5e34"
BROWN_DARK = "#6b3f22"
CREAM = "#fbeccb"
GREY = "#9aa3ad"
SILVER = "#cfd6de"
COPPER = "#d9824a"


def doc(w, h, body, extra_defs=""):
    defs = f"<defs>{extra_defs}</defs>" if extra_defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
        f'viewBox="0 0 {w} {h}">{defs}{body}</svg>\n'
    )


def write(relpath, text):
    path = os.path.join(ASSETS, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def st(fill, sw=5, stroke=INK, extra=""):
    s = f'fill="{fill}"'
    if sw:
        s += f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def rect(x, y, w, h, fill, sw=5, rx=0, stroke=INK, extra=""):
    return (
        f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx:g}" '
        f"{st(fill, sw, stroke, extra)}/>"
    )


def circle(cx, cy, r, fill, sw=5, stroke=INK, extra=""):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {st(fill, sw, stroke, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, sw=5, stroke=INK, extra=""):
    return (
        f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
        f"{st(fill, sw, stroke, extra)}/>"
    )


def path(d, fill, sw=5, stroke=INK, extra=""):
    return f'<path d="{d}" {st(fill, sw, stroke, extra)}/>'


def poly(points, fill, sw=5, stroke=INK, extra=""):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" {st(fill, sw, stroke, extra)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=5, extra=""):
    return (
        f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
        f'stroke-width="{sw:g}" stroke-linecap="round" {extra}/>'
    )


def g(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>{body}</g>"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def wrap(width, x, draw):
    """Draw `draw(x)` at x and at x ± width, so that a picture `width` wide tiles seamlessly with
    itself along x whatever crosses its edges (the SVG viewport clips the rest)."""
    return draw(x - width) + draw(x) + draw(x + width)


def fit_period(width, approx):
    """A period close to `approx` that divides `width` exactly (for stripes and planks)."""
    n = max(1, round(width / approx))
    return width / n


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    a = [int(c1[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(lerp(x, y, t)):02x}" for x, y in zip(a, b))
