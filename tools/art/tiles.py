#!/usr/bin/env python3
"""The map tileset (assets/map/tiles.png.svg): 8 x 3 tiles of 64 x 64, ids as docs/maps.md lists.

Middle tiles tile with themselves and with their ends along x; outlines are drawn only on edges
that face open space (the top of a floor, the outer side of an end), so runs of tiles read as one
piece.
"""
from svg import *

T = 64
WOOD = "#c98a55"
WOOD_TOP = "#e2a86f"
WOOD_DARK = "#9a6238"
BODY = "#6e4429"
BODY_DARK = "#573420"
TABLE = "#d49a5c"
TABLE_DARK = "#a86f3a"
SHELF = "#b97b46"
MATTRESS = "#fff1d6"
BLANKET = "#7fb8a4"
BLANKET_DARK = "#5f9a86"
BEDWOOD = "#a0643a"
PLASTER = "#e9a27a"
PLASTER_DARK = "#d4835a"
SW = 5


def tile(i, body):
    x, y = (i % 8) * T, (i // 8) * T
    return (f'<g transform="translate({x},{y})"><clipPath id="t{i}"><rect width="{T}" height="{T}"/></clipPath>'
            f'<g clip-path="url(#t{i})">{body}</g></g>')


def floor_top(left, right):
    b = [rect(-10, 0, T + 20, T + 10, WOOD, 0)]
    b.append(rect(-10, 0, T + 20, 12, WOOD_TOP, 0))
    for yy in (12, 38):
        b.append(line(-10, yy, T + 10, yy, WOOD_DARK, 3))
    b.append(line(22, 12, 22, 38, WOOD_DARK, 3))
    b.append(line(50, 38, 50, T, WOOD_DARK, 3))
    b.append(line(-10, 2.5, T + 10, 2.5, INK, SW))
    if left:
        b.append(path(f"M2.5,{T + 10} V10 Q2.5,2.5 10,2.5", "none", SW))
    if right:
        b.append(path(f"M{T - 2.5},{T + 10} V10 Q{T - 2.5},2.5 {T - 10},2.5", "none", SW))
    return "".join(b)


def floor_body(left, right):
    b = [rect(-10, -10, T + 20, T + 20, BODY, 0)]
    b.append(rect(-10, 40, T + 20, 10, BODY_DARK, 0))
    b.append(rect(26, -10, 12, T + 20, BODY_DARK, 0, extra='opacity="0.6"'))
    if left:
        b.append(line(2.5, -10, 2.5, T + 10, INK, SW))
    if right:
        b.append(line(T - 2.5, -10, T - 2.5, T + 10, INK, SW))
    return "".join(b)


def slab(color, dark, left, right, bracket=None, leg=None):
    b = []
    x0 = 4 if left else -10
    x1 = T - 4 if right else T + 10
    if leg == "left":
        b.append(rect(8, 20, 14, T, dark, SW, 2))
    if leg == "right":
        b.append(rect(T - 22, 20, 14, T, dark, SW, 2))
    if bracket == "left":
        b.append(poly([(10, 22), (30, 22), (10, 52)], dark, 4))
    if bracket == "right":
        b.append(poly([(T - 10, 22), (T - 30, 22), (T - 10, 52)], dark, 4))
    b.append(rect(x0, 2.5, x1 - x0, 19, color, SW, 6 if (left or right) else 0))
    b.append(rect(x0 + 3, 14, x1 - x0 - 6, 5, dark, 0, extra='opacity="0.5"'))
    return "".join(b)


def leg(side):
    x = 8 if side == "left" else T - 22
    return rect(x, -10, 14, T + 6, TABLE_DARK, SW, 2) + rect(x - 3, T - 10, 20, 8, TABLE_DARK, 4, 3)


def mattress(left, right):
    b = []
    x0 = 14 if left else -10
    x1 = T - 14 if right else T + 10
    b.append(rect(x0, 2.5, x1 - x0, 30, MATTRESS, SW, 6 if (left or right) else 0))
    b.append(rect(x0 + (16 if left else 0), 8, x1 - x0 - (16 if left else 0), 26, BLANKET, SW, 4 if left else 0))
    b.append(rect(-10, 36, T + 20, T, BEDWOOD, 0))
    b.append(line(-10, 36, T + 10, 36, INK, SW))
    if left:
        b.append(rect(2.5, -10, 14, T + 20, BEDWOOD, SW, 4) + circle(9.5, 6, 6, BEDWOOD, 4))
        b.append(rect(20, 6, 22, 14, "#ffffff", 4, 6))
    if right:
        b.append(rect(T - 16.5, 12, 14, T, BEDWOOD, SW, 4))
    return "".join(b)


def bed_frame(left, right):
    b = [rect(-10, -10, T + 20, 36, BEDWOOD, 0), line(-10, 26, T + 10, 26, INK, SW)]
    b.append(path("M-10,0 q16,10 32,0 t32,0 t32,0", "none", 3, BLANKET_DARK))
    if left:
        b.append(rect(2.5, -10, 14, T + 6, BEDWOOD, SW, 3))
    if right:
        b.append(rect(T - 16.5, -10, 14, T + 6, BEDWOOD, SW, 3))
    return "".join(b)


def wall_top():
    """Top of a raised stretch of ground: the same boards as a floor top over a brick body, so a
    run of them reads as one raised floor (no side outlines: the tile repeats along x)."""
    b = [rect(-10, 0, T + 20, T + 10, PLASTER, 0),
         rect(-10, 0, T + 20, 12, WOOD_TOP, 0), rect(-10, 12, T + 20, 14, WOOD, 0),
         line(-10, 26, T + 10, 26, INK, 4), line(-10, 2.5, T + 10, 2.5, INK, SW), line(30, 12, 30, 26, WOOD_DARK, 3)]
    b += bricks(26)
    return "".join(b)


def bricks(y0):
    out = []
    for r, yy in enumerate(range(y0, T + 1, 19)):
        out.append(line(-10, yy, T + 10, yy, "#b86a45", 3))
        off = 0 if r % 2 == 0 else 32
        for x in (off, off + 32):
            x %= T
            out.append(line(x, yy, x, yy + 19, "#b86a45", 3))
    return out


def wall_body():
    b = [rect(-10, -10, T + 20, T + 20, PLASTER, 0)]
    b += bricks(-12)
    return "".join(b)


TILES = [
    floor_top(True, False), floor_top(False, False), floor_top(False, True),
    floor_body(True, False), floor_body(False, False), floor_body(False, True),
    floor_top(True, True), floor_body(True, True),
    slab(TABLE, TABLE_DARK, True, False, leg="left"), slab(TABLE, TABLE_DARK, False, False),
    slab(TABLE, TABLE_DARK, False, True, leg="right"), leg("left"), leg("right"),
    slab(SHELF, WOOD_DARK, True, False, bracket="left"), slab(SHELF, WOOD_DARK, False, False),
    slab(SHELF, WOOD_DARK, False, True, bracket="right"),
    mattress(True, False), mattress(False, False), mattress(False, True),
    bed_frame(True, False), bed_frame(False, False), bed_frame(False, True),
    wall_top(), wall_body(),
]


def tileset():
    assert len(TILES) == 24
    return doc(8 * T, 3 * T, "".join(tile(i, b) for i, b in enumerate(TILES)))


if __name__ == "__main__":
    write("map/tiles.png.svg", tileset())
    print("wrote map/tiles.png.svg")
