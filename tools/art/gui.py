#!/usr/bin/env python3
"""Title screen and menu pictures (assets/gui/) and the character pictures (assets/player/RoleIcon).

"gui/welcome.plist" frames are sized for the title animation: each sprite's anchor corner ends at
its place on the 1280 x 768 screen (camera top left, logo top centre, the roles standing on the
bottom edge, roommate 6 on top of the ladder at y 300). Texts are drawn as strokes (no fonts).
"""
import glob
import random
from svg import *
import characters as ch
import scenery as sc

# a chunky stroke alphabet in a 64 x 100 cell (y down)
LETTERS = {
    "F": ("M10,100 V0 H56 M10,48 H46", 66),
    "L": ("M10,0 V100 H56", 64),
    "A": ("M4,100 L32,0 L60,100 M16,64 H48", 66),
    "T": ("M2,0 H62 M32,0 V100", 66),
    "M": ("M6,100 V0 L36,58 L66,0 V100", 74),
    "E": ("M56,0 H10 V100 H56 M10,50 H46", 64),
    "D": ("M10,0 V100 H28 Q62,100 62,50 Q62,0 28,0 Z", 70),
    "S": ("M56,16 Q50,0 32,0 Q6,0 6,26 Q6,48 32,50 Q58,52 58,76 Q58,100 32,100 Q10,100 4,84", 64),
    "H": ("M10,0 V100 M56,0 V100 M10,50 H56", 68),
    "G": ("M58,18 Q50,0 32,0 Q4,0 4,50 Q4,100 32,100 Q60,100 60,60 H36", 68),
    "O": ("M32,0 Q2,0 2,50 Q2,100 32,100 Q62,100 62,50 Q62,0 32,0 Z", 68),
    "!": ("M14,0 V66 M14,96 V98", 30),
    " ": ("", 34),
}


def word(text, x, y, size, fill, outline=INK, tilt=0.0):
    """Stroke text at (x, y) top-left, `size` points high; returns (svg, width)."""
    k = size / 100
    out = []
    cx = x
    for n, chr_ in enumerate(text):
        d, adv = LETTERS[chr_]
        if d:
            rot = tilt * (1 if n % 2 else -1)
            t = f"translate({cx:.1f},{y:.1f}) scale({k:.3f}) rotate({rot:.1f} 32 50)"
            out.append(
                g(
                    path(d, "none", 34, outline)
                    + path(d, "none", 20, fill)
                    + path(d, "none", 6, "#ffffff", 'opacity="0.35" transform="translate(-3,-4)"'),
                    t,
                )
            )
        cx += (adv + 8) * k
    return "".join(out), cx - x


def inner(svg_text):
    return svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]


def figure(p, scale, wave=False, pose=0):
    """A standing character bust built from the rig's parts: torso, head and arms. Origin: the
    bottom middle of the torso; returns svg (y down, drawn upward from the origin)."""
    torso, tp = ch.torso_svg(p)
    head, hp = ch.head_svg(p, "blink" if pose == 2 else "normal")
    arm, ap = ch.upper_arm_svg(p)
    fore, fp = ch.forearm_svg(p)
    tw = float(torso.split('width="')[1].split('"')[0])
    b = []
    # back arm
    b.append(
        g(inner(ch.upper_arm_svg(p, True)[0]), f"translate({-tw / 2 + 8},{-70}) rotate(20 14 14)")
    )
    b.append(g(inner(torso), f"translate({-tp[0]},{-80})"))
    b.append(g(inner(head), f"translate({-hp[0] + 4},{-80 - hp[1] + 14})"))
    if wave:
        b.append(
            g(
                inner(arm) + g(inner(fore), "translate(0,28) rotate(-30 14 12)"),
                f"translate({tw / 2 - 20},{-74}) rotate(-150 14 14)",
            )
        )
    else:
        b.append(
            g(
                inner(arm) + g(inner(fore), "translate(0,28) rotate(-70 14 12)"),
                f"translate({tw / 2 - 22},{-72}) rotate(-20 14 14)",
            )
        )
    return g("".join(b), f"scale({scale})")


def camera():
    W, H = 320, 240
    b = [
        line(20, 0, 120, 70, INK, 6),
        line(300, 0, 200, 70, INK, 6),
        rect(40, 70, 250, 150, "#4f5a6e", 6, 22),
        rect(40, 100, 250, 90, "#e86f4f", 0),
        rect(40, 70, 250, 150, "none", 6, 22),
        rect(70, 48, 70, 30, "#4f5a6e", 6, 8),
        circle(165, 145, 62, "#3a2414", 6),
        circle(165, 145, 48, "#5fc8f0", 6),
        circle(165, 145, 22, "#2b3f66", 0),
        circle(150, 130, 10, "#ffffff", 0),
        rect(232, 84, 40, 24, "#fff3b0", 5, 5),
        poly(star_points(252, 96, 34, 12, 8), "#fff3b0", 0, extra='opacity="0.6"'),
    ]
    return doc(W, H, "".join(b))


def logo():
    W, H = 640, 330
    b = [
        path("M40,120 L320,10 L600,120 V300 Q600,320 580,320 H60 Q40,320 40,300z", "#fff1d6", 8),
        path("M20,130 L320,6 L620,130", "none", 22, "#e8432e"),
        path("M20,130 L320,6 L620,130", "none", 8, INK, 'opacity="0.0"'),
        rect(480, 20, 44, 70, "#c98b4f", 6, 4),
    ]
    t1, w1 = word("FLATMATE", 0, 0, 86, "#ffc83a", tilt=3)
    b.append(g(t1, f"translate({(W - w1) / 2:.1f},118)"))
    t2, w2 = word("DASH!", 0, 0, 96, "#5fc8f0", tilt=4)
    b.append(g(t2, f"translate({(W - w2) / 2:.1f},214)"))
    for x, y in ((70, 150), (580, 170), (540, 290)):
        b.append(poly(star_points(x, y, 16, 6, 4), "#ffc83a", 4))
    return doc(W, H, "".join(b))


def role(pname, W, H, scale, wave=False, pose=0, src=None):
    p = (src or ch.PEOPLE)[pname]
    return doc(W, H, g(figure(p, scale, wave, pose), f"translate({W / 2:.1f},{H + 8})"))


def ladder():
    W, H = 150, 300
    b = [
        line(30, 0, 20, 300, INK, 18),
        line(30, 0, 20, 300, "#e0a15e", 10),
        line(120, 0, 130, 300, INK, 18),
        line(120, 0, 130, 300, "#e0a15e", 10),
    ]
    for y in range(30, 300, 50):
        b.append(
            line(28 - y / 30, y, 122 + y / 30, y, INK, 14)
            + line(28 - y / 30, y, 122 + y / 30, y, "#c98a55", 6)
        )
    return doc(W, H, "".join(b))


def balloon(color):
    W, H = 120, 240
    b = [
        path("M60,150 q-14,30 6,50 q16,20 -4,40", "none", 4),
        ellipse(60, 76, 52, 66, color, 6),
        ellipse(40, 50, 12, 18, "#ffffff", 0, extra='opacity="0.6"'),
        poly([(50, 150), (70, 150), (60, 138)], color, 5),
    ]
    return doc(W, H, "".join(b))


def sunburst(W, H, c1, c2, cx, cy, n=18):
    b = [rect(0, 0, W, H, c1, 0)]
    R = 2000
    for k in range(n):
        a0 = 2 * math.pi * k / n
        a1 = a0 + math.pi / n
        b.append(
            poly(
                [
                    (cx, cy),
                    (cx + R * math.cos(a0), cy + R * math.sin(a0)),
                    (cx + R * math.cos(a1), cy + R * math.sin(a1)),
                ],
                c2,
                0,
            )
        )
    return "".join(b)


def cloud(x, y, s):
    return g(
        circle(0, 0, 30, "#ffffff", 5)
        + circle(34, -12, 38, "#ffffff", 5)
        + circle(72, 0, 28, "#ffffff", 5)
        + rect(-10, 0, 92, 28, "#ffffff", 0)
        + line(-24, 26, 96, 26, INK, 5),
        f"translate({x},{y}) scale({s})",
    )


def welcome_bg():
    W, H = 1280, 768
    b = [sunburst(W, H, "#8fd6f5", "#a9e2fa", 640, 420)]
    b.append(circle(640, 420, 150, "#fff3b0", 0, extra='opacity="0.6"'))
    for x, y, s in ((160, 140, 1.2), (1040, 110, 1.0), (880, 300, 0.7), (330, 330, 0.6)):
        b.append(cloud(x, y, s))
    rnd = random.Random(4)
    x = 0
    while x < W:
        w = rnd.uniform(70, 150)
        h = rnd.uniform(120, 300)
        col = rnd.choice(["#f6d7a7", "#f3c9b9", "#fbe6b8", "#e9a27a"])
        b.append(rect(x, H - 130 - h, w, h + 140, col, 5, 4))
        for wy in range(int(H - 130 - h + 20), H - 150, 44):
            for wx in range(int(x + 14), int(x + w - 24), 34):
                b.append(rect(wx, wy, 18, 24, "#5fc8f0" if rnd.random() < 0.7 else "#fff3b0", 3, 2))
        x += w + rnd.uniform(4, 20)
    b.append(rect(-10, H - 130, W + 20, 140, "#7fb8a4", 5))
    b.append(rect(-10, H - 90, W + 20, 100, "#b9774a", 5))
    return doc(W, H, "".join(b))


def room_bg(wall1, wall2, floor, accent, seed, deco):
    W, H = 1280, 768
    b = [
        sc.stripes(W, 0, 560, 64, wall1, wall2),
        rect(-10, 540, W + 20, 30, accent, 5),
        rect(-10, 570, W + 20, 200, floor, 5),
    ]
    p = 1280 / 8
    for k in range(9):
        b.append(
            line(
                k * p + (seed % 2) * 40,
                580,
                k * p - 60 + (seed % 2) * 40,
                768,
                INK,
                3,
                'opacity="0.3"',
            )
        )
    if deco == "window":
        b.append(sc.window(430, 90, 420, 300, "#ffb36b", "#ff8f7a", seed=seed))
    elif deco == "frames":
        b.append(
            sc.frame_pic(120, 120, 200, 150, "hills", seed)
            + sc.frame_pic(960, 140, 180, 140, "cat", seed + 1)
            + sc.clock(640, 160, 60)
        )
    elif deco == "trophy":
        b.append(
            sc.bookshelf(80, 560, 240, 420, "#a86a3c", seed)
            + sc.bookshelf(960, 560, 240, 420, "#a86a3c", seed + 1)
        )
        b.append(poly(star_points(640, 220, 120, 50), "#ffc83a", 8, INK))
    b.append(rect(0, 0, W, H, "#ffffff", 0, extra='opacity="0.12"'))
    return doc(W, H, "".join(b), sc.LAMPGLOW)


def role_icon(pname):
    p = ch.PEOPLE[pname]
    W = H = 160
    bgc = {
        "mirelda": "#ffd2a8",
        "quennick": "#fde3b5",
        "dorabeth": "#f3d6f0",
        "sibbonet": "#c8f2ff",
    }[pname]
    b = [rect(4, 4, 152, 152, bgc, 6, 24), g(figure(p, 1.3), "translate(80,236)")]
    b.append(rect(4, 4, 152, 152, "none", 6, 24))
    return doc(
        W,
        H,
        f'<clipPath id="rc"><rect x="4" y="4" width="152" height="152" rx="24"/></clipPath>'
        + g("".join(b[:2]), extra='clip-path="url(#rc)"')
        + b[2],
    )


if __name__ == "__main__":
    for old in glob.glob(os.path.join(ASSETS, "gui/welcome.atlas/*")):
        os.remove(old)
    frames = {
        "welcome_camera": camera(),
        "welcome_logo": logo(),
        "welcome_role1": role("mirelda", 300, 230, 1.55, wave=True),
        "welcome_role2": role("quennick", 270, 250, 1.6),
        "welcome_role3": role("dorabeth", 240, 290, 1.8, wave=True),
        "welcome_role4": role("sibbonet", 220, 210, 1.35),
        "welcome_role5": role("grumwald", 300, 340, 1.6, src=ch.ROOMMATES),
        "welcome_ladder": ladder(),
        "welcome_role6": role("hestrafel", 225, 270, 1.25, wave=True, src=ch.ROOMMATES),
        "welcome_balloon1": balloon("#e8432e"),
        "welcome_balloon2": balloon("#ffc83a"),
        "welcome_balloon3": balloon("#5fc8f0"),
    }
    for n, s in frames.items():
        write(f"gui/welcome.atlas/{n}.png.svg", s)
    write("gui/welcomeBg.jpg.svg", welcome_bg())
    write("gui/LoadBg.jpg.svg", room_bg("#f6d7a7", "#efc996", "#b9774a", "#e86f4f", 51, "window"))
    write("gui/readyBg.jpg.svg", room_bg("#fbe6b8", "#f3d9a2", "#d9a066", "#f29e4c", 52, "frames"))
    write(
        "gui/chooseModBg.jpg.svg", room_bg("#c8e6da", "#b9dccd", "#9c6a4d", "#7fb8a4", 53, "window")
    )
    write("gui/rankBg.jpg.svg", room_bg("#f3d6f0", "#e9c4e4", "#8a5a74", "#c76b8f", 54, "trophy"))
    for old in glob.glob(os.path.join(ASSETS, "player/RoleIcon.atlas/*")):
        os.remove(old)
    for k, n in enumerate(ch.PEOPLE, start=1):
        write(f"player/RoleIcon.atlas/RoleIcon_{k}.png.svg", role_icon(n))
    print("wrote title, menu backgrounds and role icons")
