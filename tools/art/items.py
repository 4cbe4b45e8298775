#!/usr/bin/env python3
"""Items and thrown objects (assets/obstacle/item.atlas/): coins, badges, power-ups, missiles, food.

Coins and badges are 64 x 64 frames (coin discs 56 across); power-ups sit in a 64 x 64 bubble so
they read apart from coins; the three missiles are 100 x 80, the size of their hit rectangle, and
point left, the way they fly.
"""
from svg import *

OUT = "obstacle/item.atlas"
SW = 4


def coin(face, shadow, shine, emblem):
    c = 32
    b = [
        circle(c, c + 2, 28, shadow, SW),
        circle(c - 1.5, c, 26, face, SW),
        circle(c - 1.5, c, 18, "none", 3, mix(shadow, face, 0.3)),
        path(f"M{c - 18},{c - 8} a19,19 0 0 1 14,-12", "none", 5, shine),
    ]
    if emblem == "dot":
        b.append(circle(c - 1.5, c, 7, shadow, 3))
    elif emblem == "diamond":
        b.append(
            poly([(c - 1.5, c - 11), (c + 8.5, c), (c - 1.5, c + 11), (c - 11.5, c)], shadow, 3)
        )
    else:
        b.append(poly(star_points(c - 1.5, c + 1, 13, 6), shadow, 3))
    return doc(64, 64, "".join(b))


def badge(color, dark, icon):
    c = 32
    b = [
        poly([(18, 36), (26, 36), (22, 62), (14, 56)], dark, SW),
        poly([(46, 36), (38, 36), (42, 62), (50, 56)], dark, SW),
    ]
    pts = []
    for k in range(24):
        r = 26 if k % 2 == 0 else 22.5
        a = math.radians(k * 15)
        pts.append((c + r * math.cos(a), 28 + r * math.sin(a)))
    b.append(poly(pts, color, SW))
    b.append(circle(c, 28, 15, "#fff1d6", 3))
    if icon == "heart":
        b.append(
            path(
                f"M{c},{38} C{c - 16},{28} {c - 8},{16} {c},{24} C{c + 8},{16} {c + 16},{28} {c},{38}z",
                RED,
                3,
            )
        )
    elif icon == "star":
        b.append(poly(star_points(c, 29, 11, 5), "#ffc83a", 3))
    elif icon == "bolt":
        b.append(
            poly(
                [(c + 3, 15), (c - 7, 30), (c, 30), (c - 3, 42), (c + 8, 25), (c + 1, 25)],
                "#ffc83a",
                3,
            )
        )
    else:  # music note
        b.append(path(f"M{c - 2},{36} v-18 l10,-3 v6 l-8,2", "none", 3))
        b.append(circle(c - 6, 36, 5, INK, 0))
    return doc(64, 64, "".join(b))


# Each power-up has its own bubble colour (fill, rim), so they read apart at a glance.
BUBBLES = {
    "gold": ("#fff0a8", "#e0952a"),
    "shield": ("#c8f2ff", "#2f9fd6"),
    "rush": ("#ffd0bf", "#e8432e"),
    "shoe": ("#d6f5c8", "#3f9a3d"),
    "power": ("#e6d8ff", "#8a63c7"),
    "phone": ("#ffd6e6", "#e0609a"),
}


def bubble(body, kind):
    fill, rim = BUBBLES[kind]
    b = [
        circle(32, 32, 30, fill, 4, rim, extra='fill-opacity="0.8"'),
        body,
        path("M12,22 a22,22 0 0 1 12,-12", "none", 5, "#ffffff", extra='opacity="0.9"'),
    ]
    return doc(64, 64, "".join(b))


def get_gold():
    # the golden touch: a gold magic wand with sparkles
    b = [
        g(
            rect(-4, 0, 8, 34, BROWN_DARK, SW, 3) + rect(-4, 0, 8, 8, "#ffffff", 3),
            "translate(26,52) rotate(-140)",
        ),
        poly(star_points(38, 24, 15, 7), "#ffc83a", SW),
        poly(star_points(16, 18, 6, 2.5, 4), "#fff3b0", 2),
        poly(star_points(48, 46, 6, 2.5, 4), "#fff3b0", 2),
        circle(38, 24, 4, "#fff3b0", 0),
    ]
    return bubble("".join(b), "gold")


def shield():
    b = [
        path("M32,10 L50,17 Q50,40 32,54 Q14,40 14,17z", "#5fc8f0", SW),
        path("M32,17 L44,22 Q44,38 32,47z", "#c8f2ff", 0),
        path("M32,10 L50,17 Q50,40 32,54 Q14,40 14,17z", "none", SW),
    ]
    return bubble("".join(b), "shield")


def rush():
    b = [
        g(
            path("M0,-20 Q12,-8 10,12 H-10 Q-12,-8 0,-20z", "#fff1d6", SW)
            + circle(0, -4, 5, "#5fc8f0", 3)
            + poly([(-10, 2), (-18, 14), (-10, 12)], RED, SW)
            + poly([(10, 2), (18, 14), (10, 12)], RED, SW)
            + path("M-7,13 Q0,30 7,13z", "#ffc83a", 3),
            "translate(32,33) rotate(45)",
        )
    ]
    return bubble("".join(b), "rush")


def shoe():
    b = [
        path("M12,44 V30 Q12,24 18,24 H28 Q34,34 44,36 Q54,38 54,46 V48 H12z", RED, SW),
        rect(10, 46, 46, 7, "#ffffff", SW, 3),
        line(22, 30, 30, 30, "#ffffff", 3),
        line(24, 36, 33, 36, "#ffffff", 3),
        path("M12,28 q-6,-10 2,-16 q2,8 10,10 q-2,-8 6,-12 q0,10 -6,16z", "#ffffff", 3),
    ]
    return bubble("".join(b), "shoe")


def get_power():
    b = [
        rect(21, 14, 22, 40, "#5cc25a", SW, 6),
        rect(23, 10, 18, 6, SILVER, 3, 2),
        poly([(35, 20), (26, 35), (32, 35), (29, 48), (38, 31), (32, 31)], "#ffc83a", 3),
        line(26, 20, 26, 44, "#ffffff", 3, extra='opacity="0.7"'),
    ]
    return bubble("".join(b), "power")


def phone():
    b = [
        g(
            rect(-11, -19, 22, 38, "#4f5a6e", SW, 5)
            + rect(-7, -13, 14, 24, "#8fe0ff", 0)
            + circle(0, 15, 2, "#ffffff", 0),
            "translate(30,34) rotate(-12)",
        ),
        path("M46,16 q6,6 0,12", "none", 3),
        path("M50,11 q11,11 0,22", "none", 3),
        path("M14,40 q-6,-6 0,-12", "none", 3),
    ]
    return bubble("".join(b), "phone")


def fork():
    b = [
        rect(44, 35, 52, 10, SILVER, SW, 5),
        rect(76, 33, 20, 14, "#e8432e", SW, 5),
        path("M46,28 H30 V52 H46z", SILVER, SW),
    ]
    for y in (30, 40, 50):
        b.append(rect(6, y - 3, 28, 6, SILVER, SW, 3))
    b.append(line(54, 38, 70, 38, "#ffffff", 3))
    for x, y in ((84, 12), (92, 20), (76, 8)):
        b.append(line(x, y, x + 6, y - 4, "#ffc83a", 3))
    return doc(100, 80, "".join(b))


def glue():
    b = [
        path("M28,30 H78 L72,70 H34z", "#ffc83a", SW),
        rect(24, 22, 58, 12, "#e8432e", SW, 4),
        path("M34,30 q4,16 8,0 q6,22 12,0 q4,12 8,0", "#fff8e6", 3),
        rect(40, 44, 26, 14, "#fff1d6", 3, 3),
        line(45, 51, 61, 51, "#e8432e", 3),
        path("M20,22 q-10,-2 -12,10", "none", 4),
        ellipse(10, 40, 6, 9, "#fff8e6", 3),
    ]
    return doc(100, 80, "".join(b))


def pillow():
    b = [
        path(
            "M12,22 Q8,12 20,14 Q50,6 80,14 Q92,12 88,22 Q94,40 88,58 Q92,68 80,66 Q50,74 20,66 Q8,68 12,58 Q6,40 12,22z",
            "#f3a0c0",
            SW,
        ),
        path("M24,24 Q50,18 76,24", "none", 3, "#ffffff"),
        path("M30,46 q6,-6 12,0 M58,46 q6,-6 12,0", "none", 4),
        path("M44,56 q6,4 12,0", "none", 4),
    ]
    return doc(100, 80, "".join(b))


def food():
    # a chicken drumstick knocked out of the roommate's hands
    b = [
        g(
            rect(-5, 0, 10, 26, "#fff1d6", SW, 4)
            + circle(-6, 27, 6, "#fff1d6", SW)
            + circle(6, 27, 6, "#fff1d6", SW),
            "translate(36,33) rotate(-45)",
        ),
        ellipse(23, 23, 19, 15, "#d9824a", SW, extra='transform="rotate(-45 23 23)"'),
        path("M13,18 q6,-8 14,-6", "none", 4, "#f2b27a"),
    ]
    return doc(64, 64, "".join(b))


FRAMES = {
    "item_copper": coin("#e49a5b", "#b0642e", "#ffd2a8", "dot"),
    "item_silive": coin("#d9e2ea", "#9aa8b5", "#ffffff", "diamond"),
    "item_gold": coin("#ffc83a", "#e0952a", "#fff3b0", "star"),
    "item_badge1": badge("#e8432e", "#a82c1c", "heart"),
    "item_badge2": badge("#4f8fd6", "#2f5f9a", "star"),
    "item_badge3": badge("#5cc25a", "#3a8a38", "bolt"),
    "item_badge4": badge("#8a63c7", "#5e3f94", "note"),
    "item_getGold": get_gold(),
    "item_shield": shield(),
    "item_rush": rush(),
    "item_shoe": shoe(),
    "item_getPower": get_power(),
    "item_phone": phone(),
    "item_fork": fork(),
    "item_glue": glue(),
    "item_pillow": pillow(),
    "item_food": food(),
}

if __name__ == "__main__":
    import glob

    for old in glob.glob(os.path.join(ASSETS, OUT, "*")):
        os.remove(old)
    for name, svg_text in FRAMES.items():
        write(f"{OUT}/{name}.png.svg", svg_text)
    print("wrote", len(FRAMES), "item frames")
