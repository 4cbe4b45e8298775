#!/usr/bin/env python3
"""Frame-sequence effects of a run (assets/plist/, assets/effect/, assets/imgs/).

Each effect is one function of the frame index: the sequences stay consistent and loops close
(a looping effect's phase runs i / count, so its last frame leads into its first). Light effects
have no outline; impacts start big and bright and are gone by their last frame.
"""
import glob
import random
from svg import *

LIGHT = "#fff3b0"
GOLDL = "#ffc83a"
COOL = "#5fc8f0"
COOL_L = "#c8f2ff"


def clean(folder):
    for old in glob.glob(os.path.join(ASSETS, folder, "*")):
        if not old.endswith("atlas.json"):
            os.remove(old)


def bolt_path(x0, y0, x1, y1, rnd, segs=6, jitter=14):
    pts = [(x0, y0)]
    for k in range(1, segs):
        t = k / segs
        pts.append((lerp(x0, x1, t) + rnd.uniform(-jitter, jitter), lerp(y0, y1, t) + rnd.uniform(-jitter, jitter)))
    pts.append((x1, y1))
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)


# ---------------------------------------------------------------- hits on the runner
def electric_shock(i, n):
    W, H = 220, 260
    rnd = random.Random(100 + i)
    t = i / (n - 1)
    fade = 1 - max(0, t - 0.7) / 0.3
    halo = ('<defs><radialGradient id="halo"><stop offset="0" stop-color="#c8f2ff" stop-opacity="0.7"/>'
            '<stop offset="1" stop-color="#c8f2ff" stop-opacity="0"/></radialGradient></defs>')
    b = [halo, ellipse(110, 130, 105, 128, "url(#halo)", 0, extra=f'opacity="{0.6 * fade + 0.4 * (i % 2):.2f}"')]
    for k in range(4):
        a0 = rnd.uniform(0, 2 * math.pi)
        x0, y0 = 110 + 95 * math.cos(a0), 130 + 120 * math.sin(a0)
        a1 = a0 + rnd.uniform(1.5, 3.0)
        x1, y1 = 110 + 70 * math.cos(a1), 130 + 100 * math.sin(a1)
        d = bolt_path(x0, y0, x1, y1, rnd)
        b.append(path(d, "none", 9, COOL, f'opacity="{0.7 * fade:.2f}"'))
        b.append(path(d, "none", 4, "#ffffff", f'opacity="{fade:.2f}"'))
    for k in range(5):
        x, y = rnd.uniform(30, 190), rnd.uniform(30, 230)
        b.append(poly(star_points(x, y, 9, 3, 4), LIGHT, 0, extra=f'opacity="{fade:.2f}"'))
    return doc(W, H, "".join(b))


def flame(cx, base, w, h, ph, col, inner):
    sway = 8 * math.sin(2 * math.pi * ph)
    return (path(f"M{cx - w / 2:.1f},{base} Q{cx - w / 2:.1f},{base - h * 0.5:.1f} {cx + sway:.1f},{base - h:.1f} "
                 f"Q{cx + w / 2:.1f},{base - h * 0.5:.1f} {cx + w / 2:.1f},{base} Z", col, 4) +
            path(f"M{cx - w / 4:.1f},{base} Q{cx - w / 4:.1f},{base - h * 0.3:.1f} {cx + sway * 0.6:.1f},{base - h * 0.6:.1f} "
                 f"Q{cx + w / 4:.1f},{base - h * 0.3:.1f} {cx + w / 4:.1f},{base} Z", inner, 0))


def firing(i, n):
    W, H = 180, 240
    ph = i / n
    b = []
    for k, (dx, w, h) in enumerate(((-40, 50, 120), (0, 70, 180), (40, 50, 130), (-15, 40, 90), (25, 40, 100))):
        b.append(flame(90 + dx, 232, w, h * (0.85 + 0.15 * math.sin(2 * math.pi * (ph + k * 0.3))), ph + k * 0.25,
                       "#ff7a2e" if k % 2 == 0 else "#e8432e", GOLDL))
    for k in range(3):
        p = (ph + k / 3) % 1
        b.append(circle(60 + 30 * k, 150 - 120 * p, 6 * (1 - p) + 2, "#ffc83a", 0, extra=f'opacity="{1 - p:.2f}"'))
    return doc(W, H, "".join(b))


def ice(i, n):
    """Frost creeps up, an ice block holds the runner, then cracks and falls apart."""
    W, H = 220, 280
    t = i / (n - 1)
    grow = min(1, t / 0.3)
    crack = max(0, (t - 0.6) / 0.4)
    b = []
    top = 270 - 250 * grow
    shards = [(20, 270, 110, 270, 110, top, 40, top + 30), (110, 270, 200, 270, 180, top + 20, 110, top)]
    for k, (x0, y0, x1, y1, x2, y2, x3, y3) in enumerate(shards):
        dx = (-1 if k == 0 else 1) * 50 * crack * crack
        dy = 80 * crack * crack
        rot = (-1 if k == 0 else 1) * 25 * crack
        op = 1 - crack
        shape = poly([(x0, y0), (x1, y1), (x2, y2), (x3, y3)], COOL_L, 4, "#5fc8f0", f'fill-opacity="0.6" opacity="{op:.2f}"')
        b.append(g(shape, f"translate({dx:.1f},{dy:.1f}) rotate({rot:.1f} 110 200)"))
    if crack > 0:
        b.append(path(f"M110,{top:.0f} l-12,40 l18,30 l-14,50 l16,40", "none", 4, "#ffffff", f'opacity="{1 - crack:.2f}"'))
    for k in range(6):
        a = k * 60 + 30 * t
        r = 30 + 90 * grow
        b.append(poly(star_points(110 + r * math.cos(math.radians(a)) * 0.8, 150 + r * math.sin(math.radians(a)), 8, 2.5, 6),
                      "#ffffff", 0, extra=f'opacity="{0.9 * (1 - crack):.2f}"'))
    return doc(W, H, "".join(b))


# ---------------------------------------------------------------- the runner's own effects
def fly(i, n):
    """Rush wind: speed streaks and a wind cone ahead of the runner; loops."""
    W, H = 260, 200
    ph = i / n
    b = [path("M250,100 Q170,20 20,30 Q90,100 20,170 Q170,180 250,100z", COOL_L, 0, extra='opacity="0.35"')]
    rnd = random.Random(7)
    for k in range(9):
        y = 25 + k * 19 + rnd.uniform(-5, 5)
        L = rnd.uniform(60, 140)
        x = ((rnd.uniform(0, 1) - ph) % 1) * (W + L) - L + 40
        b.append(line(x, y, x + L, y, "#ffffff", rnd.choice((4, 6, 8)), f'opacity="{0.5 + 0.4 * rnd.random():.2f}"'))
    b.append(path("M252,100 Q200,60 150,58 M252,100 Q200,140 150,142", "none", 5, "#ffffff", 'opacity="0.8"'))
    return doc(W, H, "".join(b))


def shield(i, n):
    """A bubble around the runner with a shine that circles it; loops."""
    W = H = 260
    ph = i / n
    pulse = 1 + 0.03 * math.sin(2 * math.pi * ph * 2)
    r = 118 * pulse
    a = 2 * math.pi * ph
    b = [circle(130, 130, r, COOL_L, 6, COOL, 'fill-opacity="0.28" stroke-opacity="0.9"'),
         circle(130, 130, r - 10, "none", 3, "#ffffff", 'opacity="0.5"'),
         path(f"M{130 + (r - 16) * math.cos(a):.1f},{130 + (r - 16) * math.sin(a):.1f} "
              f"A{r - 16:.1f},{r - 16:.1f} 0 0 1 {130 + (r - 16) * math.cos(a + 0.9):.1f},{130 + (r - 16) * math.sin(a + 0.9):.1f}",
              "none", 10, "#ffffff", 'opacity="0.85"'),
         path("M52,84 A90,90 0 0 1 96,40", "none", 8, "#ffffff", 'opacity="0.7"')]
    for k in range(3):
        aa = a * -1 + k * 2.1
        b.append(poly(star_points(130 + (r - 4) * math.cos(aa), 130 + (r - 4) * math.sin(aa), 9, 3, 4), "#ffffff", 0,
                      extra=f'opacity="{0.5 + 0.5 * math.sin(2 * math.pi * (ph * 3 + k / 3)) ** 2:.2f}"'))
    return doc(W, H, "".join(b))


def tail(color, light):
    """A character's trail: a ribbon of wisps and sparkles streaming to the left; loops over 30."""
    def frame(i, n):
        # 300 wide: centred 120 behind the runner's box, its right end reaches the runner's back
        W, H = 300, 120
        ph = i / n
        b = []
        for k in range(3):
            y = 60 + 16 * math.sin(2 * math.pi * (ph + k / 3))
            b.append(path(f"M295,{60 + (k - 1) * 10} C220,{y - 20:.1f} 120,{y + 20:.1f} 10,{y:.1f}", "none", 14 - 4 * k,
                          color if k != 1 else light, f'opacity="{0.75 - 0.2 * k:.2f}"'))
        for k in range(6):
            p = (ph + k / 6) % 1
            x = 285 - 270 * p
            y = 60 + 30 * math.sin(2 * math.pi * (p * 1.5 + k / 5))
            b.append(poly(star_points(x, y, 10 * (1 - p) + 3, 4 * (1 - p) + 1, 4), light, 0, extra=f'opacity="{1 - p:.2f}"'))
        return doc(W, H, "".join(b))
    return frame


def puff(i, n, size, col=WHITE, rise=0.0, outline=True):
    """Dust or smoke puff: round clouds that swell and fade."""
    t = i / max(1, n - 1)
    c = size / 2
    rnd = random.Random(size)
    b = []
    for k in range(6):
        a = k * 60 + rnd.uniform(-15, 15)
        d = size * 0.18 * (0.5 + t)
        r = size * (0.1 + 0.14 * (0.4 + 0.6 * t)) * (1 - 0.5 * t)
        x, y = c + d * math.cos(math.radians(a)), c + d * math.sin(math.radians(a)) * 0.7 - rise * t
        b.append(circle(x, y, r, col, 4 if outline else 0, INK, f'opacity="{1 - t * 0.8:.2f}"'))
    return b


def enemy1bow(i, n):
    """Poof of a knocked-away object or a broken missile: a star burst in a cloud."""
    W = H = 160
    t = i / (n - 1)
    b = puff(i, n, 160, "#fff1d6")
    b.append(poly(star_points(80, 80, 40 + 30 * t, 16 + 10 * t, 8), GOLDL, 4, INK, f'opacity="{1 - t * 0.9:.2f}"'))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        r = 30 + 45 * t
        b.append(poly(star_points(80 + r * math.cos(a), 80 + r * math.sin(a), 8, 3, 4), "#ffffff", 0, extra=f'opacity="{1 - t:.2f}"'))
    return doc(W, H, "".join(b))


def jump1effect(i, n):
    W, H = 120, 60
    t = i / (n - 1)
    b = []
    for side in (-1, 1):
        for k in range(3):
            x = 60 + side * (14 + 34 * t + k * 10)
            r = (12 - k * 3) * (1 - 0.4 * t)
            b.append(circle(x, 46 - k * 6 - 8 * t, r, "#fff1d6", 3, INK, f'opacity="{1 - 0.7 * t:.2f}"'))
    return doc(W, H, "".join(b))


def run_effect(i, n):
    W, H = 100, 60
    t = i / (n - 1)
    b = []
    for k in range(3):
        x = 70 - k * 22 - 10 * t
        r = (10 + k * 3) * (0.6 + 0.6 * t)
        b.append(circle(x, 44 - 6 * t - k * 3, r, "#f2dcc0", 3, INK, f'opacity="{1 - 0.75 * t:.2f}"'))
    return doc(W, H, "".join(b))


def jump_light(i, n):
    """A ring of light under the feet for the second and third jump."""
    W, H = 160, 100
    t = i / (n - 1)
    rx, ry = 30 + 45 * t, 10 + 16 * t
    fade = 1 - t ** 1.6
    b = [ellipse(80, 60, rx, ry, "none", 10 * (1 - t) + 2, GOLDL, f'opacity="{fade:.2f}"'),
         ellipse(80, 60, rx * 0.7, ry * 0.7, "none", 4, "#ffffff", f'opacity="{1 - t:.2f}"')]
    for k in range(5):
        a = math.radians(-160 + k * 35)
        r = 20 + 50 * t
        b.append(poly(star_points(80 + r * math.cos(a), 60 + r * math.sin(a) * 0.6, 8, 3, 4), LIGHT, 0,
                      extra=f'opacity="{1 - t:.2f}"'))
    return doc(W, H, "".join(b))


def quan(i, n):
    """Burst ring around the runner when it transforms (bonus stage in and out)."""
    W = H = 300
    t = i / (n - 1)
    r = 40 + 105 * t
    b = [circle(150, 150, r, "none", 24 * (1 - t) + 4, GOLDL, f'opacity="{1 - 0.8 * t:.2f}"'),
         circle(150, 150, r * 0.8, "none", 6, "#ffffff", f'opacity="{1 - t:.2f}"'),
         circle(150, 150, r * 0.6, LIGHT, 0, extra=f'opacity="{0.5 * (1 - t):.2f}"')]
    return doc(W, H, "".join(b))


def star_frame(k):
    """"star01".."star03": the burst star, shown one after another while it scales up."""
    W = H = 128
    rot = k * 15
    b = [circle(64, 64, 50 - k * 6, LIGHT, 0, extra=f'opacity="{0.5 - k * 0.12:.2f}"'),
         g(poly(star_points(0, 0, 56 - k * 4, 20 - k * 4, 4 + 2 * (k % 2 == 0)), "#ffffff", 0, extra=f'opacity="{1 - k * 0.25:.2f}"'),
           f"translate(64,64) rotate({rot})"),
         g(poly(star_points(0, 0, 30, 10, 4), GOLDL, 0, extra=f'opacity="{1 - k * 0.3:.2f}"'), "translate(64,64) rotate(45)")]
    return doc(W, H, "".join(b))


def eat(i, n):
    """Pick-up sparkle: a bright flash with stars flying out, gone by the last frame."""
    W = H = 96
    t = i / (n - 1)
    b = [circle(48, 48, 12 + 28 * min(1, t * 3), LIGHT, 0, extra=f'opacity="{max(0, 0.9 - t * 1.2):.2f}"'),
         circle(48, 48, 10 + 30 * t, "none", 4 * (1 - t) + 1, "#ffffff", f'opacity="{max(0, 1 - t * 1.4):.2f}"')]
    for k in range(8):
        a = math.radians(k * 45 + 20 + 30 * t)
        r = 8 + 32 * (1 - (1 - t) ** 2)
        s = 10 * (1 - t) + 3
        b.append(poly(star_points(48 + r * math.cos(a), 48 + r * math.sin(a), s, s * 0.38, 4),
                      GOLDL if k % 2 else "#ffffff", 0, extra=f'opacity="{1 - t * t:.2f}"'))
    return doc(W, H, "".join(b))


def blast(i, n):
    """A pillow hits the roommate: a soft burst of feathers."""
    W = H = 160
    t = i / (n - 1)
    b = [poly(star_points(80, 80, 50 + 20 * t, 28 + 10 * t, 9), "#ffffff", 5, INK, f'opacity="{1 - 0.6 * t:.2f}"'),
         poly(star_points(80, 80, 30 + 10 * t, 16, 9), "#f3a0c0", 0, extra=f'opacity="{1 - 0.6 * t:.2f}"')]
    for k in range(5):
        a = math.radians(k * 72 + 10)
        r = 42 + 20 * t
        b.append(g(ellipse(0, 0, 10, 4, "#ffffff", 3), f"translate({80 + r * math.cos(a):.1f},{80 + r * math.sin(a):.1f}) rotate({k * 72 + 40 * t:.0f})"))
    return doc(W, H, "".join(b))


def attack_bow(i, n):
    """Defence swipe: an arc of light in front of the runner."""
    W, H = 200, 240
    t = i / (n - 1)
    a0, a1 = -80 + 40 * t, 60 + 40 * t
    r = 90
    def pt(a):
        return 60 + r * math.cos(math.radians(a)), 120 + r * math.sin(math.radians(a))
    (x0, y0), (x1, y1) = pt(a0), pt(a1)
    b = [path(f"M{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f}", "none", 22 * (1 - t) + 4, COOL_L, f'opacity="{1 - 0.7 * t:.2f}"'),
         path(f"M{x0:.1f},{y0:.1f} A{r},{r} 0 0 1 {x1:.1f},{y1:.1f}", "none", 6, "#ffffff", f'opacity="{1 - t:.2f}"')]
    return doc(W, H, "".join(b))


def fire_tail(i, n):
    """Trail behind a flying missile (it flies left, so the trail streams right)."""
    W, H = 120, 40
    ph = i / n
    b = []
    for k in range(3):
        y = 20 + 6 * math.sin(2 * math.pi * (ph + k / 3))
        b.append(path(f"M0,20 Q60,{y:.1f} 120,{20 + (k - 1) * 8}", "none", 10 - 3 * k, "#ffffff", f'opacity="{0.7 - 0.2 * k:.2f}"'))
    return doc(W, H, "".join(b))


def white_grid():
    return doc(16, 16, rect(0, 0, 16, 16, "#ffffff", 0))


def warning():
    """The missile warning line: a red band across the screen with hazard arrows at the right."""
    W, H = 1280, 64
    b = [rect(0, 20, W, 24, "#e8432e", 0, extra='opacity="0.35"'), rect(0, 29, W, 6, "#e8432e", 0, extra='opacity="0.8"')]
    for x in range(1000, 1240, 60):
        b.append(poly([(x + 30, 8), (x, 32), (x + 30, 56)], "none", 8, "#e8432e"))
    b.append(circle(1248, 32, 26, "#ffc83a", 5))
    b.append(rect(1244, 14, 8, 24, INK, 0, 3) + circle(1248, 46, 4, INK, 0))
    return doc(W, H, "".join(b))


SEQUENCES = {
    # folder: [(name pattern, count, function), ...]
    "effect/Eff_electricShock.atlas": [("electricShock_%02d", 12, electric_shock)],
    "effect/Eff_firing.atlas": [("firing_%02d", 4, firing)],
    "effect/Eff_ice.atlas": [("ice_%02d", 18, ice)],
    "effect/Eff_fly.atlas": [("fly_%02d", 7, fly)],
    "effect/Eff_shield.atlas": [("shield_%02d", 38, shield)],
    "effect/Eff_blast.atlas": [("blast_%02d", 3, blast)],
    "effect/Eff_tail1.atlas": [("tail1_%02d", 30, tail("#e86f4f", "#ffd2a8"))],
    "effect/Eff_tail2.atlas": [("tail2_%02d", 30, tail("#4f8fd6", "#c8f2ff"))],
    "effect/Eff_tail3.atlas": [("tail3_%02d", 30, tail("#5cc25a", "#e6ffb0"))],
    "effect/Eff_tail4.atlas": [("tail4_%02d", 30, tail("#8a63c7", "#f3d6f0"))],
    "plist/eat.atlas": [("eat%d", 12, eat)],
    "plist/enemy1Bow.atlas": [("enemy1Bow%02d", 4, enemy1bow)],
    "plist/jump_light.atlas": [("jump_light%d", 7, jump_light)],
    "plist/actionEffect.atlas": [("jump1Effect_%02d", 3, jump1effect), ("runEffect_%02d", 3, run_effect)],
    "plist/balkBowEffect.atlas": [("quan%d", 5, quan)],
    "plist/attackBow.atlas": [("attackBow_%02d", 4, attack_bow)],
    "plist/fireTail.atlas": [("fireTail_%02d", 4, fire_tail)],
}

if __name__ == "__main__":
    for folder, seqs in SEQUENCES.items():
        clean(folder)
        for pattern, count, fn in seqs:
            for i in range(count):
                write(f"{folder}/{pattern % (i + 1)}.png.svg", fn(i, count))
    clean("imgs/NewAnimation20.atlas")
    for k in range(3):
        write(f"imgs/NewAnimation20.atlas/star0{k + 1}.png.svg", star_frame(k))
    clean("effect/Eff_white.atlas")
    write("effect/Eff_white.atlas/whiteGrid.png.svg", white_grid())
    write("imgs/warning.png.svg", warning())
    print("wrote effects")
