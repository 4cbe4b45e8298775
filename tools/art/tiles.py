#!/usr/bin/env python3
"""The map tileset: 8 x 4 tiles of 64 x 64, ids as docs/maps.md lists, drawn once per room.

"map/tiles.png" is the living room's look; "map/tiles6.png" (kitchen), "map/tiles8.png" (bedroom)
and "map/tiles7.png" (party room) draw the same tiles, cell for cell, as that room's own ground and
furniture, and the run draws each map with the look of the room it enters. Middle tiles tile with
themselves and with their ends along x; outlines are drawn only on edges that face open space (the
top of a floor, the outer side of an end), so runs of tiles read as one piece. The outer side of
a floor's end is its cut face over the dark under-floor of a gap: a lit lip on top and a shadow
falling down the face.
"""
from dataclasses import dataclass

from svg import *

T = 64
SW = 5
COLUMNS, ROWS = 8, 4


@dataclass(frozen=True)
class Room:
    file: str
    floor: str  # floor top
    floor_light: str  # its lit front edge
    floor_line: str  # joints of boards or tiles
    pattern: str  # "boards", "checker", "carpet" or "dance"
    body: str  # under the floor
    body_dark: str
    table: str
    table_dark: str
    shelf: str
    shelf_dark: str
    cushion: str  # mattress / seat cushion
    cover: str  # blanket / throw on it
    cover_dark: str
    frame: str  # bed or bench wood
    block: str  # raised block: cabinet, counter, wardrobe, stage
    block_dark: str
    block_top: str  # its top board
    block_style: str  # "cabinet", "counter", "drawers" or "speaker"
    accent: str


ROOMS = [
    Room(
        "map/tiles.png.svg",
        floor="#c98a55",
        floor_light="#e2a86f",
        floor_line="#9a6238",
        pattern="boards",
        body="#6e4429",
        body_dark="#573420",
        table="#d49a5c",
        table_dark="#a86f3a",
        shelf="#b97b46",
        shelf_dark="#9a6238",
        cushion="#fff1d6",
        cover="#7fb8a4",
        cover_dark="#5f9a86",
        frame="#a0643a",
        block="#e86f4f",
        block_dark="#c4553a",
        block_top="#e2a86f",
        block_style="cabinet",
        accent="#7fb8a4",
    ),
    Room(
        "map/tiles6.png.svg",
        floor="#f3dcae",
        floor_light="#fff1d6",
        floor_line="#c9a06a",
        pattern="checker",
        body="#6b4a38",
        body_dark="#553a2c",
        table="#f29e4c",
        table_dark="#c47a30",
        shelf="#8cc2d9",
        shelf_dark="#5f98b3",
        cushion="#f29e4c",
        cover="#fbe6b8",
        cover_dark="#e8c685",
        frame="#b0753e",
        block="#8cc2d9",
        block_dark="#5f98b3",
        block_top="#e8eef2",
        block_style="counter",
        accent="#f29e4c",
    ),
    Room(
        "map/tiles8.png.svg",
        floor="#6a5aa8",
        floor_light="#8a7ac4",
        floor_line="#54478a",
        pattern="carpet",
        body="#262646",
        body_dark="#1d1d38",
        table="#b48a5e",
        table_dark="#8a6642",
        shelf="#8a63c7",
        shelf_dark="#6a479f",
        cushion="#fff1d6",
        cover="#8a63c7",
        cover_dark="#6a479f",
        frame="#8a6642",
        block="#b48a5e",
        block_dark="#8a6642",
        block_top="#d2a878",
        block_style="drawers",
        accent="#ffd04d",
    ),
    Room(
        "map/tiles7.png.svg",
        floor="#a8482a",
        floor_light="#c8643e",
        floor_line="#7a2e16",
        pattern="dance",
        body="#5a2412",
        body_dark="#461b0d",
        table="#e8432e",
        table_dark="#b8301f",
        shelf="#4f8fd6",
        shelf_dark="#3a6fae",
        cushion="#ffc65c",
        cover="#4f8fd6",
        cover_dark="#3a6fae",
        frame="#8a3a1c",
        block="#3b3f52",
        block_dark="#2a2d3c",
        block_top="#f7a93a",
        block_style="speaker",
        accent="#ffc65c",
    ),
]


def tile(i, body):
    x, y = (i % COLUMNS) * T, (i // COLUMNS) * T
    return (
        f'<g transform="translate({x},{y})"><clipPath id="t{i}"><rect width="{T}" height="{T}"/></clipPath>'
        f'<g clip-path="url(#t{i})">{body}</g></g>'
    )


def floor_pattern(r):
    """The visible top of a floor: 38 points of boards, tiles, carpet or dance floor."""
    b = [rect(-10, 0, T + 20, T + 10, r.floor, 0), rect(-10, 0, T + 20, 12, r.floor_light, 0)]
    if r.pattern == "boards":
        for yy in (12, 38):
            b.append(line(-10, yy, T + 10, yy, r.floor_line, 3))
        b.append(line(22, 12, 22, 38, r.floor_line, 3))
        b.append(line(50, 38, 50, T, r.floor_line, 3))
    elif r.pattern == "checker":
        for k, x in enumerate((0, 32)):
            b.append(rect(x, 12 + 13 * (k % 2), 32, 13, r.floor_line, 0, extra='opacity="0.55"'))
        b.append(line(-10, 38, T + 10, 38, r.floor_line, 3))
    elif r.pattern == "carpet":
        for x in (8, 24, 40, 56):
            b.append(circle(x, 26, 2.5, r.floor_light, 0, extra='opacity="0.6"'))
        b.append(line(-10, 38, T + 10, 38, r.floor_line, 3))
    else:  # dance floor: coloured squares in the boards
        b.append(rect(6, 16, 20, 16, r.accent, 3, 3, stroke=r.floor_line, extra='opacity="0.85"'))
        b.append(rect(38, 16, 20, 16, "#4f8fd6", 3, 3, stroke=r.floor_line, extra='opacity="0.85"'))
        b.append(line(-10, 38, T + 10, 38, r.floor_line, 3))
    b.append(line(-10, 2.5, T + 10, 2.5, INK, SW))
    return b


def cut_face(side, top):
    """The outer side of a floor's end over a gap: a shadow down the face and the outline; on the
    top tile a lit lip where the surface turns down."""
    x = 2.5 if side == "left" else T - 2.5
    shade_x = 0 if side == "left" else T - 14
    b = [rect(shade_x, 14 if top else -10, 14, T + 20, INK, 0, extra='opacity="0.35"')]
    if top:
        lip = f"M{x},{T + 10} V10 Q{x},2.5 {10 if side == 'left' else T - 10},2.5"
        b.append(
            rect(5 if side == "left" else T - 11, 5, 6, 9, "#ffffff", 0, 2, extra='opacity="0.55"')
        )
        b.append(path(lip, "none", SW))
    else:
        b.append(line(x, -10, x, T + 10, INK, SW))
    return b


def floor_top(r, left, right):
    b = floor_pattern(r)
    for side, on in (("left", left), ("right", right)):
        if on:
            b += cut_face(side, top=True)
    return "".join(b)


def floor_body(r, left, right):
    b = [
        rect(-10, -10, T + 20, T + 20, r.body, 0),
        rect(-10, 40, T + 20, 10, r.body_dark, 0),
        rect(26, -10, 12, T + 20, r.body_dark, 0, extra='opacity="0.6"'),
    ]
    for side, on in (("left", left), ("right", right)):
        if on:
            b += cut_face(side, top=False)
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


def leg(r, side):
    x = 8 if side == "left" else T - 22
    return rect(x, -10, 14, T + 6, r.table_dark, SW, 2) + rect(
        x - 3, T - 10, 20, 8, r.table_dark, 4, 3
    )


def mattress(r, left, right):
    b = []
    x0 = 14 if left else -10
    x1 = T - 14 if right else T + 10
    b.append(rect(x0, 2.5, x1 - x0, 30, r.cushion, SW, 6 if (left or right) else 0))
    b.append(
        rect(
            x0 + (16 if left else 0),
            8,
            x1 - x0 - (16 if left else 0),
            26,
            r.cover,
            SW,
            4 if left else 0,
        )
    )
    b.append(rect(-10, 36, T + 20, T, r.frame, 0))
    b.append(line(-10, 36, T + 10, 36, INK, SW))
    if left:
        b.append(rect(2.5, -10, 14, T + 20, r.frame, SW, 4) + circle(9.5, 6, 6, r.frame, 4))
        b.append(rect(20, 6, 22, 14, "#ffffff", 4, 6))
    if right:
        b.append(rect(T - 16.5, 12, 14, T, r.frame, SW, 4))
    return "".join(b)


def bed_frame(r, left, right):
    b = [rect(-10, -10, T + 20, 36, r.frame, 0), line(-10, 26, T + 10, 26, INK, SW)]
    b.append(path("M-10,0 q16,10 32,0 t32,0 t32,0", "none", 3, r.cover_dark))
    if left:
        b.append(rect(2.5, -10, 14, T + 6, r.frame, SW, 3))
    if right:
        b.append(rect(T - 16.5, -10, 14, T + 6, r.frame, SW, 3))
    return "".join(b)


def block_front(r, y0, y1):
    """The front of a raised block between y0 and y1 of the tile: what kind of furniture it is."""
    b = []
    if r.block_style == "cabinet":  # living room: a low cabinet with doors and round knobs
        b.append(rect(8, y0 + 6, 48, y1 - y0 - 6, r.block_dark, 3, 6, extra='fill-opacity="0.45"'))
        b.append(circle(48, (y0 + y1) / 2 + 4, 4, "#ffd04d", 3))
    elif r.block_style == "counter":  # kitchen: cupboard doors with bar handles
        b.append(rect(6, y0 + 6, 52, y1 - y0 - 6, r.block_dark, 3, 4, extra='fill-opacity="0.35"'))
        b.append(rect(24, y0 + 12, 16, 6, "#e8eef2", 3, 3))
    elif r.block_style == "drawers":  # bedroom: a chest of drawers / wardrobe
        mid = (y0 + y1) / 2
        for top, bottom in ((y0 + 4, mid - 2), (mid + 2, y1)):
            b.append(rect(6, top, 52, bottom - top, r.block_dark, 3, 4, extra='fill-opacity="0.4"'))
            b.append(circle(32, (top + bottom) / 2, 3.5, r.accent, 3))
    else:  # party room: a loudspeaker
        cy = (y0 + y1) / 2 + 2
        b.append(circle(32, cy, min(22, (y1 - y0) / 2 - 2), "#2a2d3c", 4, stroke="#6b6f86"))
        b.append(circle(32, cy, 8, r.accent, 3))
    return b


def block_tile(r, top, left, right):
    """A raised block: a top tile with its top board over the front of the piece, or a body tile
    of front only. Ends round their outer corners and outline their outer sides."""
    x0 = 2.5 if left else -10
    x1 = T - 2.5 if right else T + 10
    b = [
        rect(
            x0,
            2.5 if top else -10,
            x1 - x0,
            T + 20,
            r.block,
            SW if (left or right) else 0,
            8 if top and (left or right) else 0,
        )
    ]
    if top:
        b.append(rect(x0, 2.5, x1 - x0, 16, r.block_top, SW, 6 if (left or right) else 0))
        if not (left or right):
            b.append(line(-10, 2.5, T + 10, 2.5, INK, SW))
        b += block_front(r, 20, T)
    else:  # plain front below the top row, so a tall block reads as one piece, not a grid
        b.append(rect(-10, 40, T + 20, 6, r.block_dark, 0, extra='opacity="0.35"'))
    if right:
        b.append(rect(T - 14, 18 if top else -10, 11, T + 20, INK, 0, extra='opacity="0.25"'))
    # outer sides drawn again over the front so the outline stays unbroken
    if left:
        b.append(line(2.5, 10 if top else -10, 2.5, T + 10, INK, SW))
    if right:
        b.append(line(T - 2.5, 10 if top else -10, T - 2.5, T + 10, INK, SW))
    return "".join(b)


def tiles_of(r):
    return [
        floor_top(r, True, False),
        floor_top(r, False, False),
        floor_top(r, False, True),
        floor_body(r, True, False),
        floor_body(r, False, False),
        floor_body(r, False, True),
        floor_top(r, True, True),
        floor_body(r, True, True),
        slab(r.table, r.table_dark, True, False, leg="left"),
        slab(r.table, r.table_dark, False, False),
        slab(r.table, r.table_dark, False, True, leg="right"),
        leg(r, "left"),
        leg(r, "right"),
        slab(r.shelf, r.shelf_dark, True, False, bracket="left"),
        slab(r.shelf, r.shelf_dark, False, False),
        slab(r.shelf, r.shelf_dark, False, True, bracket="right"),
        mattress(r, True, False),
        mattress(r, False, False),
        mattress(r, False, True),
        bed_frame(r, True, False),
        bed_frame(r, False, False),
        bed_frame(r, False, True),
        block_tile(r, True, False, False),
        block_tile(r, False, False, False),
        block_tile(r, True, True, False),
        block_tile(r, True, False, True),
        block_tile(r, False, True, False),
        block_tile(r, False, False, True),
        block_tile(r, True, True, True),
        block_tile(r, False, True, True),
    ]


def tileset(r):
    tiles = tiles_of(r)
    assert len(tiles) == 30
    return doc(COLUMNS * T, ROWS * T, "".join(tile(i, b) for i, b in enumerate(tiles)))


if __name__ == "__main__":
    for room in ROOMS:
        write(room.file, tileset(room))
        print("wrote", room.file)
