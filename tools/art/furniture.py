#!/usr/bin/env python3
"""Furniture and floor traps (assets/obstacle/).

Furniture frames have exactly the content sizes of docs/maps.md, because the runner is blocked by
and stands on a rectangle of that size: the drawing fills its frame, bottom edge on the floor.
Trap frames are drawn around the point where the trap's body sprite sits (its centre), so their
bottom edge meets the floor: pushpin frames are 100 x 340 (centre 170 above the floor: the pins
drop from up high), creepage 120 x 60, butter and dumbbell 120 x 40, gas tank 120 x 200.
"""
import glob
from svg import *

SW = 6
RED_D = "#e8432e"
WARN = "#ffc83a"


def clean(folder):
    for old in glob.glob(os.path.join(ASSETS, folder, "*")):
        os.remove(old)


# ---------------------------------------------------------------- furniture
def stool():  # 80 x 90: a disc seat and three legs
    b = [
        line(22, 30, 10, 86, INK, 14),
        line(22, 30, 10, 86, "#c98a55", 7),
        line(58, 30, 70, 86, INK, 14),
        line(58, 30, 70, 86, "#c98a55", 7),
        line(40, 30, 40, 84, INK, 12),
        line(40, 30, 40, 84, "#a86f3a", 5),
        line(18, 62, 62, 62, INK, 10),
        line(18, 62, 62, 62, "#a86f3a", 4),
        rect(4, 6, 72, 24, "#e86f4f", SW, 12),
        rect(12, 10, 40, 6, "#f5a28a", 0, 3),
    ]
    return doc(80, 90, "".join(b))


def tv_bench():  # 220 x 100: a low cabinet with a game console and a plant
    b = [
        rect(3, 30, 214, 62, "#c98a55", SW, 8),
        rect(3, 30, 214, 14, "#e2a86f", SW, 6),
        rect(14, 52, 60, 32, "#e2a86f", 4, 5),
        rect(80, 52, 60, 32, "#3a2f3f", 4, 5),
        rect(146, 52, 60, 32, "#e2a86f", 4, 5),
        circle(44, 68, 4, INK, 0),
        circle(176, 68, 4, INK, 0),
        rect(90, 60, 40, 10, "#7fb8a4", 3, 3),
        rect(16, 90, 14, 8, INK, 0),
        rect(190, 90, 14, 8, INK, 0),
        rect(60, 14, 50, 16, "#4f5a6e", 4, 4),
        circle(100, 22, 3, "#5cc25a", 0),
        path(
            "M170,30 q-2,-22 -12,-26 M172,30 q4,-20 14,-24 M171,30 q0,-24 2,-28",
            "none",
            5,
            "#5cc25a",
        ),
    ]
    return doc(220, 100, "".join(b))


def cushion():  # 110 x 50: a plump floor pouf, warm red so it reads against every floor
    b = [
        rect(4, 6, 102, 41, "#e8432e", SW, 18),
        rect(10, 30, 90, 12, "#b8301f", 0, 6),
        path("M14,17 Q55,4 96,17", "none", 6, "#f7876f"),
        path("M32,16 q-3,13 0,26 M55,12 v32 M78,16 q3,13 0,26", "none", 4, "#b8301f"),
        circle(32, 28, 4.5, "#ffc83a", 3),
        circle(55, 27, 5, "#ffc83a", 3),
        circle(78, 28, 4.5, "#ffc83a", 3),
    ]
    return doc(110, 50, "".join(b))


def fridge():  # 130 x 290: tall and boxy with a big handle, mint so it stands off cream walls
    b = [
        rect(4, 4, 122, 280, "#6cc7bd", SW, 14),
        rect(96, 8, 26, 272, "#4fa89e", 0, 10),
        rect(4, 104, 122, 6, INK, 0),
        rect(102, 24, 14, 60, "#9aa3ad", 4, 6),
        rect(102, 128, 14, 110, "#9aa3ad", 4, 6),
        rect(14, 14, 8, 84, "#c9f1ec", 0, 4),
        rect(14, 120, 8, 150, "#c9f1ec", 0, 4),
        rect(30, 30, 34, 26, "#ffc83a", 3, 3),
        circle(76, 42, 9, "#e8432e", 3),
        rect(30, 150, 44, 54, "#fffaf0", 3, 2),
        line(36, 164, 68, 164, INK, 3),
        line(36, 178, 62, 178, INK, 3),
        line(36, 192, 66, 192, INK, 3),
        rect(12, 284, 18, 6, INK, 0),
        rect(100, 284, 18, 6, INK, 0),
    ]
    return doc(130, 290, "".join(b))


def sofa():  # 280 x 170: seat at 110 from the floor, back rising 60 above it
    b = [
        rect(20, 4, 240, 90, "#5aa59c", SW, 22),
        rect(34, 14, 102, 70, "#73bdb3", 4, 16),
        rect(144, 14, 102, 70, "#73bdb3", 4, 16),
        rect(16, 60, 248, 96, "#4c958c", SW, 14),
        rect(30, 60, 108, 34, "#8fd0c6", SW, 12),
        rect(142, 60, 108, 34, "#8fd0c6", SW, 12),
        rect(3, 44, 40, 112, "#5aa59c", SW, 18),
        rect(237, 44, 40, 112, "#5aa59c", SW, 18),
        rect(26, 154, 16, 14, "#8a5a34", 4, 3),
        rect(238, 154, 16, 14, "#8a5a34", 4, 3),
        rect(60, 20, 40, 30, "#ffc83a", 4, 10),
    ]
    return doc(280, 170, "".join(b))


# ---------------------------------------------------------------- traps
def pushpin_frame(i, n=31):
    """A box of pushpins tips off a shelf up high; the pins rain down and land points up."""
    W, H = 100, 340
    b = []
    t = i / (n - 1)
    fall_end = 0.55
    pins = [(-26, 0.0), (-10, 0.08), (6, 0.03), (22, 0.12), (-18, 0.16), (28, 0.2)]
    # the box tipping at the top
    tip = min(1, t / 0.25)
    b.append(
        g(
            rect(-26, -14, 52, 28, RED_D, 5, 5) + rect(-20, -8, 40, 8, WARN, 0, 2),
            f"translate(50,{26 + 6 * tip:.1f}) rotate({-120 * tip:.1f})",
            f'opacity="{max(0.0, 1 - max(0, t - 0.3) / 0.2):.2f}"',
        )
    )
    for k, (dx, delay) in enumerate(pins):
        local = (t - delay) / fall_end
        if local <= 0:
            continue
        if local < 1:
            y = 40 + (H - 16 - 40) * local * local
            rot = 200 * local + k * 40
        else:
            # landed: a small bounce then rest, point up
            after = min(1, (local - 1) * 3)
            y = H - 12 - 10 * math.sin(math.pi * after) * (1 - after)
            rot = 0
        pin = (
            poly([(-2, -4), (2, -4), (0, -20)], "#cfd6de", 2)
            + ellipse(0, 0, 11, 5, WARN if k % 2 else RED_D, 3)
            + rect(-5, -4, 10, 6, WARN if k % 2 else RED_D, 3, 2)
        )
        # big enough to see at a third of the screen: pins 44 across
        b.append(g(pin, f"translate({50 + dx},{y:.1f}) rotate({rot:.0f}) scale(2)"))
    return doc(W, H, "".join(b))


def creepage_frame(i, n=8):
    """A frayed cable on a puddle that sparks: loops."""
    W, H = 120, 60
    ph = i / n
    b = [
        ellipse(60, 50, 54, 9, "#8fd0f0", 4, extra='opacity="0.85"'),
        path("M0,44 Q20,34 38,44 T62,42", "none", 10, INK),
        path("M0,44 Q20,34 38,44 T62,42", "none", 5, "#4f5a6e"),
        path("M62,42 l8,-6 M62,42 l10,2 M62,42 l6,8", "none", 4, "#e0952a"),
    ]
    # sparks: zigzags whose shape and size cycle with the loop
    for k in range(3):
        a = math.sin(2 * math.pi * (ph + k / 3))
        s = 0.6 + 0.4 * abs(a)
        ang = -70 + k * 55 + 20 * a
        bolt = f"M0,0 l{8 * s:.1f},{-10 * s:.1f} l{-6 * s:.1f},{-2 * s:.1f} l{10 * s:.1f},{-14 * s:.1f}"
        b.append(
            g(
                path(bolt, "none", 5, "#fff3b0") + path(bolt, "none", 2, WARN),
                f"translate(70,38) rotate({ang:.0f})",
            )
        )
    glow = 0.35 + 0.3 * (0.5 + 0.5 * math.sin(2 * math.pi * ph * 2))
    b.append(circle(70, 38, 14, "#fff3b0", 0, extra=f'opacity="{glow:.2f}"'))
    return doc(W, H, "".join(b))


def butter_frame(i, n=6):
    """A pat of butter on the floor; trodden, it squashes into a slick smear."""
    W, H = 120, 40
    t = i / (n - 1)
    w = lerp(84, 116, t)  # a big pat: it must read at a third of the screen
    h = lerp(34, 10, t)
    b = [
        ellipse(60, 36, w / 2 + 4, 4 + 2 * t, "#ffe89a", 0, extra=f'opacity="{0.3 + 0.5 * t:.2f}"'),
        rect(60 - w / 2, 38 - h, w, h, "#ffe27a", 4, min(6, h / 2)),
        rect(60 - w / 2 + 6, 38 - h + 2, w * 0.4, max(2, h * 0.25), "#fff6c8", 0, 2),
    ]
    if t < 0.5:
        b.append(
            rect(
                60 - w / 2 - 4,
                38 - h - 2,
                w + 8,
                6,
                "#e8432e",
                3,
                2,
                extra=f'opacity="{1 - 2 * t:.2f}"',
            )
        )
    for k in range(3):
        if t > 0.2:
            x = 60 + (k - 1) * w * 0.42
            b.append(
                poly(
                    star_points(x, 26 - 8 * t, 4, 1.5, 4), "#ffffff", 0, extra=f'opacity="{t:.2f}"'
                )
            )
    return doc(W, H, "".join(b))


def dumbbell_frame(i, n=13):
    """A dumbbell rolls in from the right and settles in the runner's way."""
    W, H = 120, 40
    t = i / (n - 1)
    e = 1 - (1 - t) ** 3
    x = lerp(74, 60, e)
    wobble = 8 * math.sin(math.pi * 3 * e) * (1 - e)
    bell = (
        rect(-30, -4, 60, 8, "#9aa3ad", 4, 3)
        + rect(-32, -18, 15, 36, "#4f5a6e", 4, 4)
        + rect(17, -18, 15, 36, "#4f5a6e", 4, 4)
        + rect(-40, -13, 9, 26, RED_D, 4, 3)
        + rect(31, -13, 9, 26, RED_D, 4, 3)
    )
    b = [
        ellipse(x, 37, 40, 3, INK, 0, extra='opacity="0.25"'),
        g(
            bell,
            f"translate({x:.1f},20) rotate({wobble:.1f}) scale(1.08, 1.0)",
            f'opacity="{min(1.0, 0.3 + t * 3):.2f}"',
        ),
    ]
    if t < 0.7:
        for k in range(2):
            b.append(
                line(
                    x + 40 + k * 6,
                    12 + k * 14,
                    x + 52 + k * 6,
                    12 + k * 14,
                    "#ffffff",
                    3,
                    f'opacity="{0.8 * (1 - t / 0.7):.2f}"',
                )
            )
    return doc(W, H, "".join(b))


def gastank_frame(i, n=8):
    """A gas bottle whose valve hisses a flickering flame: loops."""
    W, H = 120, 200
    ph = i / n
    b = [
        rect(35, 70, 50, 128, "#e8432e", SW, 18),
        rect(35, 104, 50, 10, WARN, 3),
        rect(35, 164, 50, 10, WARN, 3),
        rect(44, 80, 8, 80, "#f47a66", 0, 4),
        rect(48, 56, 24, 16, "#9aa3ad", 4, 3),
        rect(70, 58, 16, 8, "#9aa3ad", 4, 2),
        poly([(60, 128), (68, 142), (52, 142)], WARN, 3),
        circle(60, 138, 1.5, INK, 0),
    ]
    # flame from the nozzle, flickering on the loop
    f = 0.5 + 0.5 * math.sin(2 * math.pi * ph)
    f2 = 0.5 + 0.5 * math.sin(2 * math.pi * (ph * 2 + 0.3))
    L = 32 + 14 * f
    b.append(
        path(
            f"M86,62 q{L * 0.5:.1f},{-8 - 6 * f2:.1f} {L:.1f},{-4 + 4 * f:.1f} q{-L * 0.5:.1f},{14:.1f} {-L:.1f},{4:.1f}z",
            "#ff9e3a",
            3,
        )
    )
    b.append(
        path(
            f"M88,62 q{L * 0.3:.1f},{-4 - 3 * f2:.1f} {L * 0.6:.1f},{-2 + 2 * f:.1f} q{-L * 0.3:.1f},{6:.1f} {-L * 0.6:.1f},{2:.1f}z",
            "#fff3b0",
            0,
        )
    )
    for k in range(2):
        p = (ph + k * 0.5) % 1
        b.append(
            circle(
                92 + 18 * p,
                40 - 30 * p,
                4 + 6 * p,
                "#ffffff",
                2,
                "#cfd6de",
                f'opacity="{0.8 * (1 - p):.2f}"',
            )
        )
    return doc(W, H, "".join(b))


TRAPS = {
    "obstacle/obstacle_pushpin.atlas": ("pushpin_%02d", 31, pushpin_frame),
    "obstacle/obstacle_creepage.atlas": ("creepage_%02d", 8, creepage_frame),
    "obstacle/obstacle_butter.atlas": ("butter_%02d", 6, butter_frame),
    "obstacle/obstacle_dumbbell.atlas": ("dumbbell_%02d", 13, dumbbell_frame),
    "obstacle/obstacle_gastank.atlas": ("gastank_%02d", 8, gastank_frame),
}

STATIC = {
    "obstacle_stool": stool,
    "obstacle_TVbench": tv_bench,
    "obstacle_cushion": cushion,
    "obstacle_fridge": fridge,
    "obstacle_sofa": sofa,
}

if __name__ == "__main__":
    clean("obstacle/obstacle_static.atlas")
    for name, fn in STATIC.items():
        write(f"obstacle/obstacle_static.atlas/{name}.png.svg", fn())
    for folder, (pattern, count, fn) in TRAPS.items():
        clean(folder)
        for i in range(count):
            write(f"{folder}/{pattern % (i + 1)}.png.svg", fn(i, count))
    print("wrote furniture and traps")
