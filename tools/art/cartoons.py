#!/usr/bin/env python3
"""Cartoon rigs: the run's opening cartoon "cartoon/kaichang" and the title effect "effect/ZJ_DH".

kaichang (origin: the centre of the 1280 x 768 picture): "kaichang" opens the flat's front door on
the four flatmates and a big GO! (3 s, once); "pao" is the runner dashing in a cloud of dust (loop;
the world plays it at scale 0.5 while moving it across the screen), with the door scene hidden.
ZJ_DH (origin: the middle of the title's roles): "effcet" twinkles stars and hearts over them.
"""
import json
import shutil
from svg import *
import characters as ch
import gui


def write_rig(folder, name, parts, bones, moves):
    rig = os.path.join(ASSETS, folder, f"{name}.rig")
    shutil.rmtree(rig, ignore_errors=True)
    for fname, svg_text in parts.items():
        write(f"{folder}/{name}.rig/parts/{fname}", svg_text)
    write(
        f"{folder}/{name}.rig/rig.json",
        json.dumps({"frameRate": 60, "bones": bones, "movements": moves}, indent=1) + "\n",
    )


def K(frame, **kw):
    d = {"frame": frame}
    d.update(kw)
    return d


def panel():
    W, H = 1280, 768
    return doc(
        W,
        H,
        gui.sunburst(W, H, "#ffc83a", "#ffd76a", 640, 384, 20) + rect(0, 600, W, 168, "#b9774a", 6),
    )


def doorway():
    W, H = 680, 620
    b = [rect(10, 10, 660, 600, "#f6d7a7", 8, 10), rect(10, 480, 660, 130, "#b9774a", 6)]
    b.append(rect(40, 60, 160, 120, "#fff1d6", 5) + rect(480, 80, 150, 100, "#7fb8a4", 5))
    return doc(W, H, "".join(b))


def door(side):
    W, H = 340, 620
    b = [
        rect(6, 6, 328, 608, "#e86f4f", 8, 8),
        rect(40, 50, 260, 230, "#f08c70", 5, 8),
        rect(40, 320, 260, 250, "#f08c70", 5, 8),
    ]
    kx = 300 if side == "L" else 40
    b.append(circle(kx, 320, 16, "#ffc83a", 5))
    return doc(W, H, "".join(b))


def head_of(pname):
    return ch.head_svg(ch.PEOPLE[pname])[0]


def go_word():
    t, w = gui.word("GO!", 0, 0, 200, "#5cc25a", tilt=6)
    return doc(int(w) + 40, 240, g(t, "translate(20,20)"))


def dust_cloud():
    """The runner dashing in, cartoon style: a rolling dust cloud with stars and a glimpse of arms."""
    W, H = 440, 300
    b = []
    for x, y, r in (
        (120, 190, 90),
        (220, 140, 110),
        (320, 180, 90),
        (170, 230, 70),
        (290, 235, 70),
        (380, 215, 50),
    ):
        b.append(circle(x, y, r, "#fff1d6", 7))
    for x, y, r in (
        (120, 190, 86),
        (220, 140, 106),
        (320, 180, 86),
        (170, 230, 66),
        (290, 235, 66),
        (380, 215, 46),
    ):
        b.append(circle(x, y, r, "#fff1d6", 0))
    b.append(path("M150,150 q30,-40 70,-30 M240,120 q30,-20 60,10", "none", 6, "#e9d2b0"))
    b.append(
        poly(star_points(200, 170, 22, 9), "#ffc83a", 5)
        + poly(star_points(300, 130, 14, 6), "#ffc83a", 4)
    )
    b.append(
        g(
            rect(0, 0, 20, 54, "#5cc25a", 6, 10) + circle(10, 58, 12, "#ffd9b3", 6),
            "translate(350,70) rotate(40)",
        )
    )
    b.append(
        g(
            rect(0, 0, 20, 54, "#4f8fd6", 6, 10) + circle(10, 58, 12, "#c68b5e", 6),
            "translate(90,80) rotate(-50)",
        )
    )
    return doc(W, H, "".join(b))


def shoe_part(color):
    return doc(
        80,
        44,
        path("M6,28 V14 Q6,6 14,6 H34 Q44,20 60,22 Q76,24 76,34 V38 H6z", color, 6)
        + line(10, 36, 72, 36, "#ffffff", 4),
    )


def speed_lines():
    W, H = 260, 240
    b = [
        line(10 + 30 * (k % 2), 30 + k * 45, 230, 30 + k * 45, "#ffffff", 12, 'opacity="0.85"')
        for k in range(5)
    ]
    return doc(W, H, "".join(b))


def kaichang():
    parts = {
        "panel.svg": panel(),
        "doorway.svg": doorway(),
        "doorL.svg": door("L"),
        "doorR.svg": door("R"),
        "go.svg": go_word(),
        "dust.svg": dust_cloud(),
        "shoeA.svg": shoe_part("#e8432e"),
        "shoeB.svg": shoe_part("#5cc25a"),
        "lines.svg": speed_lines(),
    }
    names = list(ch.PEOPLE)
    for n in names:
        parts[f"head_{n}.svg"] = head_of(n)
    bones = [
        {"name": "panel", "x": 0, "y": 0, "z": 0, "parts": ["panel.svg"]},
        {"name": "doorway", "x": 0, "y": -40, "z": 1, "parts": ["doorway.svg"]},
    ]
    for k, n in enumerate(names):
        bones.append(
            {
                "name": f"mate{k + 1}",
                "x": -255 + k * 170,
                "y": -150,
                "z": 2 + k,
                "parts": [f"head_{n}.svg"],
                "scale": 2.0,
                "pivot": [0.5, 0.05],
            }
        )
    bones += [
        {"name": "doorL", "x": -170, "y": -40, "z": 10, "parts": ["doorL.svg"]},
        {"name": "doorR", "x": 170, "y": -40, "z": 10, "parts": ["doorR.svg"]},
        {"name": "go", "x": 0, "y": 200, "z": 12, "parts": ["go.svg"]},
        # the dash: feet 44 below the origin (the world plays it at scale 0.5 with its origin 22
        # above the floor line), the cloud over them, speed lines behind
        {"name": "lines", "x": -300, "y": 110, "z": 19, "parts": ["lines.svg"]},
        {"name": "shoeA", "x": -40, "y": -26, "z": 22, "parts": ["shoeA.svg"]},
        {"name": "shoeB", "x": 60, "y": -26, "z": 22, "parts": ["shoeB.svg"]},
        {"name": "dust", "x": 0, "y": 106, "z": 21, "parts": ["dust.svg"]},
    ]
    dash = ["lines", "shoeA", "shoeB", "dust"]
    scene = ["panel", "doorway", "doorL", "doorR", "go"] + [f"mate{k + 1}" for k in range(4)]
    kc = {b: [K(0, display=-1, easing="none"), K(180, display=-1)] for b in dash}
    kc.update(
        {
            "doorL": [
                K(0, x=0, easing="none"),
                K(20, x=0, easing="quadInOut"),
                K(60, x=-380),
                K(150, x=-380, opacity=255),
                K(180, x=-380, opacity=0),
            ],
            "doorR": [
                K(0, x=0, easing="none"),
                K(20, x=0, easing="quadInOut"),
                K(60, x=380),
                K(150, x=380, opacity=255),
                K(180, x=380, opacity=0),
            ],
            # hidden until it bursts in from a third of its size (a tiny GO! reads as a speck)
            "go": [
                K(0, scale=0.35, opacity=0, easing="none"),
                K(90, scale=0.35, opacity=0, rotation=-20, easing="sineOut"),
                K(100, scale=0.9, opacity=255, rotation=-8, easing="backOut"),
                K(115, scale=1.0, rotation=0, easing="sineInOut"),
                K(130, scale=1.1, easing="sineInOut"),
                K(150, scale=1.0, opacity=255),
                K(180, scale=1.4, opacity=0),
            ],
            "panel": [K(0, opacity=255), K(150, opacity=255), K(180, opacity=0)],
            "doorway": [K(0, opacity=255), K(150, opacity=255), K(180, opacity=0)],
        }
    )
    for k in range(4):
        start = 40 + k * 10
        # each flatmate pops up on the counter, growing from the neck (rising from below would
        # cross the counter in front of it: the heads are taller than the counter)
        kc[f"mate{k + 1}"] = [
            K(0, y=0, scale=0.3, opacity=0, easing="none"),
            K(start, y=0, scale=0.3, opacity=0, easing="backOut"),
            K(start + 8, y=0, scale=0.6, opacity=255, easing="backOut"),
            K(start + 24, y=0, scale=1.0, easing="sineInOut"),
            K(start + 50, y=12, rotation=(-1) ** k * 6, easing="sineInOut"),
            K(150, y=0, opacity=255),
            K(180, y=0, opacity=0),
        ]
    pao = {
        "dust": [
            K(0, y=0, rotation=-4, scale=1.0, easing="sineInOut"),
            K(6, y=10, rotation=4, scale=1.05, easing="sineInOut"),
            K(12, y=0, rotation=-4, scale=1.0, easing="sineInOut"),
            K(18, y=10, rotation=4, scale=1.05, easing="sineInOut"),
            K(24, y=0, rotation=-4, scale=1.0),
        ],
        "shoeA": [
            K(0, x=-30, y=0, rotation=-20, easing="sineInOut"),
            K(12, x=50, y=20, rotation=20, easing="sineInOut"),
            K(24, x=-30, y=0, rotation=-20),
        ],
        "shoeB": [
            K(0, x=0, y=20, rotation=20, easing="sineInOut"),
            K(12, x=-80, y=0, rotation=-20, easing="sineInOut"),
            K(24, x=0, y=20, rotation=20),
        ],
        "lines": [
            K(0, x=0, opacity=255, easing="linear"),
            K(12, x=-40, opacity=120, easing="none"),
            K(13, x=0, opacity=255),
            K(24, x=-40, opacity=120),
        ],
    }
    for bname in scene:
        pao[bname] = [K(0, display=-1, easing="none"), K(24, display=-1)]
    write_rig(
        "cartoon",
        "kaichang",
        parts,
        bones,
        {
            "kaichang": {"duration": 180, "loop": False, "bones": kc},
            "pao": {"duration": 24, "loop": True, "bones": pao},
        },
    )


def zj_dh():
    parts = {
        "star.svg": doc(64, 64, poly(star_points(32, 32, 28, 11), "#ffc83a", 4)),
        "twinkle.svg": doc(
            64,
            64,
            poly(star_points(32, 32, 30, 6, 4), "#ffffff", 0) + circle(32, 32, 8, "#fff3b0", 0),
        ),
        "heart.svg": doc(
            64,
            60,
            path(
                "M32,54 C4,36 6,8 22,8 C28,8 32,14 32,18 C32,14 36,8 42,8 C58,8 60,36 32,54z",
                "#e8432e",
                4,
            ),
        ),
        "glow.svg": doc(
            600,
            160,
            '<defs><radialGradient id="gl"><stop offset="0" stop-color="#fff3b0" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></radialGradient></defs>'
            + ellipse(300, 80, 300, 80, "url(#gl)", 0),
        ),
    }
    bones = [{"name": "glow", "x": 0, "y": -40, "z": 0, "parts": ["glow.svg"]}]
    # Around the title's logo, never over its letters: the logo spans x -320 … 320 and y 218 … 548
    # from this origin (the title places it at (640, 210)), and a spark is about 51 across its
    # centre and rises 36 as it fades.
    spots = [
        (-540, 200, "star.svg"),
        (-420, 330, "twinkle.svg"),
        (-200, 90, "heart.svg"),
        (200, 80, "twinkle.svg"),
        (330, 40, "star.svg"),
        (430, 300, "heart.svg"),
        (-470, 40, "twinkle.svg"),
        (420, 40, "twinkle.svg"),
    ]
    moves = {
        "glow": [
            K(0, opacity=120, scale=1.0, easing="sineInOut"),
            K(45, opacity=255, scale=1.08, easing="sineInOut"),
            K(90, opacity=120, scale=1.0),
        ]
    }
    for k, (x, y, part) in enumerate(spots):
        bname = f"spark{k + 1}"
        bones.append({"name": bname, "x": x, "y": y, "z": 1 + k, "parts": [part], "scale": 1.6})
        ph = (k * 11) % 90
        kfs = []
        # each spark pops, spins a little and fades, at its own phase of the 90-frame loop
        pts = sorted({0, ph, (ph + 20) % 90, (ph + 45) % 90, 90})
        for f in pts:
            rel = (f - ph) % 90
            if rel == 0:
                v = dict(scale=1.2, opacity=255)
            elif rel == 20:
                v = dict(scale=0.9, opacity=200)
            elif rel == 45:
                v = dict(scale=0.3, opacity=0)
            else:
                # between the fade and the next pop: stay hidden; frame 0 and 90 must match
                v = dict(scale=0.3, opacity=0) if rel > 45 else dict(scale=1.0, opacity=220)
            kfs.append(K(f, rotation=(rel / 90) * 40, y=rel * 0.4, easing="sineInOut", **v))
        kfs[-1] = dict(kfs[0], frame=90)
        kfs[-1].pop("easing", None)
        moves[bname] = kfs
    write_rig(
        "effect", "ZJ_DH", parts, bones, {"effcet": {"duration": 90, "loop": True, "bones": moves}}
    )


if __name__ == "__main__":
    kaichang()
    zj_dh()
    print("wrote cartoons")
