#!/usr/bin/env python3
"""The UI kit every board and menu is built from (assets/STYLE.md, section "UI").

Writes two atlases and the number strips:
- assets/gui/kit.atlas/: buttons (normal, pressed, disabled), button glyphs, bars, stars, badges,
  icons for money, energy, props, skills, equipment, portraits, daily tasks, rewards, shop offers;
- assets/gui/kit_boards.atlas/: the three board sizes, their title ribbons, list rows and cells,
  light rays and glows (big pictures, kept apart so small screens need not load them);
- assets/gui/kit_num_<colour>_<size>.png.digits.json: number strips for atlas labels.

One colour language: good green, danger red, money gold, diamonds blue, energy yellow. Buttons
are slabs lit from the top left; pressed sinks the face onto its slab, disabled greys it out.
"""
import glob
import os
from svg import *
import characters as ch

KIT = "gui/kit.atlas"
BOARDS = "gui/kit_boards.atlas"
SW = 4  # UI outline width

# (face, slab, highlight) per colour of the language
TONES = {
    "green": ("#5cc25a", "#3a8a38", "#a6ec8f"),
    "red": ("#e8432e", "#a82c1c", "#ff9a7c"),
    "gold": ("#ffc83a", "#d9861e", "#fff3b0"),
    "blue": ("#3f94e8", "#2a5fb0", "#a8dcff"),
    "yellow": ("#fff04a", "#e0b020", "#fffbd0"),
    "purple": ("#8a63c7", "#5e3f94", "#c9b0f0"),
    "orange": ("#ff9a3a", "#c9651e", "#ffd29a"),
    "cyan": ("#5fc8f0", "#2f8fb8", "#c8f2ff"),
}
DISABLED = ("#bdb5aa", "#8c8378", "#d9d3ca")
DISABLED_INK = "#6b5a4a"
CREAM = "#fff1d6"
CREAM_DARK = "#f5dcae"
PANEL_EDGE = "#c98b4f"
FRAME = "#f5a742"
FRAME_LIGHT = "#ffd27a"
FRAME_DARK = "#c9772e"
BUTTON_COLOURS = ("green", "gold", "blue", "red")
STATES = ("normal", "pressed", "disabled")
PRESS_DEPTH = 6


# ---------------------------------------------------------------- buttons
def state_tones(colour, state):
    """(face, slab, highlight, ink) of a button colour in a state."""
    if state == "disabled":
        return DISABLED + (DISABLED_INK,)
    face, slab, light = TONES[colour]
    if state == "pressed":
        face, light = mix(face, slab, 0.18), mix(light, face, 0.4)
    return face, slab, light, INK


def slab_button(w, h, colour, state, rx):
    """A wide slab: the face sits `depth` above its darker side; pressing sinks it. Size w x h."""
    face, slab, light, ink = state_tones(colour, state)
    pad, depth = 4, 12
    sink = PRESS_DEPTH if state == "pressed" else 0
    face_h = h - 2 * pad - depth
    top = pad + sink
    b = [
        rect(pad, pad + depth, w - 2 * pad, face_h, slab, SW, rx, ink),
        rect(pad, top, w - 2 * pad, face_h, face, SW, rx, ink),
    ]
    if state != "disabled":
        b.append(
            rect(
                pad + 12,
                top + 7,
                w - 2 * pad - 24,
                face_h * 0.36,
                light,
                0,
                rx * 0.55,
                extra='opacity="0.75"',
            )
        )
        b.append(ellipse(pad + 26, top + 16, 10, 6, "#ffffff", 0, extra='opacity="0.9"'))
    return doc(w, h, "".join(b))


def round_button(size, colour, state):
    """A round slab of diameter `size` (frame size x size)."""
    face, slab, light, ink = state_tones(colour, state)
    pad, depth = 4, max(8, size // 14)
    r = (size - 2 * pad - depth) / 2
    cx = size / 2
    cy = pad + r + (PRESS_DEPTH if state == "pressed" else 0)
    b = [circle(cx, pad + r + depth, r, slab, SW, ink), circle(cx, cy, r, face, SW, ink)]
    if state != "disabled":
        b.append(ellipse(cx, cy - r * 0.42, r * 0.68, r * 0.38, light, 0, extra='opacity="0.7"'))
        b.append(
            ellipse(
                cx - r * 0.48,
                cy - r * 0.5,
                r * 0.16,
                r * 0.1,
                "#ffffff",
                0,
                extra=f'opacity="0.9" transform="rotate(-35 {cx - r * 0.48:.1f} {cy - r * 0.5:.1f})"',
            )
        )
    return doc(size, size, "".join(b)), cy


def stroke_glyph(d, width, fill="#ffffff", ink=INK, transform=""):
    """A line drawing as a thick ink stroke under a white stroke (reads on any button)."""
    return g(path(d, "none", width + 8, ink) + path(d, "none", width, fill), transform)


def marked_round_button(size, colour, state, glyph):
    """A round button with its glyph drawn in (close, plus): the glyph sinks with the face."""
    svg_text, cy = round_button(size, colour, state)
    ink = DISABLED_INK if state == "disabled" else INK
    mark = g(glyph(ink), f"translate({size / 2:.1f},{cy:.1f}) scale({size / 96:.3f})")
    return svg_text.replace("</svg>", mark + "</svg>")


def cross_mark(ink):
    return stroke_glyph("M-15,-15 L15,15 M15,-15 L-15,15", 10, ink=ink)


def plus_mark(ink):
    return stroke_glyph("M0,-17 V17 M-17,0 H17", 10, ink=ink)


# ---------------------------------------------------------------- glyphs for round buttons (56 x 56)
def glyph_doc(body):
    return doc(56, 56, body)


def white(shape_fn, *args):
    return shape_fn(*args, "#ffffff", SW)


def slash():
    return stroke_glyph("M10,46 L46,10", 6, fill=TONES["red"][0])


def speaker():
    return poly([(6, 21), (16, 21), (28, 10), (28, 46), (16, 35), (6, 35)], "#ffffff", SW)


def note():
    return (
        path("M20,42 V12 L46,6 V36", "none", 13, INK)
        + path("M20,42 V12 L46,6 V36", "none", 5, "#ffffff")
        + ellipse(15, 42, 9, 7, "#ffffff", SW)
        + ellipse(41, 37, 9, 7, "#ffffff", SW)
    )


def gear():
    pts = []
    for k in range(16):
        a = math.radians(k * 22.5)
        r = 25 if k % 2 == 0 else 18
        pts.append((28 + r * math.cos(a), 28 + r * math.sin(a)))
    return poly(pts, "#ffffff", SW) + circle(28, 28, 7, INK, 0)


def flash():
    """A white lightning bolt with two sparks: the flashes a player can turn down."""
    bolt = [(30, 4), (13, 32), (27, 32), (22, 52), (44, 22), (30, 22), (40, 4)]
    return poly(bolt, "#ffffff", SW) + stroke_glyph("M6,12 L12,17 M48,40 L53,46", 4)


def gender(female):
    """A ring with a cross below (female) or an arrow up and right (male), white so that a tint
    colours it: the ranking's rows mark their players' gender with it."""
    if female:
        return stroke_glyph("M28,6 A12,12 0 1,1 27.9,6 Z M28,30 V52 M19,43 H37", 5)
    return stroke_glyph("M22,22 A12,12 0 1,1 21.9,22 Z M30,26 L48,8 M35,8 H48 V21", 5)


GLYPHS = {
    "pause": rect(12, 9, 12, 38, "#ffffff", SW, 4) + rect(32, 9, 12, 38, "#ffffff", SW, 4),
    "play": path("M17,9 L47,28 L17,47 Z", "#ffffff", SW),
    "home": path("M6,28 L28,8 L50,28 H43 V48 H13 V28 Z", "#ffffff", SW)
    + rect(23, 33, 10, 15, INK, 0, 2),
    "retry": stroke_glyph("M44,30 A16,16 0 1 1 36,14", 7)
    + poly([(30, 4), (44, 14), (30, 22)], "#ffffff", SW),
    "settings": gear(),
    "sound": speaker() + stroke_glyph("M36,20 Q42,28 36,36 M41,13 Q52,28 41,43", 4),
    "sound_off": speaker() + slash(),
    "music": note(),
    "music_off": note() + slash(),
    "flash": flash(),
    "female": gender(True),
    "male": gender(False),
    "help": stroke_glyph("M18,18 Q18,7 28,7 Q39,7 39,17 Q39,25 28,29 V35", 8)
    + circle(28, 47, 5, "#ffffff", SW),
    "info": circle(28, 10, 6, "#ffffff", SW) + stroke_glyph("M22,24 H29 V46 M22,46 H36", 8),
    "left": path("M6,28 L28,7 V19 H49 V37 H28 V49 Z", "#ffffff", SW),
    "right": path("M50,28 L28,7 V19 H7 V37 H28 V49 Z", "#ffffff", SW),
    "back": stroke_glyph("M18,16 H36 Q48,16 48,30 Q48,44 34,44 H22", 7)
    + poly([(4, 16), (20, 4), (20, 28)], "#ffffff", SW),
    "trophy": path("M14,8 H42 V22 Q42,36 28,36 Q14,36 14,22 Z", "#ffffff", SW)
    + stroke_glyph("M14,14 H7 Q7,26 16,28 M42,14 H49 Q49,26 40,28", 3)
    + rect(24, 35, 8, 8, "#ffffff", SW)
    + rect(15, 42, 26, 8, "#ffffff", SW, 3),
    "shop": stroke_glyph("M4,10 H12 L18,36 H44 L49,18 H15", 5)
    + circle(21, 45, 5, "#ffffff", SW)
    + circle(41, 45, 5, "#ffffff", SW),
    "gift": rect(7, 22, 42, 28, "#ffffff", SW, 3)
    + rect(4, 14, 48, 11, "#ffffff", SW, 3)
    + rect(24, 14, 8, 36, TONES["red"][0], SW)
    + path("M28,14 Q14,2 12,10 Q12,15 28,14 Q42,2 44,10 Q44,15 28,14", "#ffffff", SW),
    "calendar": rect(6, 10, 44, 40, "#ffffff", SW, 6)
    + rect(6, 10, 44, 12, TONES["red"][0], SW, 5)
    + line(17, 5, 17, 15, INK, 6)
    + line(39, 5, 39, 15, INK, 6)
    + path("M18,35 L25,42 L39,28", "none", 5, TONES["green"][1]),
    "task": rect(9, 8, 38, 44, "#ffffff", SW, 6)
    + rect(19, 4, 18, 10, PANEL_EDGE, SW, 3)
    + line(18, 26, 38, 26, INK, 4)
    + line(18, 35, 38, 35, INK, 4)
    + line(18, 44, 30, 44, INK, 4),
    "close": g(stroke_glyph("M-13,-13 L13,13 M13,-13 L-13,13", 8), "translate(28,28)"),
    "plus": g(stroke_glyph("M0,-15 V15 M-15,0 H15", 8), "translate(28,28)"),
    "rank": rect(5, 28, 14, 22, "#ffffff", SW, 3)
    + rect(21, 12, 14, 38, "#ffd04d", SW, 3)
    + rect(37, 22, 14, 28, "#ffffff", SW, 3),
    # the run's thumbs: jump (a springing arrow) and defend (a raised shield)
    "jump": path("M28,4 L50,28 H38 V40 H18 V28 H6 Z", "#ffffff", SW)
    + stroke_glyph("M14,48 H42", 5),
    "defend": path("M28,4 L48,11 Q48,36 28,52 Q8,36 8,11 Z", "#ffffff", SW)
    + path("M28,12 L40,16 Q40,32 28,43 Z", TONES["cyan"][2], 0),
}


# ---------------------------------------------------------------- bars (frame and fill, same centre)
BARS = {
    # name: (frame w, frame h, fill colour)
    "stamina": (440, 48, "green"),
    "bonus": (440, 40, "purple"),
    "pillow": (320, 40, "cyan"),
    "task": (360, 36, "gold"),
    "timer": (200, 28, "yellow"),
}
BAR_INSET = 6


def bar_frame(w, h):
    r = h / 2
    b = [
        rect(2, 2, w - 4, h - 4, "#5a3a24", SW, r),
        rect(
            BAR_INSET,
            BAR_INSET + 1,
            w - 2 * BAR_INSET,
            (h - 2 * BAR_INSET) * 0.45,
            "#3a2414",
            0,
            r * 0.6,
            extra='opacity="0.55"',
        ),
    ]
    return doc(w, h, "".join(b))


def bar_fill(w, h, colour):
    """The fill is the frame's inside; a loading bar shows its left part."""
    face, dark, light = TONES[colour]
    r = h / 2
    b = [
        rect(0, 0, w, h, face, 0, r),
        rect(0, h * 0.62, w, h * 0.38, dark, 0, r * 0.5, extra='opacity="0.45"'),
        rect(r * 0.6, h * 0.14, w - r * 1.2, h * 0.26, light, 0, h * 0.13, extra='opacity="0.9"'),
    ]
    # slanted stripes make the bar read as "filling" even when it is short
    for x in range(-h, int(w), 28):
        b.append(
            poly(
                [(x, h), (x + 12, h), (x + 12 + h, 0), (x + h, 0)],
                "#ffffff",
                0,
                extra='opacity="0.16"',
            )
        )
    clip = f'<clipPath id="c"><rect x="0" y="0" width="{w}" height="{h}" rx="{r}"/></clipPath>'
    return doc(w, h, g("".join(b), extra='clip-path="url(#c)"'), clip)


# ---------------------------------------------------------------- stars, badges
def star(size, bright):
    c = size / 2
    ro, ri = size * 0.46, size * 0.22
    pts = star_points(c, c + size * 0.03, ro, ri)
    if bright:
        b = [
            poly(pts, "#ffc83a", SW + (1 if size > 64 else 0)),
            poly(
                star_points(c, c + size * 0.03, ro * 0.62, ri * 0.62),
                "#fff3b0",
                0,
                extra='opacity="0.55"',
            ),
            ellipse(
                c - size * 0.12,
                c - size * 0.08,
                size * 0.06,
                size * 0.1,
                "#ffffff",
                0,
                extra=f'opacity="0.95" transform="rotate(30 {c - size * 0.12:.1f} {c - size * 0.08:.1f})"',
            ),
        ]
    else:
        b = [
            poly(pts, "#8c7a66", SW, extra='opacity="0.9"'),
            poly(
                star_points(c, c + size * 0.05, ro * 0.7, ri * 0.7),
                "#6e5e4c",
                0,
                extra='opacity="0.8"',
            ),
        ]
    return doc(size, size, "".join(b))


def check():
    return doc(
        72,
        72,
        circle(36, 36, 31, TONES["green"][0], SW)
        + ellipse(36, 22, 20, 10, TONES["green"][2], 0, extra='opacity="0.6"')
        + stroke_glyph("M21,37 L32,48 L52,26", 8),
    )


def lock():
    b = [
        path("M22,40 V26 Q22,10 38,10 Q54,10 54,26 V40", "none", 14, INK),
        path("M22,40 V26 Q22,10 38,10 Q54,10 54,26 V40", "none", 7, SILVER),
        rect(12, 38, 52, 44, TONES["gold"][0], SW, 10),
        rect(18, 44, 40, 10, "#fff3b0", 0, 5, extra='opacity="0.7"'),
        circle(38, 58, 7, INK, 0),
        rect(35, 58, 6, 14, INK, 0, 3),
    ]
    return doc(76, 88, "".join(b))


LETTERS = {  # stroke letters in a 64 x 100 cell (y down)
    "N": ("M8,100 V0 L56,100 V0", 64),
    "E": ("M54,0 H10 V100 H54 M10,50 H46", 60),
    "W": ("M2,0 L16,100 L32,36 L48,100 L62,0", 66),
}


def stroke_word(text, x, y, size, fill="#ffffff"):
    k = size / 100
    out, cx = [], x
    for letter in text:
        d, advance = LETTERS[letter]
        out.append(
            stroke_glyph(d, 18, fill, transform=f"translate({cx:.1f},{y:.1f}) scale({k:.3f})")
        )
        cx += (advance + 14) * k
    return "".join(out), cx - x


def new_badge():
    w, h = 96, 52
    text, tw = stroke_word("NEW", 0, 0, 26)
    b = [
        rect(4, 4, w - 8, h - 8, TONES["red"][0], SW, 20),
        rect(14, 9, w - 28, 10, TONES["red"][2], 0, 5, extra='opacity="0.7"'),
        g(text, f"translate({(w - tw) / 2 + 2:.1f},13)"),
    ]
    return doc(w, h, "".join(b))


def counter_pill(w=240, h=64):
    """The dark pill a resource count sits on (coins, diamonds, energy at the top of the menus):
    its icon overlaps the left end, a plus button the right end."""
    r = h / 2 - 4
    return doc(
        w,
        h,
        rect(4, 4, w - 8, h - 8, "#3a2414", SW, r, extra='fill-opacity="0.72"')
        + rect(14, 9, w - 28, 8, "#ffffff", 0, 4, extra='opacity="0.18"'),
    )


def tab(on, w=220, h=96):
    """A page tab: the chosen one cream like the board below it, the others darker and lower."""
    top = 6 if on else 20
    fill, edge = (CREAM, FRAME_DARK) if on else ("#e9c48e", PANEL_EDGE)
    body = path(
        f"M4,{h} V{top + 24} Q4,{top} 28,{top} H{w - 28} Q{w - 4},{top} {w - 4},{top + 24} V{h}",
        fill,
        SW,
        edge if not on else INK,
    )
    if on:
        body += rect(20, top + 8, w - 40, 12, "#ffffff", 0, 6, extra='opacity="0.7"')
    return doc(w, h, body)


def page_dot(on, size=32):
    c = size / 2
    if on:
        return doc(
            size,
            size,
            circle(c, c, c - 4, TONES["gold"][0], SW)
            + circle(c - 3, c - 4, 3, "#ffffff", 0, extra='opacity="0.9"'),
        )
    return doc(size, size, circle(c, c, c - 8, "#8c7a66", 3, INK, extra='opacity="0.8"'))


# ---------------------------------------------------------------- money, energy, props
def coin_shape(cx, cy, r):
    face, dark, light = TONES["gold"]
    return (
        circle(cx, cy + r * 0.12, r, dark, SW)
        + circle(cx, cy, r, face, SW)
        + circle(cx, cy, r * 0.7, "none", 3, dark)
        + poly(star_points(cx, cy + r * 0.04, r * 0.42, r * 0.18), light, 0)
        + ellipse(
            cx - r * 0.42, cy - r * 0.45, r * 0.16, r * 0.1, "#ffffff", 0, extra='opacity="0.9"'
        )
    )


def diamond_shape(cx, cy, r):
    face, dark, light = TONES["blue"]
    top, mid, bot = cy - r * 0.62, cy - r * 0.18, cy + r * 0.85
    outline = [(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, mid), (cx, bot), (cx - r, mid)]
    return (
        poly(outline, face, SW)
        + poly(
            [(cx - r * 0.55, top), (cx - r * 0.2, top), (cx - r * 0.38, mid), (cx - r, mid)],
            light,
            0,
        )
        + poly([(cx - r * 0.38, mid), (cx + r * 0.38, mid), (cx, bot)], mix(face, light, 0.35), 0)
        + poly([(cx + r * 0.38, mid), (cx + r, mid), (cx, bot)], dark, 0)
        + poly(outline, "none", SW)
        + line(cx - r, mid, cx + r, mid, INK, 3)
        + path(
            f"M{cx - r * 0.38:.1f},{mid:.1f} L{cx:.1f},{bot:.1f} L{cx + r * 0.38:.1f},{mid:.1f}",
            "none",
            3,
        )
    )


def bolt_shape(cx, cy, r, colour="yellow"):
    face, dark, light = TONES[colour]
    pts = [
        (0.08, -1),
        (-0.62, 0.16),
        (-0.06, 0.16),
        (-0.3, 1),
        (0.64, -0.22),
        (0.08, -0.22),
        (0.48, -1),
    ]
    pts = [(cx + x * r, cy + y * r) for x, y in pts]
    inner = [
        (cx + 0.12 * r, cy - 0.84 * r),
        (cx - 0.4 * r, cy + 0.04 * r),
        (cx - 0.02 * r, cy + 0.04 * r),
    ]
    return poly(pts, face, SW) + poly(inner, light, 0, extra='opacity="0.9"')


def rocket(cx, cy, s, tilt=45, wings=False):
    body = (
        path("M0,-30 Q17,-12 14,16 H-14 Q-17,-12 0,-30z", "#fff1d6", SW)
        + circle(0, -6, 7, "#5fc8f0", 3)
        + poly([(-14, 2), (-26, 20), (-13, 16)], TONES["red"][0], SW)
        + poly([(14, 2), (26, 20), (13, 16)], TONES["red"][0], SW)
        + path("M-9,17 Q0,40 9,17z", "#ffc83a", 3)
        + path("M-4,17 Q0,28 4,17z", "#fff3b0", 0)
    )
    if wings:
        wing = "M0,0 Q-30,-18 -34,4 Q-24,0 -22,12 Q-12,4 -8,14 Q-2,6 0,8z"
        body = (
            path(wing, "#ffffff", SW, extra='transform="translate(-10,-2)"')
            + path(wing, "#ffffff", SW, extra='transform="translate(10,-2) scale(-1,1)"')
            + body
            + ellipse(0, -40, 15, 5, "none", 4, "#ffc83a")
        )
    return g(body, f"translate({cx},{cy}) rotate({tilt}) scale({s})")


def shield_shape(cx, cy, s):
    face, dark, light = TONES["cyan"]
    return g(
        path("M0,-30 L26,-20 Q26,12 0,32 Q-26,12 -26,-20z", face, SW)
        + path("M0,-22 L17,-15 Q17,8 0,23z", light, 0)
        + path("M0,-30 L26,-20 Q26,12 0,32 Q-26,12 -26,-20z", "none", SW)
        + poly(star_points(-7, -2, 8, 3.5), "#ffffff", 0, extra='opacity="0.9"'),
        f"translate({cx},{cy}) scale({s})",
    )


def token(size, colour, body):
    """A prop token: a coloured disc with a lighter rim behind the object."""
    face, dark, light = TONES[colour]
    c = size / 2
    return doc(
        size,
        size,
        circle(c, c, c - 4, face, SW)
        + circle(c, c, c - 12, light, 0, extra='opacity="0.45"')
        + body,
    )


def prop_icons():
    return {
        "kit_prop_rush": token(96, "orange", rocket(48, 50, 1.15)),
        "kit_prop_shield": token(96, "blue", shield_shape(48, 48, 1.1)),
        "kit_prop_deathrush": token(96, "purple", rocket(50, 54, 0.95, wings=True)),
    }


# ---------------------------------------------------------------- skills (rounded tiles, 96 x 96)
def tile(colour, body, size=96):
    face, dark, light = TONES[colour]
    return doc(
        size,
        size,
        rect(4, 8, size - 8, size - 8, dark, SW, 22)
        + rect(4, 4, size - 8, size - 12, face, SW, 22)
        + rect(14, 10, size - 28, 18, light, 0, 9, extra='opacity="0.6"')
        + body,
    )


def heart(cx, cy, s, fill=TONES["red"][0]):
    return g(
        path("M0,12 C-30,-8 -20,-30 0,-16 C20,-30 30,-8 0,12z", fill, SW / s)
        + ellipse(-9, -12, 4, 3, "#ffffff", 0, extra='opacity="0.9"'),
        f"translate({cx},{cy}) scale({s})",
    )


def clock(cx, cy, r):
    return (
        circle(cx, cy, r, "#ffffff", SW)
        + line(cx, cy, cx, cy - r * 0.6, INK, 4)
        + line(cx, cy, cx + r * 0.45, cy + r * 0.15, INK, 4)
    )


def spring_shoe():
    return (
        stroke_glyph("M34,74 L62,70 M34,66 L62,62 M34,58 L62,54", 5)
        + path(
            "M26,48 V34 Q26,28 32,28 H42 Q48,38 58,40 Q70,42 70,50 V52 H26z", TONES["red"][0], SW
        )
        + rect(24, 50, 48, 7, "#ffffff", SW, 3)
        + poly([(48, 8), (62, 22), (54, 22), (54, 26), (42, 26), (42, 22), (34, 22)], "#ffffff", SW)
    )


def golden_hand():
    return (
        path(
            "M30,80 V46 Q30,40 36,40 Q42,40 42,46 V34 Q42,28 48,28 Q54,28 54,34 V40 Q54,34 60,34 Q66,34 66,40 V60 "
            "Q66,80 50,80z",
            "#ffd9b3",
            SW,
        )
        + coin_shape(62, 26, 14)
        + poly(star_points(24, 24, 9, 3.5, 4), "#ffffff", 3)
    )


def coin_stack(cx, cy, n, r=16):
    return "".join(coin_shape(cx + (k % 2) * 3 - 1, cy - k * 9, r) for k in range(n))


SKILL_ICONS = {  # "Skill_Icon%d.png": the skill screen's order (STYLE.md lists which is which)
    1: tile("green", rocket(48, 52, 1.1)),  # opening rush
    2: tile("purple", rocket(50, 56, 0.92, wings=True)),  # death rush
    3: tile("green", heart(48, 52, 1.35) + stroke_glyph("M66,22 V42 M56,32 H76", 5)),  # power
    4: tile(
        "purple",
        poly(star_points(48, 52, 32, 14), "#ffc83a", SW)
        + poly(star_points(48, 52, 18, 8), "#fff3b0", 0),
    ),  # performance
    5: tile("orange", rocket(40, 56, 0.9) + clock(66, 66, 16)),  # rush time
    6: tile("blue", spring_shoe()),  # jump
    7: tile("gold", golden_hand()),  # golden touch
    8: tile("gold", coin_stack(48, 66, 4, 18)),  # coins
}


# ---------------------------------------------------------------- equipment of the four characters
ROLES = ["mirelda", "quennick", "dorabeth", "sibbonet"]  # characters 1 ... 4


def shoe_icon(p):
    colour = p["shoe"]
    body = (
        path("M14,64 V44 Q14,36 22,36 H38 Q46,50 62,52 Q80,54 80,66 V68 H14z", colour, SW)
        + rect(10, 66, 74, 10, "#ffffff", SW, 4)
        + line(28, 44, 40, 44, "#ffffff" if colour != "#fffaf0" else INK, 4)
        + line(30, 52, 44, 52, "#ffffff" if colour != "#fffaf0" else INK, 4)
        + path("M16,40 q-8,-14 4,-22 q2,10 14,12 q-2,-10 8,-16 q0,14 -8,22z", "#ffffff", 3)
    )
    return doc(96, 96, body)


def weapon_icon(k, p):
    top, top2 = p["top"], p["top2"]
    if k == 0:  # frying pan
        body = (
            line(56, 54, 86, 84, INK, 16)
            + line(56, 54, 86, 84, top2, 8)
            + circle(40, 40, 30, "#4f5a6e", SW)
            + circle(40, 40, 21, "#2b3f66", 0)
            + ellipse(32, 30, 8, 5, "#9aa8b5", 0)
        )
    elif k == 1:  # broom
        body = (
            line(72, 10, 40, 58, INK, 14)
            + line(72, 10, 40, 58, "#c98a55", 6)
            + path("M32,50 L52,64 L40,88 Q24,90 12,80z", "#ffd04d", SW)
            + rect(30, 50, 26, 12, top, SW, 4, extra='transform="rotate(35 43 56)"')
            + line(22, 76, 34, 68, "#e0a21e", 3)
            + line(30, 84, 40, 72, "#e0a21e", 3)
        )
    elif k == 2:  # umbrella
        body = (
            line(48, 40, 48, 80, INK, 12)
            + line(48, 40, 48, 80, "#9a5e34", 5)
            + path("M48,80 q0,8 -8,8 q-6,0 -6,-6", "none", 6)
            + path(
                "M8,44 Q10,10 48,10 Q86,10 88,44 Q78,36 68,44 Q58,36 48,44 Q38,36 28,44 Q18,36 8,44z",
                top,
                SW,
            )
            + path("M48,10 Q36,24 28,44 M48,10 Q60,24 68,44", "none", 3, top2)
        )
    else:  # tennis racket
        body = (
            line(58, 58, 84, 86, INK, 14)
            + line(58, 58, 84, 86, top2, 6)
            + ellipse(40, 38, 26, 30, "none", 14, INK, extra='transform="rotate(-40 40 38)"')
            + ellipse(
                40, 38, 26, 30, "#ffffff", 0, extra='opacity="0.5" transform="rotate(-40 40 38)"'
            )
            + ellipse(40, 38, 26, 30, "none", 7, top, extra='transform="rotate(-40 40 38)"')
            + path("M26,24 L56,52 M20,36 L46,60 M34,16 L62,42 M24,48 L52,20", "none", 2, INK)
        )
    return doc(96, 96, body)


def ornament_icon(k, p):
    top, top2, hair = p["top"], p["top2"], p["hair"]
    if k == 0:  # hair bow
        body = (
            path("M48,48 L12,24 Q4,48 12,72z", top, SW)
            + path("M48,48 L84,24 Q92,48 84,72z", top, SW)
            + path("M48,48 L20,34 Q16,48 20,60z", top2, 0)
            + circle(48, 48, 11, top2, SW)
        )
    elif k == 1:  # glasses
        body = (
            line(36, 46, 60, 46, INK, 6)
            + circle(26, 50, 18, "#c8f2ff", 7)
            + circle(70, 50, 18, "#c8f2ff", 7)
            + circle(26, 50, 18, "none", 4, top)
            + circle(70, 50, 18, "none", 4, top)
            + line(18, 44, 26, 38, "#ffffff", 4)
            + line(62, 44, 70, 38, "#ffffff", 4)
        )
    elif k == 2:  # headband with a flower
        flower = "".join(
            circle(62 + 14 * math.cos(a), 36 + 14 * math.sin(a), 10, "#ffffff", SW)
            for a in (math.radians(d) for d in range(0, 360, 72))
        )
        body = (
            path("M10,76 Q14,26 48,24 Q82,26 86,76", "none", 16, INK)
            + path("M10,76 Q14,26 48,24 Q82,26 86,76", "none", 8, hair)
            + flower
            + circle(62, 36, 8, "#ffc83a", SW)
        )
    else:  # medal on a ribbon
        body = (
            poly([(30, 8), (46, 8), (56, 44), (40, 44)], top, SW)
            + poly([(66, 8), (50, 8), (40, 44), (56, 44)], top2, SW)
            + circle(48, 62, 24, "#ffc83a", SW)
            + poly(star_points(48, 63, 13, 6), "#fff3b0", 3)
        )
    return doc(96, 96, body)


def portrait(p, size=128):
    head, _ = ch.head_svg(p)
    inner = head.split(">", 1)[1].rsplit("</svg>", 1)[0]
    c = size / 2
    face, dark, light = "#fff1d6", PANEL_EDGE, "#ffffff"
    clip = f'<clipPath id="p"><circle cx="{c}" cy="{c}" r="{c - 10}"/></clipPath>'
    bust = path(
        f"M{c - 44},{size} Q{c - 40},{c + 26} {c},{c + 24} Q{c + 40},{c + 26} {c + 44},{size}z",
        p["top"],
        6,
    ) + g(inner, f"translate({c - 55},{c - 56}) scale(1.0)")
    return doc(
        size,
        size,
        circle(c, c, c - 4, p["top2"], SW)
        + g(
            circle(c, c, c - 10, mix(p["top"], "#ffffff", 0.55), 0) + bust,
            extra='clip-path="url(#p)"',
        )
        + circle(c, c, c - 10, "none", 6, "#ffffff")
        + circle(c, c, c - 4, "none", SW),
        clip,
    )


# ---------------------------------------------------------------- daily tasks, rewards, shop offers
def task_icons():
    flag = (
        line(30, 16, 30, 66, INK, 8)
        + line(30, 16, 30, 66, "#ffffff", 3)
        + path("M30,16 H58 L50,28 L58,40 H30z", "#ffffff", SW)
        + rect(36, 20, 6, 6, INK, 0)
        + rect(48, 20, 6, 6, INK, 0)
        + rect(42, 26, 6, 6, INK, 0)
        + rect(36, 32, 6, 6, INK, 0)
        + rect(48, 32, 6, 6, INK, 0)
    )
    feet = (
        ellipse(28, 52, 9, 13, "#ffffff", SW, extra='transform="rotate(-15 28 52)"')
        + ellipse(52, 32, 9, 13, "#ffffff", SW, extra='transform="rotate(15 52 32)"')
        + circle(24, 36, 3.5, "#ffffff", 2)
        + circle(56, 16, 3.5, "#ffffff", 2)
    )
    box = (
        rect(16, 30, 48, 34, "#ffffff", SW, 4)
        + rect(12, 22, 56, 12, "#ffffff", SW, 4)
        + rect(36, 22, 8, 42, TONES["purple"][0], SW)
    )
    return {
        "kit_task_energy": token(80, "yellow", bolt_shape(40, 40, 24, "yellow")),
        "kit_task_level": token(80, "green", flag),
        "kit_task_distance": token(80, "blue", feet),
        "kit_task_prop": token(80, "purple", box),
    }


# Heaps in a 96 box, drawn back to front: (x, y, size) per piece.
COIN_HEAPS = {
    3: [(48, 40, 20), (30, 62, 20), (66, 62, 20)],
    6: [(48, 26, 17), (35, 46, 17), (61, 46, 17), (22, 68, 17), (48, 68, 17), (74, 68, 17)],
}
GEM_HEAPS = {
    2: [(34, 46, 26), (62, 58, 26)],
    6: [(48, 26, 18), (34, 46, 18), (62, 46, 18), (20, 68, 18), (48, 68, 18), (76, 68, 18)],
}
BOLT_HEAPS = {
    1: [(48, 48, 40)],
    3: [(48, 40, 30), (28, 56, 30), (68, 56, 30)],
    5: [(36, 34, 26), (60, 34, 26), (48, 48, 28), (24, 62, 26), (72, 62, 26)],
}


def coin_pile(n):
    return "".join(coin_shape(x, y, r) for x, y, r in COIN_HEAPS[n])


def gem_pile(n):
    return "".join(diamond_shape(x, y, r) for x, y, r in GEM_HEAPS[n])


def bolt_pile(n):
    return "".join(bolt_shape(x, y, r) for x, y, r in BOLT_HEAPS[n])


def coin_bag():
    sack = "M22,86 Q10,86 12,70 Q16,44 36,36 L30,24 Q48,16 66,24 L60,36 Q80,44 84,70 Q86,86 74,86z"
    return (
        path(sack, "#c98a55", SW)
        + path("M34,36 Q48,42 62,36", "none", 5)
        + coin_shape(48, 64, 17)
        + coin_shape(30, 20, 10)
        + coin_shape(62, 14, 9)
    )


def reward_icons():
    return {
        "kit_reward_coins": doc(96, 96, coin_pile(3)),
        "kit_reward_coins_big": doc(96, 96, coin_bag()),
        "kit_reward_diamonds": doc(96, 96, gem_pile(2)),
        "kit_reward_diamonds_big": doc(96, 96, gem_pile(6)),
    }


def shop_icons():
    """The shop's offers ("Shop_Icon%d.png" with the offer id): coins 2-4, energy 6-8."""

    def big(body):
        return doc(128, 128, g(body, "translate(2,4) scale(1.3)"))

    return {
        "Shop_Icon2": big(coin_pile(3)),
        "Shop_Icon3": big(coin_pile(6)),
        "Shop_Icon4": big(coin_bag()),
        "Shop_Icon6": big(bolt_pile(1)),
        "Shop_Icon7": big(bolt_pile(3)),
        "Shop_Icon8": big(bolt_pile(5)),
    }


# ---------------------------------------------------------------- boards (kit_boards.atlas)
BOARD_SIZES = {"large": (1040, 640), "medium": (800, 520), "small": (600, 400)}
BOARD_SHADOW = 12
FRAME_BAND = 20


def board(w, h):
    """A board: a warm frame band around a cream panel, a soft shadow below (the bottom 12 px)."""
    bh = h - BOARD_SHADOW
    rx = 40
    b = [
        rect(8, BOARD_SHADOW, w - 16, bh - 4, INK, 0, rx, extra='opacity="0.28"'),
        rect(3, 3, w - 6, bh - 6, FRAME, 6, rx),
        rect(12, 8, w - 24, 16, FRAME_LIGHT, 0, 8, extra='opacity="0.9"'),
        rect(
            FRAME_BAND,
            FRAME_BAND,
            w - 2 * FRAME_BAND,
            bh - 2 * FRAME_BAND,
            CREAM,
            4,
            rx - 16,
            FRAME_DARK,
        ),
        rect(
            FRAME_BAND + 4,
            FRAME_BAND + 4,
            w - 2 * FRAME_BAND - 8,
            22,
            "#ffffff",
            0,
            11,
            extra='opacity="0.55"',
        ),
        rect(
            FRAME_BAND + 4,
            bh - FRAME_BAND - 26,
            w - 2 * FRAME_BAND - 8,
            20,
            CREAM_DARK,
            0,
            10,
            extra='opacity="0.8"',
        ),
    ]
    for x, y in (
        (FRAME_BAND - 9, FRAME_BAND - 9),
        (w - FRAME_BAND + 9, FRAME_BAND - 9),
        (FRAME_BAND - 9, bh - FRAME_BAND + 9),
        (w - FRAME_BAND + 9, bh - FRAME_BAND + 9),
    ):
        b.append(circle(x, y, 5, FRAME_LIGHT, 3, FRAME_DARK))
    return doc(w, h, "".join(b))


RIBBON_SIZES = {"large": (600, 116), "medium": (500, 108), "small": (420, 100)}


def ribbon(w, h):
    """A title banner: a centre band with folded tails; the title label sits on the band."""
    face, dark, light = TONES["purple"]
    tail = 54
    band_top, band_bot = 10, h - 26
    mid = (band_top + band_bot) / 2
    b = [
        poly(
            [
                (4, band_top + 22),
                (tail + 10, band_top + 22),
                (tail + 10, band_bot + 16),
                (4, band_bot + 16),
                (22, (band_top + 22 + band_bot + 16) / 2),
            ],
            dark,
            SW,
        ),
        poly(
            [
                (w - 4, band_top + 22),
                (w - tail - 10, band_top + 22),
                (w - tail - 10, band_bot + 16),
                (w - 4, band_bot + 16),
                (w - 22, (band_top + 22 + band_bot + 16) / 2),
            ],
            dark,
            SW,
        ),
        poly([(tail, band_bot), (tail + 10, band_bot + 16), (tail + 10, band_bot)], INK, 0),
        poly(
            [(w - tail, band_bot), (w - tail - 10, band_bot + 16), (w - tail - 10, band_bot)],
            INK,
            0,
        ),
        path(
            f"M{tail},{band_top} Q{w / 2},{band_top - 8} {w - tail},{band_top} V{band_bot} "
            f"Q{w / 2},{band_bot - 8} {tail},{band_bot}z",
            face,
            SW,
        ),
        path(
            f"M{tail + 10},{band_top + 8} Q{w / 2},{band_top} {w - tail - 10},{band_top + 8} V{mid - 6} "
            f"Q{w / 2},{mid - 14} {tail + 10},{mid - 6}z",
            light,
            0,
            extra='opacity="0.45"',
        ),
    ]
    return doc(w, h, "".join(b))


def panel(w, h, fill, edge, rx=18, highlight=True):
    b = [rect(3, 6, w - 6, h - 9, edge, 0, rx), rect(3, 3, w - 6, h - 9, fill, SW, rx, edge)]
    if highlight:
        b.append(rect(12, 8, w - 24, min(14, h * 0.14), "#ffffff", 0, 7, extra='opacity="0.6"'))
    return doc(w, h, "".join(b))


def rays(size=512, n=16):
    c = size / 2
    grad = (
        f'<radialGradient id="r" cx="{c}" cy="{c}" r="{c}" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#fff8d0" stop-opacity="0.95"/>'
        '<stop offset="0.55" stop-color="#ffe07a" stop-opacity="0.5"/>'
        '<stop offset="1" stop-color="#ffc83a" stop-opacity="0"/></radialGradient>'
    )
    b = []
    for k in range(n):
        a0 = 2 * math.pi * k / n
        a1 = a0 + math.pi / n * 0.8
        b.append(
            poly(
                [
                    (c, c),
                    (c + c * 1.2 * math.cos(a0), c + c * 1.2 * math.sin(a0)),
                    (c + c * 1.2 * math.cos(a1), c + c * 1.2 * math.sin(a1)),
                ],
                "url(#r)",
                0,
            )
        )
    return doc(size, size, "".join(b), grad)


def glow(size=256):
    c = size / 2
    grad = (
        f'<radialGradient id="g" cx="{c}" cy="{c}" r="{c}" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>'
        '<stop offset="0.35" stop-color="#fff3b0" stop-opacity="0.7"/>'
        '<stop offset="1" stop-color="#ffc83a" stop-opacity="0"/></radialGradient>'
    )
    return doc(size, size, circle(c, c, c, "url(#g)", 0), grad)


def board_frames():
    frames = {}
    for size, (w, h) in BOARD_SIZES.items():
        frames[f"kit_board_{size}"] = board(w, h)
    for size, (w, h) in RIBBON_SIZES.items():
        frames[f"kit_ribbon_{size}"] = ribbon(w, h)
    frames["kit_row"] = panel(900, 120, "#ffe6b8", PANEL_EDGE)
    frames["kit_row_gold"] = panel(900, 120, "#ffd65c", TONES["gold"][1])
    frames["kit_cell"] = panel(150, 180, "#ffe6b8", PANEL_EDGE)
    frames["kit_cell_gold"] = panel(150, 180, "#ffd65c", TONES["gold"][1])
    frames["kit_inset"] = panel(480, 240, CREAM_DARK, PANEL_EDGE, 24, highlight=False)
    frames["kit_rays"] = rays()
    frames["kit_glow"] = glow()
    frames["kit_dim"] = doc(64, 64, rect(0, 0, 64, 64, "#2b1a0e", 0, extra='opacity="0.6"'))
    return frames


# ---------------------------------------------------------------- number strips
STRIP_CHARS = "%&'()*+,-./0123456789:"  # consecutive: % + - . / : and the digits
STRIP_COLOURS = {
    "white": "#ffffff",
    "gold": "#ffb62e",
    "blue": "#7cc4ff",
    "yellow": "#fff780",
    "green": "#8fe08a",
    "red": "#ff6a50",
}
STRIP_SIZES = {
    "large": (36, 58, 46, 4),
    "small": (22, 36, 28, 3),
}  # cell w, cell h, font size, outline


def strip_recipe(colour, size):
    w, h, font_size, outline = STRIP_SIZES[size]
    return (
        '{ "chars": "%s", "itemWidth": %d, "itemHeight": %d, "font": "noto-sans-cjk-black",\n'
        '  "size": %d, "color": "%s", "outline": %d, "outlineColor": "%s",\n  "squeeze": true }\n'
        % (STRIP_CHARS.replace("\\", "\\\\"), w, h, font_size, STRIP_COLOURS[colour], outline, INK)
    )


# The keyboard's focus: a lemon ring edged in ink with a soft warm glow outside, drawn behind the
# picked button. The game stretches it as nine pieces: FOCUS_CORNER px corners, a stretchable
# middle. Every curve ends inside the corners and the outermost glow touches each edge, so nothing
# is trimmed away and the pieces meet; nothing lies deeper than 26 px from an edge (the game draws
# only that much of the edges). The inner corner radius (32) follows the wide buttons' (30).
FOCUS_SIZE, FOCUS_CORNER = 128, 56
FOCUS_GLOW = ((1.5, 0.12), (4.5, 0.25), (7.5, 0.42))  # (inset of a 3 px stroke, opacity)
FOCUS_INK, FOCUS_LEMON = (9, 24), (13, 21)  # insets of the ring's bands: ink, lemon on it


def focus_ring():
    s, c = FOCUS_SIZE, FOCUS_CORNER

    def ring(inset, width, colour, opacity=1.0):
        return rect(
            inset,
            inset,
            s - 2 * inset,
            s - 2 * inset,
            "none",
            width,
            c - inset,
            colour,
            f'stroke-opacity="{opacity:g}"',
        )

    glow = "".join(ring(inset, 3, TONES["gold"][0], o) for inset, o in FOCUS_GLOW)

    def band(insets, colour):
        outer, inner = insets
        return ring((outer + inner) / 2, inner - outer, colour)

    shine = ring(FOCUS_LEMON[0] + 1.5, 2, TONES["yellow"][2], 0.9)
    return doc(s, s, glow + band(FOCUS_INK, INK) + band(FOCUS_LEMON, TONES["yellow"][0]) + shine)


# ---------------------------------------------------------------- the kit
def kit_frames():
    frames = {}
    for colour in BUTTON_COLOURS:
        for state in STATES:
            frames[f"kit_btn_wide_{colour}_{state}"] = slab_button(280, 104, colour, state, 30)
            frames[f"kit_btn_round_{colour}_{state}"] = round_button(112, colour, state)[0]
            frames[f"kit_btn_big_{colour}_{state}"] = round_button(160, colour, state)[0]
    for state in STATES:
        frames[f"kit_btn_close_{state}"] = marked_round_button(96, "red", state, cross_mark)
        frames[f"kit_btn_plus_{state}"] = marked_round_button(96, "green", state, plus_mark)
    for name, body in GLYPHS.items():
        frames[f"kit_glyph_{name}"] = glyph_doc(body)
    for name, (w, h, colour) in BARS.items():
        frames[f"kit_bar_{name}_frame"] = bar_frame(w, h)
        frames[f"kit_bar_{name}_fill"] = bar_fill(w - 2 * BAR_INSET, h - 2 * BAR_INSET, colour)
    frames["kit_star_bright"], frames["kit_star_dim"] = star(88, True), star(88, False)
    frames["kit_star_small_bright"], frames["kit_star_small_dim"] = star(48, True), star(48, False)
    frames["kit_check"], frames["kit_lock"], frames["kit_new"] = check(), lock(), new_badge()
    frames["kit_slot"] = panel(120, 120, CREAM_DARK, PANEL_EDGE, 22, highlight=False)
    frames["kit_counter"] = counter_pill()
    frames["kit_tab_on"], frames["kit_tab_off"] = tab(True), tab(False)
    frames["kit_dot_on"], frames["kit_dot_off"] = page_dot(True), page_dot(False)
    frames["kit_focus"] = focus_ring()
    frames["kit_icon_coin"] = doc(64, 64, coin_shape(32, 30, 26))
    frames["kit_icon_diamond"] = doc(64, 64, diamond_shape(32, 32, 28))
    frames["kit_icon_energy"] = doc(64, 64, bolt_shape(32, 32, 28))
    frames.update(prop_icons())
    for k, svg_text in SKILL_ICONS.items():
        frames[f"Skill_Icon{k}"] = svg_text
    for c, name in enumerate(ROLES, start=1):
        p = ch.PEOPLE[name]
        frames[f"Player_shoe{c}"] = shoe_icon(p)
        frames[f"Player_weapon{c}"] = weapon_icon(c - 1, p)
        frames[f"Player_ornament{c}"] = ornament_icon(c - 1, p)
        frames[f"kit_portrait{c}"] = portrait(p)
    frames.update(task_icons())
    frames.update(reward_icons())
    frames.update(shop_icons())
    return frames


def write_atlas(folder, frames):
    for old in glob.glob(os.path.join(ASSETS, folder, "*.png.svg")):
        os.remove(old)
    for name, svg_text in frames.items():
        write(f"{folder}/{name}.png.svg", svg_text)


if __name__ == "__main__":
    write_atlas(KIT, kit_frames())
    write_atlas(BOARDS, board_frames())
    for old in glob.glob(os.path.join(ASSETS, "gui", "kit_num_*.png.digits.json")):
        os.remove(old)
    for colour in STRIP_COLOURS:
        for size in STRIP_SIZES:
            write(f"gui/kit_num_{colour}_{size}.png.digits.json", strip_recipe(colour, size))
    print(
        "wrote the UI kit:", len(kit_frames()), "kit frames,", len(board_frames()), "board frames"
    )
