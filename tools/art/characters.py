#!/usr/bin/env python3
"""The four runners (assets/player/) and the four roommates (assets/boss/) as rigs.

One skeleton for all: hip (root, at the hip joint above the feet), torso, head, two arms of two
bones, two legs of two bones. Each person has its own parts (face, hair, clothes, colours) and the
roommates are bigger and heavier (1.3-1.5 x). Armature origin: the middle of the feet. Parts are
drawn in the setup pose (standing, facing right, limbs down); a part's pivot is its joint.
"""
import json
import shutil
from svg import *

SKIN = "#ffd9b3"
SKIN_S = "#e9b48a"
SW = 6


# ---------------------------------------------------------------- people
PEOPLE = {
    "mirelda": dict(
        skin=SKIN,
        hair="#e8632e",
        hair_style="ponytail",
        top="#5cc25a",
        top2="#3f9a3d",
        bottom="#4f6fb8",
        shoe="#e8432e",
        eyes="#3a2414",
        extra="hoodie",
    ),
    "quennick": dict(
        skin="#c68b5e",
        hair="#3a2a22",
        hair_style="spiky",
        top="#f29a3a",
        top2="#c97424",
        bottom="#7d8794",
        shoe="#fffaf0",
        eyes="#3a2414",
        extra="glasses",
    ),
    "dorabeth": dict(
        skin="#ffe0c4",
        hair="#8a63c7",
        hair_style="bob",
        top="#ffc83a",
        top2="#e0a21e",
        bottom="#f08aa8",
        shoe="#6b3fa0",
        eyes="#3a2414",
        extra="headband",
    ),
    "sibbonet": dict(
        skin="#f2c49b",
        hair="#f3d36b",
        hair_style="cap",
        top="#4f8fd6",
        top2="#33679f",
        bottom="#3f4656",
        shoe="#5cc25a",
        eyes="#3a2414",
        extra="cap",
    ),
}

ROOMMATES = {
    # big and unlike the runners: older, odd, each with a prop
    "hestrafel": dict(
        skin="#ffe0c4",
        hair="#cfd6de",
        hair_style="curlers",
        top="#f3a0c0",
        top2="#d27a9c",
        bottom="#f3a0c0",
        shoe="#7fb8a4",
        eyes="#3a2414",
        extra="robe",
        scale=1.35,
        belly=0.2,
        prop="mug",
    ),
    "grumwald": dict(
        skin="#e9b48a",
        hair="#6b3f22",
        hair_style="beard",
        top="#fffaf0",
        top2="#d9d0c0",
        bottom="#4f5a6e",
        shoe="#3a2414",
        eyes="#3a2414",
        extra="tank",
        scale=1.5,
        belly=1.0,
        prop="sandwich",
    ),
    "zorbleck": dict(
        skin="#d8e6b0",
        hair="#5cc25a",
        hair_style="messy",
        top="#3f4656",
        top2="#2b303c",
        bottom="#7d8794",
        shoe="#e8432e",
        eyes="#3a2414",
        extra="headphones",
        scale=1.3,
        belly=0.3,
        prop="pad",
    ),
    "trimbaud": dict(
        skin="#a8714a",
        hair="#2b2b2b",
        hair_style="bun",
        top="#e8432e",
        top2="#b52f1f",
        bottom="#3f4656",
        shoe="#3a2414",
        eyes="#3a2414",
        extra="apron",
        scale=1.4,
        belly=0.6,
        prop="ladle",
    ),
}


# ---------------------------------------------------------------- parts (each returns (svg, pivot))
def head_svg(p, face="normal"):
    W, H = 100, 92
    cx, cy = 48, 50
    hair, skin = p["hair"], p["skin"]
    style = p["hair_style"]
    b = []
    # hair behind the head
    if style == "ponytail":
        b.append(path("M22,40 Q-6,44 4,78 Q10,60 26,58z", hair, SW))
    if style == "bob":
        b.append(
            path(
                f"M14,54 Q10,14 48,12 Q88,14 84,56 L84,74 Q70,70 66,60 L30,60 Q26,72 14,74z",
                hair,
                SW,
            )
        )
    if style == "bun":
        b.append(circle(30, 14, 14, hair, SW))
    # ear and face
    b.append(circle(cx - 24, cy + 4, 9, skin, SW))
    b.append(ellipse(cx, cy, 34, 36, skin, SW))
    b.append(circle(cx - 24, cy + 4, 4, SKIN_S, 0))
    if style == "beard":
        b.append(
            path(
                f"M{cx - 32},{cy + 2} Q{cx - 30},{cy + 44} {cx + 4},{cy + 40} Q{cx + 36},{cy + 38} {cx + 34},{cy + 4} "
                f"Q{cx + 20},{cy + 18} {cx},{cy + 16} Q{cx - 20},{cy + 18} {cx - 32},{cy + 2}z",
                hair,
                SW,
            )
        )
    # eyes (facing right: features sit right of centre)
    ex1, ex2, ey = cx + 6, cx + 24, cy - 2
    if face == "blink":
        b.append(path(f"M{ex1 - 5},{ey} q5,4 10,0 M{ex2 - 5},{ey} q5,4 10,0", "none", 4))
    elif face == "hurt":
        for ex in (ex1, ex2):
            b.append(
                line(ex - 5, ey - 5, ex + 5, ey + 5, INK, 4)
                + line(ex - 5, ey + 5, ex + 5, ey - 5, INK, 4)
            )
    else:
        b.append(ellipse(ex1, ey, 4.5, 6, p["eyes"], 0) + ellipse(ex2, ey, 4.5, 6, p["eyes"], 0))
        b.append(
            circle(ex1 + 1.5, ey - 2.5, 1.6, "#ffffff", 0)
            + circle(ex2 + 1.5, ey - 2.5, 1.6, "#ffffff", 0)
        )
    # brows for the roommates: grumpier
    if p.get("scale", 1) > 1:
        b.append(
            line(ex1 - 7, ey - 12, ex1 + 6, ey - 8, INK, 5)
            + line(ex2 - 6, ey - 8, ex2 + 7, ey - 12, INK, 5)
        )
    # cheeks, nose, mouth
    b.append(circle(cx + 30, cy + 12, 5, "#f4a08a", 0, extra='opacity="0.7"'))
    b.append(path(f"M{cx + 33},{cy + 2} q6,5 0,9", "none", 4))
    if face == "hurt":
        b.append(ellipse(cx + 18, cy + 20, 7, 8, "#7a2a1c", 4))
    elif style != "beard":
        b.append(path(f"M{cx + 8},{cy + 18} q10,8 20,0", "none", 4))
    else:
        b.append(path(f"M{cx + 8},{cy + 22} q10,-4 20,0", "none", 4))
    # hair in front
    if style == "ponytail":
        b.append(path(f"M14,46 Q10,10 50,10 Q86,12 84,40 Q66,26 40,30 Q28,34 22,50z", hair, SW))
        b.append(circle(18, 40, 6, "#ffc83a", 4))
    elif style == "spiky":
        b.append(
            path(
                "M14,46 L10,22 L24,28 L26,6 L40,20 L52,2 L60,20 L76,8 L76,26 L90,24 L82,42 Q60,26 34,32 Q22,36 18,50z",
                hair,
                SW,
            )
        )
    elif style == "bob":
        b.append(path("M16,44 Q20,14 50,14 Q82,16 84,44 Q70,30 56,40 Q40,26 16,44z", hair, SW))
    elif style == "cap":
        b.append(path("M14,40 Q16,10 50,10 Q82,10 84,36z", p["top"], SW))
        b.append(path("M14,38 Q4,36 0,42 Q10,46 18,44z", p["top2"], SW))
        b.append(path("M58,40 q4,10 12,6 q4,6 10,0", hair, 4))
    elif style == "curlers":
        b.append(path("M16,48 Q14,14 50,14 Q84,14 82,44 Q64,30 40,32 Q24,36 16,48z", hair, SW))
        for x, y, c in ((26, 20, PINK), (46, 12, SKY), (66, 16, PINK), (80, 32, SKY)):
            b.append(rect(x - 9, y - 6, 18, 12, c, 4, 5))
    elif style == "beard":
        b.append(path("M18,40 Q22,16 50,16 Q80,16 82,40 Q64,28 46,32 Q30,30 18,40z", hair, SW))
    elif style == "messy":
        b.append(
            path(
                "M14,48 Q4,28 20,22 Q18,4 44,10 Q58,0 70,12 Q92,10 86,36 Q78,30 66,34 Q52,24 38,34 Q26,30 14,48z",
                hair,
                SW,
            )
        )
    elif style == "bun":
        b.append(path("M16,46 Q16,16 50,16 Q82,16 84,42 Q66,28 42,30 Q26,34 16,46z", hair, SW))
    # accessories
    ex = p["extra"]
    if ex == "glasses":
        b.append(
            circle(ex1, ey, 10, "none", 4)
            + circle(ex2 + 1, ey, 10, "none", 4)
            + line(ex1 + 10, ey, ex2 - 9, ey, INK, 4)
        )
    if ex == "headband":
        b.append(path("M18,36 Q48,16 82,34", "none", 9, "#ffc83a"))
        b.append(path("M18,36 Q48,16 82,34", "none", 2, INK, 'opacity="0.5"'))
    if ex == "headphones":
        b.append(path("M20,44 Q20,4 52,6 Q84,8 80,40", "none", 8, "#e8432e"))
        b.append(rect(12, 38, 18, 28, "#e8432e", 5, 6))
    return doc(W, H, "".join(b)), (48, 86)  # neck joint


def torso_svg(p):
    belly = p.get("belly", 0)
    W, H = 76 + int(36 * belly), 80
    x0, x1 = 8, W - 8
    b = []
    ex = p["extra"]
    top, top2 = p["top"], p["top2"]
    b.append(
        path(
            f"M{x0 + 6},{8} H{x1 - 6} Q{x1},{8} {x1},{16} L{x1 + 2 * belly},{56} Q{x1 + 4 * belly},{72} {W / 2 + 6},{74} "
            f"H{x0 + 6} Q{x0},{74} {x0},{64} V16 Q{x0},{8} {x0 + 6},{8}z",
            top,
            SW,
        )
    )
    b.append(
        rect(x0 + 6, 60, x1 - x0 - 12 + 2 * belly, 14, p["bottom"], 4, 4)
    )  # belt line of the trousers
    if ex == "hoodie":
        b.append(path(f"M{x0 + 4},{14} Q{W / 2},{34} {x1 - 4},{14}", "none", 5, top2))
        b.append(rect(W / 2 - 4, 30, 22, 14, top2, 4, 5))
        b.append(line(W / 2 + 8, 14, W / 2 + 6, 30, "#ffffff", 3))
    elif ex == "glasses":
        b.append(poly(star_points(W / 2 + 8, 36, 12, 5), "#fff1d6", 3))
    elif ex == "headband":
        b.append(path(f"M{x0 + 2},{40} H{x1 - 2}", "none", 5, top2))
        b.append(circle(W / 2 + 10, 26, 6, "#ffffff", 3))
    elif ex == "cap":
        b.append(line(W / 2 + 6, 10, W / 2 + 6, 60, INK, 4))
        b.append(rect(x1 - 20, 30, 14, 10, top2, 3, 2))
    elif ex == "robe":
        b.append(path(f"M{x0 + 10},{10} L{W / 2 + 10},{50} L{x1 - 6},{12}", "none", 6, "#ffffff"))
        b.append(line(x0, 48, x1, 48, "#ffffff", 6))
    elif ex == "tank":
        b.append(path(f"M{x0 + 14},{8} Q{W / 2},{30} {x1 - 14},{8}", "none", 5, INK))
        b.append(ellipse(W / 2 + 8, 50, 12 + 8 * belly, 8, top2, 0))
        b.append(path(f"M{W / 2 - 6},{44} q10,6 20,0", "none", 3, INK, 'opacity="0.5"'))
    elif ex == "headphones":
        b.append(rect(W / 2 - 2, 36, 24, 16, top2, 4, 5))
        b.append(path(f"M{x0 + 4},{14} Q{W / 2},{30} {x1 - 4},{14}", "none", 5, top2))
    elif ex == "apron":
        b.append(path(f"M{x0 + 14},{20} H{x1 - 10} V{70} H{x0 + 14}z", "#fffaf0", 4))
        b.append(rect(W / 2, 42, 20, 14, "#f3a0c0", 3, 3))
    return doc(W, H, "".join(b)), (W / 2, 66)  # hip joint


def upper_arm_svg(p, back=False):
    t = int(8 * p.get("belly", 0))
    W, H = 28 + t, 50
    c = mix(p["top"], INK, 0.2) if back else p["top"]
    if p.get("extra") == "tank":
        c = mix(p["skin"], SKIN_S, 0.6) if back else p["skin"]
    b = [rect(3, 3, 22 + t, 44, c, SW, 11)]
    return doc(W, H, "".join(b)), (14 + t / 2, 14)  # shoulder; elbow 28 below


def forearm_svg(p, back=False):
    W, H = 28, 52
    skin = mix(p["skin"], SKIN_S, 0.6) if back else p["skin"]
    b = [rect(4, 3, 20, 30, skin, SW, 10)]
    prop = p.get("prop") if not back else None
    if prop == "mug":
        b.append(
            rect(16, 30, 26, 28, "#fffaf0", 5, 5)
            + path("M42,36 q10,2 0,14", "none", 5)
            + path("M22,26 q-4,-8 2,-14 M32,26 q-4,-8 2,-14", "none", 3, "#ffffff")
        )
    elif prop == "sandwich":
        b.append(
            poly([(10, 30), (46, 34), (16, 58)], "#f2c27a", 5)
            + path("M14,36 L40,38", "none", 5, "#5cc25a")
        )
    elif prop == "pad":
        b.append(
            rect(2, 34, 44, 20, "#4f5a6e", 5, 10)
            + circle(12, 44, 4, "#e8432e", 0)
            + circle(36, 44, 4, "#5fc8f0", 0)
        )
    elif prop == "ladle":
        b.append(line(14, 38, 14, 2, "#9aa3ad", 6) + circle(14, 60, 9, "#cfd6de", 5))
    b.append(circle(14, 38, 11, skin, SW))
    if prop:
        W, H = 52, 72
        return doc(W, H, "".join(b)), (14, 12)
    return doc(W, H, "".join(b)), (14, 12)  # elbow


def thigh_svg(p, back=False):
    W, H = 32, 56
    c = mix(p["bottom"], INK, 0.2) if back else p["bottom"]
    b = [rect(3, 3, 26, 50, c, SW, 12)]
    return doc(W, H, "".join(b)), (16, 14)  # hip; knee 36 below


def shin_svg(p, back=False):
    W, H = 50, 60
    c = mix(p["bottom"], INK, 0.2) if back else p["bottom"]
    shoe = mix(p["shoe"], INK, 0.15) if back else p["shoe"]
    b = [
        rect(5, 3, 22, 42, c, SW, 10),
        path("M4,40 H30 Q46,40 46,52 V56 H4z", shoe, SW),
        line(8, 52, 44, 52, "#ffffff" if p["shoe"] != "#fffaf0" else "#9aa3ad", 3),
    ]
    return doc(W, H, "".join(b)), (16, 12)  # knee; sole 46 below


# ---------------------------------------------------------------- skeleton and movements
def skeleton(s, torso_w):
    """Bones in points (y up). s scales the whole body."""

    def B(name, parent, x, y, z, part, pivot):
        return {
            "name": name,
            "parent": parent,
            "x": round(x * s, 2),
            "y": round(y * s, 2),
            "z": z,
            "parts": [part] if isinstance(part, str) else part,
            "pivot": pivot,
        }

    return B


def frac(pivot_px, size):
    return [round(pivot_px[0] / size[0], 4), round(1 - pivot_px[1] / size[1], 4)]


def K(frame, **kw):
    d = {"frame": frame}
    d.update(kw)
    return d


def cycle(frames, values, key="rotation", easing="sineInOut"):
    """Keyframes through `values` evenly over `frames`, back to the first (a closed loop)."""
    n = len(values)
    out = []
    for k, v in enumerate(values + [values[0]]):
        kf = {"frame": round(frames * k / n), key: v}
        if k < n:
            kf["easing"] = easing
        out.append(kf)
    return out


# How each runner moves: stride (frames of a run cycle), bounce (points the hip drops at each
# footfall), lean (degrees), arm swing (degrees) and the flourish of its second and third jump.
STYLES = {
    "mirelda": dict(stride=28, bounce=7, lean=10, arm=48, flourish="flip"),  # quick and springy
    "quennick": dict(stride=32, bounce=5, lean=15, arm=38, flourish="kick"),  # long, low strides
    "dorabeth": dict(stride=26, bounce=10, lean=6, arm=56, flourish="twirl"),  # bouncy, upright
    "sibbonet": dict(stride=30, bounce=6, lean=12, arm=50, flourish="star"),  # sporty pumping arms
}
ROOMMATE_STYLE = dict(stride=30, bounce=7, lean=10, arm=45, flourish="flip")


def run_cycle(st):
    """Two strides: the hip dips at each footfall, arms swing against the legs with the forearms
    following through, the head rides a little behind the bounce."""
    d, up = st["stride"], st["bounce"]
    q = [round(d * k / 4) for k in range(5)]
    return {
        "duration": d,
        "loop": True,
        "bones": {
            "hip": [
                K(q[0], y=0, easing="sineInOut"),
                K(q[1], y=up, easing="sineInOut"),
                K(q[2], y=0, easing="sineInOut"),
                K(q[3], y=up, easing="sineInOut"),
                K(q[4], y=0),
            ],
            "torso": cycle(d, [st["lean"], st["lean"] + 3, st["lean"], st["lean"] + 3]),
            "head": cycle(d, [-4, 2, -4, 2]),
            "legFront": cycle(d, [-40, 35]),
            "shinFront": cycle(d, [20, 60]),
            "legBack": cycle(d, [35, -40]),
            "shinBack": cycle(d, [60, 20]),
            "armFront": cycle(d, [st["arm"], -st["arm"]]),
            "forearmFront": cycle(d, [-40, -95]),
            "armBack": cycle(d, [-st["arm"], st["arm"]]),
            "forearmBack": cycle(d, [-95, -40]),
        },
    }


def second_jump(flourish):
    """The second and third press: unlike the first jump's spring, a trick of the runner's own.
    The front arm never crosses the face."""
    tuck = {
        "legFront": [
            K(0, rotation=-80),
            K(16, rotation=-80, easing="sineOut"),
            K(24, rotation=-40),
        ],
        "shinFront": [
            K(0, rotation=110),
            K(16, rotation=110, easing="sineOut"),
            K(24, rotation=60),
        ],
        "legBack": [K(0, rotation=-70), K(16, rotation=-70, easing="sineOut"), K(24, rotation=-20)],
        "shinBack": [K(0, rotation=110), K(16, rotation=110, easing="sineOut"), K(24, rotation=50)],
        "armFront": [K(0, rotation=-40), K(16, rotation=-40, easing="sineOut"), K(24, rotation=60)],
        "armBack": [
            K(0, rotation=-30),
            K(16, rotation=-30, easing="sineOut"),
            K(24, rotation=-100),
        ],
        "forearmFront": [K(0, rotation=-90), K(24, rotation=-40)],
        "forearmBack": [K(0, rotation=-90), K(24, rotation=-40)],
        "head": [K(0, display=1, easing="none"), K(6, display=0), K(24, display=0)],
    }
    if flourish == "flip":  # a forward somersault around the hip
        tuck["hip"] = [
            K(0, rotation=0, easing="sineInOut"),
            K(22, rotation=360),
            K(24, rotation=360),
        ]
    elif flourish == "kick":  # a flying kick: leans back, the front leg shoots out, then tucks
        tuck["hip"] = [
            K(0, rotation=0, easing="quadOut"),
            K(8, rotation=-25, easing="sineInOut"),
            K(24, rotation=0),
        ]
        tuck["legFront"] = [
            K(0, rotation=-80, easing="quadOut"),
            K(6, rotation=-100),
            K(14, rotation=-95, easing="sineOut"),
            K(24, rotation=-40),
        ]
        tuck["shinFront"] = [
            K(0, rotation=110, easing="quadOut"),
            K(6, rotation=5),
            K(14, rotation=10, easing="sineOut"),
            K(24, rotation=60),
        ]
        tuck["armBack"] = [
            K(0, rotation=60),
            K(14, rotation=90, easing="sineOut"),
            K(24, rotation=-60),
        ]
    elif flourish == "twirl":  # a spin about the body's own axis: the body turns through its side
        # (the turns cross edge-on between frames, so no frame draws the body as nothing)
        tuck["hip"] = [
            K(0, scaleX=1, easing="sineInOut"),
            K(5, scaleX=-1, easing="sineInOut"),
            K(12, scaleX=1, easing="sineInOut"),
            K(17, scaleX=-1, easing="sineInOut"),
            K(24, scaleX=1),
        ]
        tuck["armFront"] = [
            K(0, rotation=-120),
            K(16, rotation=-130, easing="sineOut"),
            K(24, rotation=60),
        ]
        tuck["armBack"] = [
            K(0, rotation=-150),
            K(16, rotation=-160, easing="sineOut"),
            K(24, rotation=-100),
        ]
        tuck["forearmFront"] = [K(0, rotation=0), K(24, rotation=-40)]
    else:  # star: arms and legs flung wide, then gathered for the landing
        tuck["hip"] = [
            K(0, rotation=0, easing="sineInOut"),
            K(10, rotation=-12, easing="sineInOut"),
            K(24, rotation=0),
        ]
        tuck["legFront"] = [
            K(0, rotation=-40, easing="backOut"),
            K(6, rotation=-50),
            K(16, rotation=-50, easing="sineOut"),
            K(24, rotation=-30),
        ]
        tuck["shinFront"] = [K(0, rotation=10), K(24, rotation=40)]
        tuck["legBack"] = [
            K(0, rotation=40, easing="backOut"),
            K(6, rotation=50),
            K(16, rotation=50, easing="sineOut"),
            K(24, rotation=10),
        ]
        tuck["shinBack"] = [K(0, rotation=10), K(24, rotation=40)]
        tuck["armFront"] = [
            K(0, rotation=-100, easing="backOut"),
            K(6, rotation=-120),
            K(16, rotation=-120, easing="sineOut"),
            K(24, rotation=40),
        ]
        tuck["armBack"] = [
            K(0, rotation=100, easing="backOut"),
            K(6, rotation=140),
            K(16, rotation=140, easing="sineOut"),
            K(24, rotation=-40),
        ]
        tuck["forearmFront"] = [K(0, rotation=0), K(24, rotation=-50)]
        tuck["forearmBack"] = [K(0, rotation=0), K(24, rotation=-50)]
    return {"duration": 24, "loop": False, "bones": tuck}


def movements(st=None):
    st = st or ROOMMATE_STYLE
    m = {"run": run_cycle(st)}
    # first jump: a crouch that springs up, arms thrown up and back (never across the face),
    # knees drawn up; it opens toward the run pose the runner takes in the air after it
    m["jump1A"] = {
        "duration": 18,
        "loop": False,
        "bones": {
            "torso": [
                K(0, rotation=14, easing="quadOut"),
                K(5, rotation=-6, easing="sineInOut"),
                K(18, rotation=6),
            ],
            "legFront": [
                K(0, rotation=10, easing="quadOut"),
                K(8, rotation=-75, easing="sineInOut"),
                K(18, rotation=-40),
            ],
            "shinFront": [
                K(0, rotation=20, easing="quadOut"),
                K(8, rotation=95, easing="sineInOut"),
                K(18, rotation=30),
            ],
            "legBack": [
                K(0, rotation=20, easing="quadOut"),
                K(8, rotation=30, easing="sineInOut"),
                K(18, rotation=35),
            ],
            "shinBack": [
                K(0, rotation=30, easing="quadOut"),
                K(8, rotation=80, easing="sineInOut"),
                K(18, rotation=60),
            ],
            "armFront": [
                K(0, rotation=30, easing="backOut"),
                K(7, rotation=115, easing="sineInOut"),
                K(18, rotation=50),
            ],
            "forearmFront": [K(0, rotation=-30), K(7, rotation=-20), K(18, rotation=-60)],
            "armBack": [
                K(0, rotation=-20, easing="backOut"),
                K(7, rotation=-150, easing="sineInOut"),
                K(18, rotation=-50),
            ],
            "forearmBack": [K(0, rotation=-30), K(7, rotation=-30), K(18, rotation=-60)],
            "head": [
                K(0, rotation=6, easing="sineOut"),
                K(7, rotation=-10, easing="sineInOut"),
                K(18, rotation=-4),
            ],
        },
    }
    # falling after a jump: legs reach down for the landing, arms out to the sides (below the face)
    m["downpublic"] = {
        "duration": 24,
        "loop": False,
        "bones": {
            "torso": [K(0, rotation=-4, easing="sineInOut"), K(24, rotation=6)],
            "legFront": [K(0, rotation=-60, easing="sineInOut"), K(24, rotation=-25)],
            "shinFront": [K(0, rotation=80, easing="sineInOut"), K(24, rotation=30)],
            "legBack": [K(0, rotation=-10, easing="sineInOut"), K(24, rotation=15)],
            "shinBack": [K(0, rotation=60, easing="sineInOut"), K(24, rotation=40)],
            "armFront": [K(0, rotation=110, easing="sineInOut"), K(24, rotation=70)],
            "armBack": [K(0, rotation=-100, easing="sineInOut"), K(24, rotation=-70)],
            "forearmFront": [K(0, rotation=-20), K(24, rotation=-30)],
            "forearmBack": [K(0, rotation=-20), K(24, rotation=-30)],
            "head": [K(0, rotation=-8), K(24, rotation=4)],
        },
    }
    m["jump2C"] = second_jump(st["flourish"])
    # defence: brace, arms crossed up in front, then back to the run pose
    m["rundefense1"] = {
        "duration": 30,
        "loop": False,
        "bones": {
            "hip": [
                K(0, y=0, easing="quadOut"),
                K(6, y=-8),
                K(24, y=-8, easing="sineInOut"),
                K(30, y=0),
            ],
            "torso": [
                K(0, rotation=10, easing="quadOut"),
                K(6, rotation=-8),
                K(24, rotation=-8, easing="sineInOut"),
                K(30, rotation=10),
            ],
            "armFront": [
                K(0, rotation=0, easing="backOut"),
                K(6, rotation=-95),
                K(24, rotation=-95, easing="sineInOut"),
                K(30, rotation=40),
            ],
            "forearmFront": [
                K(0, rotation=-60, easing="backOut"),
                K(6, rotation=-100),
                K(24, rotation=-100, easing="sineInOut"),
                K(30, rotation=-60),
            ],
            "armBack": [
                K(0, rotation=0, easing="backOut"),
                K(6, rotation=-80),
                K(24, rotation=-80, easing="sineInOut"),
                K(30, rotation=-45),
            ],
            "forearmBack": [
                K(0, rotation=-60, easing="backOut"),
                K(6, rotation=-110),
                K(24, rotation=-110, easing="sineInOut"),
                K(30, rotation=-60),
            ],
            "legFront": [
                K(0, rotation=-40, easing="quadOut"),
                K(6, rotation=-30),
                K(24, rotation=-30, easing="sineInOut"),
                K(30, rotation=-40),
            ],
            "shinFront": [
                K(0, rotation=20, easing="quadOut"),
                K(6, rotation=30),
                K(24, rotation=30),
                K(30, rotation=20),
            ],
            "legBack": [
                K(0, rotation=35, easing="quadOut"),
                K(6, rotation=25),
                K(24, rotation=25, easing="sineInOut"),
                K(30, rotation=35),
            ],
            "shinBack": [
                K(0, rotation=55, easing="quadOut"),
                K(6, rotation=30),
                K(24, rotation=30),
                K(30, rotation=55),
            ],
            "head": [K(0, rotation=0), K(6, rotation=8), K(24, rotation=8), K(30, rotation=0)],
        },
    }
    # hit: a jolt backwards with the hurt face, then recover
    m["injured"] = {
        "duration": 30,
        "loop": False,
        "bones": {
            "hip": [
                K(0, x=0, easing="quadOut"),
                K(6, x=-14, y=6, easing="sineInOut"),
                K(30, x=0, y=0),
            ],
            "torso": [
                K(0, rotation=10, easing="quadOut"),
                K(6, rotation=-22, easing="sineInOut"),
                K(30, rotation=10),
            ],
            "head": [
                K(0, display=2, rotation=0, easing="quadOut"),
                K(6, rotation=-16, easing="sineInOut"),
                K(24, rotation=0, display=2, easing="none"),
                K(30, display=0),
            ],
            "armFront": [
                K(0, rotation=0, easing="quadOut"),
                K(6, rotation=-130, easing="sineInOut"),
                K(30, rotation=40),
            ],
            "armBack": [
                K(0, rotation=0, easing="quadOut"),
                K(6, rotation=-150, easing="sineInOut"),
                K(30, rotation=-45),
            ],
            "forearmFront": [K(0, rotation=-20), K(30, rotation=-60)],
            "forearmBack": [K(0, rotation=-20), K(30, rotation=-60)],
            "legFront": [
                K(0, rotation=-20, easing="quadOut"),
                K(6, rotation=-35, easing="sineInOut"),
                K(30, rotation=-40),
            ],
            "shinFront": [K(0, rotation=10), K(30, rotation=20)],
            "legBack": [
                K(0, rotation=20, easing="quadOut"),
                K(6, rotation=30, easing="sineInOut"),
                K(30, rotation=35),
            ],
            "shinBack": [K(0, rotation=30), K(30, rotation=55)],
        },
    }
    # death: knocked flat on the back
    m["death"] = {
        "duration": 40,
        "loop": False,
        "bones": {
            "hip": [
                K(0, rotation=0, y=0, easing="quadIn"),
                K(22, rotation=-95, y=-50, easing="backOut"),
                K(40, rotation=-90, y=-58),
            ],
            "head": [
                K(0, display=2, rotation=0, easing="sineOut"),
                K(22, rotation=-10),
                K(40, rotation=-6, display=2),
            ],
            "armFront": [
                K(0, rotation=0, easing="quadOut"),
                K(14, rotation=-160, easing="sineInOut"),
                K(40, rotation=-120),
            ],
            "armBack": [
                K(0, rotation=0, easing="quadOut"),
                K(14, rotation=-140, easing="sineInOut"),
                K(40, rotation=-100),
            ],
            "legFront": [
                K(0, rotation=0, easing="quadOut"),
                K(22, rotation=-40, easing="sineInOut"),
                K(40, rotation=-20),
            ],
            "legBack": [
                K(0, rotation=0, easing="quadOut"),
                K(22, rotation=-20, easing="sineInOut"),
                K(40, rotation=-5),
            ],
            "shinFront": [K(0, rotation=0), K(40, rotation=10)],
            "shinBack": [K(0, rotation=0), K(40, rotation=5)],
        },
    }
    # rush flight: superhero pose leaning into the wind, loops
    m["jump1"] = {
        "duration": 24,
        "loop": True,
        "bones": {
            "hip": [
                K(0, y=0, rotation=0, easing="sineInOut"),
                K(12, y=8, easing="sineInOut"),
                K(24, y=0),
            ],
            "torso": [K(0, rotation=62), K(24, rotation=62)],
            "head": [K(0, rotation=-48), K(24, rotation=-48)],
            "armFront": [
                K(0, rotation=-150, easing="sineInOut"),
                K(12, rotation=-160, easing="sineInOut"),
                K(24, rotation=-150),
            ],
            "forearmFront": [K(0, rotation=-10), K(24, rotation=-10)],
            "armBack": [
                K(0, rotation=20, easing="sineInOut"),
                K(12, rotation=30, easing="sineInOut"),
                K(24, rotation=20),
            ],
            "forearmBack": [K(0, rotation=-30), K(24, rotation=-30)],
            "legFront": [
                K(0, rotation=50, easing="sineInOut"),
                K(12, rotation=60, easing="sineInOut"),
                K(24, rotation=50),
            ],
            "shinFront": [
                K(0, rotation=30, easing="sineInOut"),
                K(12, rotation=50, easing="sineInOut"),
                K(24, rotation=30),
            ],
            "legBack": [
                K(0, rotation=70, easing="sineInOut"),
                K(12, rotation=62, easing="sineInOut"),
                K(24, rotation=70),
            ],
            "shinBack": [
                K(0, rotation=50, easing="sineInOut"),
                K(12, rotation=35, easing="sineInOut"),
                K(24, rotation=50),
            ],
        },
    }
    return m


def roommate_movements():
    m = movements()
    pao = m["run"]
    # pudao: the roommate, running ahead of the runner, turns round and lunges forwards at it
    # (towards -x, where the runner comes from): a crouch as it turns, a dive with both arms
    # reaching out, and a belly flop on the floor
    pudao = {
        "duration": 36,
        "loop": False,
        "bones": {
            "hip": [
                K(0, x=0, y=0, rotation=0, scaleX=1, easing="quadOut"),
                K(6, x=6, y=-10, rotation=8, scaleX=-1, easing="quadIn"),
                K(18, x=-90, y=30, rotation=-70, scaleX=-1, easing="quadIn"),
                K(28, x=-150, y=-40, rotation=-88, scaleX=-1, easing="backOut"),
                K(36, x=-155, y=-44, rotation=-90, scaleX=-1),
            ],
            "head": [
                K(0, display=0, rotation=0, easing="none"),
                K(6, display=2, rotation=-10),
                K(36, display=2, rotation=-20),
            ],
            "armFront": [
                K(0, rotation=30, easing="quadOut"),
                K(6, rotation=60, easing="quadIn"),
                K(18, rotation=-170),
                K(36, rotation=-175),
            ],
            "armBack": [
                K(0, rotation=-30, easing="quadOut"),
                K(6, rotation=50, easing="quadIn"),
                K(18, rotation=-160),
                K(36, rotation=-165),
            ],
            "forearmFront": [K(0, rotation=-60), K(18, rotation=-5), K(36, rotation=0)],
            "forearmBack": [K(0, rotation=-60), K(18, rotation=-5), K(36, rotation=0)],
            "legFront": [
                K(0, rotation=-40, easing="sineInOut"),
                K(6, rotation=-60),
                K(18, rotation=20),
                K(36, rotation=30),
            ],
            "legBack": [
                K(0, rotation=35, easing="sineInOut"),
                K(6, rotation=-20),
                K(18, rotation=45),
                K(36, rotation=40),
            ],
            "shinFront": [
                K(0, rotation=20),
                K(6, rotation=70),
                K(18, rotation=30),
                K(36, rotation=40),
            ],
            "shinBack": [
                K(0, rotation=55),
                K(6, rotation=70),
                K(18, rotation=40),
                K(36, rotation=50),
            ],
        },
    }
    return {"pao": pao, "pudao": pudao}


def build_rig(folder, name, p, moves):
    s = p.get("scale", 1.0)
    rig = os.path.join(ASSETS, folder, f"{name}.rig")
    shutil.rmtree(rig, ignore_errors=True)
    parts = {}

    def part(fname, svg_pivot):
        svg_text, pv = svg_pivot
        if s != 1.0:
            # scale the part: wrap its drawing in a scaled document of the scaled size
            w = float(svg_text.split('width="')[1].split('"')[0])
            h = float(svg_text.split('height="')[1].split('"')[0])
            inner = svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]
            W2, H2 = math.ceil(w * s), math.ceil(h * s)
            svg_text = doc(W2, H2, g(inner, f"scale({s})"))
            size = (W2, H2)
            pv = (pv[0] * s, pv[1] * s)
        else:
            w = float(svg_text.split('width="')[1].split('"')[0])
            h = float(svg_text.split('height="')[1].split('"')[0])
            size = (w, h)
        write(f"{folder}/{name}.rig/parts/{fname}", svg_text)
        parts[fname] = size
        return frac(pv, size)

    pv_head = part("head.svg", head_svg(p))
    part("head_blink.svg", head_svg(p, "blink"))
    part("head_hurt.svg", head_svg(p, "hurt"))
    torso = torso_svg(p)
    pv_torso = part("torso.svg", torso)
    pv_ua = part("armFront.svg", upper_arm_svg(p))
    part("armBack.svg", upper_arm_svg(p, True))
    pv_fa = part("forearmFront.svg", forearm_svg(p))
    part("forearmBack.svg", forearm_svg(p, True))
    pv_th = part("legFront.svg", thigh_svg(p))
    part("legBack.svg", thigh_svg(p, True))
    pv_sh = part("shinFront.svg", shin_svg(p))
    part("shinBack.svg", shin_svg(p, True))

    def B(bname, parent, x, y, z, parts_, pivot):
        d = {
            "name": bname,
            "x": round(x * s, 2),
            "y": round(y * s, 2),
            "z": z,
            "parts": parts_,
            "pivot": pivot,
        }
        if parent:
            d["parent"] = parent
        return d

    bones = []
    if s == 1.0:
        # the body box: an empty 200 x 220 display centred on the feet, so that the armature's
        # content (its setup pose's bounding box) centres the effects the game places by it:
        # the shield at (width / 2 - 100, height / 2), the tail at (-120, 100) from its corner
        write(f"{folder}/{name}.rig/parts/box.svg", doc(200, 220, ""))
        bones.append(
            {"name": "box", "x": 0, "y": 0, "z": -1, "parts": ["box.svg"], "pivot": [0.5, 0.0]}
        )
    bones += [
        B("hip", "", 0, 82, 0, [], [0.5, 0.5]),
        B("legBack", "hip", -6, 0, 1, ["legBack.svg"], pv_th),
        B("shinBack", "legBack", 0, -36, 2, ["shinBack.svg"], pv_sh),
        B("armBack", "torso", -6, 52, 3, ["armBack.svg"], pv_ua),
        B("forearmBack", "armBack", 0, -28, 4, ["forearmBack.svg"], pv_fa),
        B("torso", "hip", 0, 0, 5, ["torso.svg"], pv_torso),
        B("legFront", "hip", 6, 0, 6, ["legFront.svg"], pv_th),
        B("shinFront", "legFront", 0, -36, 7, ["shinFront.svg"], pv_sh),
        B("head", "torso", 4, 54, 8, ["head.svg", "head_blink.svg", "head_hurt.svg"], pv_head),
        B("armFront", "torso", 4, 52, 9, ["armFront.svg"], pv_ua),
        B("forearmFront", "armFront", 0, -28, 10, ["forearmFront.svg"], pv_fa),
    ]
    # keyframe offsets are in points too: scale positional ones
    for mv in moves.values():
        for kfs in mv["bones"].values():
            for kf in kfs:
                for key in ("x", "y"):
                    if key in kf:
                        kf[key] = round(kf[key] * s, 2)
    rigj = {"frameRate": 60, "bones": bones, "movements": moves}
    write(f"{folder}/{name}.rig/rig.json", json.dumps(rigj, indent=1) + "\n")


if __name__ == "__main__":
    for n, p in PEOPLE.items():
        build_rig("player", f"Player_{n}", p, movements(STYLES[n]))
    for n, p in ROOMMATES.items():
        build_rig("boss", f"Boss_{n}", p, roommate_movements())
    print("wrote", len(PEOPLE), "runners and", len(ROOMMATES), "roommates")
