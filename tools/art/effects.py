#!/usr/bin/env python3
"""Frame-sequence effects of a run (assets/plist/, assets/effect/, assets/imgs/).

Each effect is one function of the frame index: the sequences stay consistent and loops close
(a looping effect's phase runs i / n, so its last frame leads into its first). Light effects
have no outline; impacts start big and bright and are gone by their last frame.

Each is written once as a template (TEMPLATES: fields.Field expressions in i, n, t that the bake
evaluates per frame). Only the three burst stars, different drawings rather than an animation,
the white flash and the warning line are plain pictures.
"""
import glob
import random

import fields
from fields import Field, bare, write_sequence
from svg import *

LIGHT = "#fff3b0"
GOLDL = "#ffc83a"
COOL = "#5fc8f0"
COOL_L = "#c8f2ff"


def clean(folder):
    for old in glob.glob(os.path.join(ASSETS, folder, "*")):
        if not old.endswith("atlas.json"):
            os.remove(old)


def light_star(cx, cy, r_out, r_in, n, fill, extra=""):
    """A sparkle: a star without outline (light effects); its centre, radii may be Fields."""
    return poly(fields.star_points(cx, cy, r_out, r_in, n), fill, 0, extra=extra)


def bolt_path(x0, y0, x1, y1, uniform, segs=6, jitter=14):
    """A jagged line from (x0, y0) to (x1, y1), template expressions; `uniform(lo, hi)` gives the
    jitter of each corner."""
    pts = [(x0, y0)]
    for k in range(1, segs):
        pts.append(
            (
                f"lerp({x0}, {x1}, {k}/{segs}) + {bare(uniform(-jitter, jitter))}",
                f"lerp({y0}, {y1}, {k}/{segs}) + {bare(uniform(-jitter, jitter))}",
            )
        )
    pts.append((x1, y1))
    return "M" + " L".join(f"{Field(x)},{Field(y)}" for x, y in pts)


# ---------------------------------------------------------------- hits on the runner
def electric_shock():
    """Four bolts that jump to new places every frame (rand, seeded by the frame) over a flickering
    halo; all fade over the last 30 %."""
    W, H = 220, 260
    seed = "100 + i"
    fade = Field("1 - max(0, t - 0.7) / 0.3")
    draws = iter(range(100))

    def uniform(lo, hi):
        return Field(f"lerp({lo}, {hi}, rand({seed}, {next(draws)}))")

    halo = (
        '<defs><radialGradient id="halo"><stop offset="0" stop-color="#c8f2ff" stop-opacity="0.7"/>'
        '<stop offset="1" stop-color="#c8f2ff" stop-opacity="0"/></radialGradient></defs>'
    )
    b = [
        halo,
        ellipse(
            110,
            130,
            105,
            128,
            "url(#halo)",
            0,
            extra=f'opacity="{Field(f"0.6 * {bare(fade)} + 0.4 * (i % 2)")}"',
        ),
    ]
    for k in range(4):
        a0 = uniform(0, "tau")
        a1 = Field(f"{bare(a0)} + {bare(uniform(1.5, 3.0))}")
        x0, y0 = f"(110 + 95 * cos{bare(a0)})", f"(130 + 120 * sin{bare(a0)})"
        x1, y1 = f"(110 + 70 * cos{bare(a1)})", f"(130 + 100 * sin{bare(a1)})"
        d = bolt_path(x0, y0, x1, y1, uniform)
        b.append(path(d, "none", 9, COOL, f'opacity="{Field(f"0.7 * {bare(fade)}")}"'))
        b.append(path(d, "none", 4, "#ffffff", f'opacity="{fade}"'))
    for k in range(5):
        x, y = uniform(30, 190), uniform(30, 230)
        b.append(light_star(x, y, 9, 3, 4, LIGHT, f'opacity="{fade}"'))
    return doc(W, H, "".join(b))


def flame(cx, base, w, h, ph, col, inner):
    """One tongue of fire; its height `h` and sway phase `ph` are expression texts."""
    sway = f"(8 * sin(2 * pi * {ph}))"
    tip = f"{Field(f'{cx} + {sway}')},{Field(f'{base} - {h}')}"
    mid = f"{Field(f'{base} - {h} * 0.5')}"
    inner_tip = f"{Field(f'{cx} + {sway} * 0.6')},{Field(f'{base} - {h} * 0.6')}"
    inner_mid = f"{Field(f'{base} - {h} * 0.3')}"
    return path(
        f"M{cx - w / 2:.1f},{base} Q{cx - w / 2:.1f},{mid} {tip} "
        f"Q{cx + w / 2:.1f},{mid} {cx + w / 2:.1f},{base} Z",
        col,
        4,
    ) + path(
        f"M{cx - w / 4:.1f},{base} Q{cx - w / 4:.1f},{inner_mid} {inner_tip} "
        f"Q{cx + w / 4:.1f},{inner_mid} {cx + w / 4:.1f},{base} Z",
        inner,
        0,
    )


def firing():
    """The runner on fire: flickering flames and rising sparks; loops (the phase runs i / n)."""
    W, H = 180, 240
    ph = "(i / n)"
    b = []
    for k, (dx, w, h) in enumerate(
        ((-40, 50, 120), (0, 70, 180), (40, 50, 130), (-15, 40, 90), (25, 40, 100))
    ):
        height = f"({h} * (0.85 + 0.15 * sin(2 * pi * ({ph} + {k * 0.3!r}))))"
        b.append(
            flame(
                90 + dx,
                232,
                w,
                height,
                f"({ph} + {k * 0.25!r})",
                "#ff7a2e" if k % 2 == 0 else "#e8432e",
                GOLDL,
            )
        )
    for k in range(3):
        p = f"(({ph} + {k}/3) % 1)"
        b.append(
            circle(
                60 + 30 * k,
                Field(f"150 - 120 * {p}"),
                Field(f"6 * (1 - {p}) + 2"),
                "#ffc83a",
                0,
                extra=f'opacity="{Field(f"1 - {p}")}"',
            )
        )
    return doc(W, H, "".join(b))


def ice():
    """Frost creeps up, an ice block holds the runner, then cracks and falls apart."""
    W, H = 220, 280
    grow, crack = "min(1, t / 0.3)", "max(0, (t - 0.6) / 0.4)"
    top = f"(270 - 250 * {grow})"
    b = []
    shards = [
        (20, 270, 110, 270, 110, Field(top), 40, Field(f"{top} + 30")),
        (110, 270, 200, 270, 180, Field(f"{top} + 20"), 110, Field(top)),
    ]
    for k, (x0, y0, x1, y1, x2, y2, x3, y3) in enumerate(shards):
        side = -1 if k == 0 else 1
        away = f"{Field(f'{side * 50} * {crack} * {crack}')},{Field(f'80 * {crack} * {crack}')}"
        turn = Field(f"{side * 25} * {crack}")
        shape = poly(
            [(x0, y0), (x1, y1), (x2, y2), (x3, y3)],
            COOL_L,
            5,
            "#2f8fc4",
            f'fill-opacity="0.6" opacity="{Field(f"1 - {crack}")}"',
        )
        b.append(g(shape, f"translate({away}) rotate({turn} 110 200)"))
    # the crack shows once the block starts to break
    b.append(
        path(
            f"M110,{Field(f'round({top})')} l-12,40 l18,30 l-14,50 l16,40",
            "none",
            4,
            "#ffffff",
            f'opacity="{Field(f"(1 - {crack}) if {crack} > 0 else 0")}"',
        )
    )
    for k in range(6):
        a = f"(({k * 60} + 30 * t) * pi / 180)"
        r = f"(30 + 90 * {grow})"
        b.append(
            light_star(
                Field(f"110 + {r} * cos{a} * 0.8"),
                Field(f"150 + {r} * sin{a}"),
                8,
                2.5,
                6,
                "#ffffff",
                f'opacity="{Field(f"0.9 * (1 - {crack})")}"',
            )
        )
    return doc(W, H, "".join(b))


# ---------------------------------------------------------------- the runner's own effects
def fly():
    """Rush wind: speed streaks and a wind cone ahead of the runner; loops (the streaks travel one
    width per cycle). The streaks' places are fixed (seed 7); only their travel is animated."""
    W, H = 260, 200
    b = [
        path(
            "M250,100 Q170,20 20,30 Q90,100 20,170 Q170,180 250,100z",
            COOL_L,
            0,
            extra='opacity="0.35"',
        )
    ]
    rnd = random.Random(7)
    for k in range(9):
        y = 25 + k * 19 + rnd.uniform(-5, 5)
        L = rnd.uniform(60, 140)
        x = f"((({rnd.uniform(0, 1)!r} - i / n) % 1) * {W + L!r} - {L!r} + 40)"
        width = rnd.choice((4, 6, 8))
        # a blue edge under each white streak keeps it visible on light walls
        b.append(line(Field(x), y, Field(f"{x} + {L!r}"), y, "#2f9fd6", width + 4, 'opacity="0.4"'))
        b.append(
            line(
                Field(x),
                y,
                Field(f"{x} + {L!r}"),
                y,
                "#ffffff",
                width,
                f'opacity="{0.5 + 0.4 * rnd.random():.2f}"',
            )
        )
    b.append(
        path(
            "M252,100 Q200,60 150,58 M252,100 Q200,140 150,142",
            "none",
            5,
            "#ffffff",
            'opacity="0.8"',
        )
    )
    return doc(W, H, "".join(b))


def shield():
    """A bubble around the runner with a shine that circles it; loops (the phase runs i / n)."""
    W = H = 260
    a = "(2 * pi * (i / n))"
    r = Field("118 * (1 + 0.03 * sin(2 * pi * (i / n) * 2))")
    shine = f"({bare(r)} - 16)"

    def on_shine(angle):
        return f"{Field(f'130 + {shine} * cos({angle})')},{Field(f'130 + {shine} * sin({angle})')}"

    # a dark blue rim outside the light one: the bubble reads on cream walls as on the night room
    b = [
        circle(130, 130, Field(f"{bare(r)} + 5"), "none", 3, "#1f6fa8", 'opacity="0.75"'),
        circle(130, 130, r, COOL_L, 6, COOL, 'fill-opacity="0.28" stroke-opacity="0.9"'),
        circle(130, 130, Field(f"{bare(r)} - 10"), "none", 3, "#ffffff", 'opacity="0.5"'),
        path(
            f"M{on_shine(a)} A{Field(shine)},{Field(shine)} 0 0 1 {on_shine(f'{a} + 0.9')}",
            "none",
            10,
            "#ffffff",
            'opacity="0.85"',
        ),
        path("M52,84 A90,90 0 0 1 96,40", "none", 8, "#ffffff", 'opacity="0.7"'),
    ]
    for k in range(3):
        aa = f"({a} * -1 + {k * 2.1!r})"
        twinkle = Field(f"0.5 + 0.5 * sin(2 * pi * ((i / n) * 3 + {k}/3)) ** 2")
        b.append(
            light_star(
                Field(f"130 + ({bare(r)} - 4) * cos{aa}"),
                Field(f"130 + ({bare(r)} - 4) * sin{aa}"),
                9,
                3,
                4,
                "#ffffff",
                f'opacity="{twinkle}"',
            )
        )
    return doc(W, H, "".join(b))


def tail():
    """A character's trail: a ribbon of wisps and sparkles streaming to the left; loops over its
    frames. 300 wide, centred 120 points behind the runner's feet: the ribbon starts 85 points in
    from the frame's right edge, behind the runner's back, never across the torso. Its colours
    are the recipe's params "color" and "light"."""
    W, H = 300, 120
    ph = "(i / n)"
    b = []
    for k in range(3):
        y = f"(60 + 16 * sin(2 * pi * ({ph} + {k}/3)))"
        b.append(
            path(
                f"M212,{60 + (k - 1) * 10} C160,{Field(f'{y} - 20')} 90,{Field(f'{y} + 20')} 8,{Field(y)}",
                "none",
                14 - 4 * k,
                Field("color" if k != 1 else "light"),
                f'opacity="{0.75 - 0.2 * k:.2f}"',
            )
        )
    for k in range(6):
        p = f"(({ph} + {k}/6) % 1)"
        b.append(
            light_star(
                Field(f"205 - 195 * {p}"),
                Field(f"60 + 30 * sin(2 * pi * ({p} * 1.5 + {k}/5))"),
                Field(f"10 * (1 - {p}) + 3"),
                Field(f"4 * (1 - {p}) + 1"),
                4,
                Field("light"),
                f'opacity="{Field(f"1 - {p}")}"',
            )
        )
    return doc(W, H, "".join(b))


def puff(size, col=WHITE):
    """Dust or smoke puff: round clouds that swell and fade (places fixed by the size's seed)."""
    c = size / 2
    rnd = random.Random(size)
    d = f"({size * 0.18!r} * (0.5 + t))"
    r = f"({size!r} * (0.1 + 0.14 * (0.4 + 0.6 * t)) * (1 - 0.5 * t))"
    b = []
    for k in range(6):
        a = math.radians(k * 60 + rnd.uniform(-15, 15))
        b.append(
            circle(
                Field(f"{c!r} + {d} * {round(math.cos(a), 6)!r}"),
                Field(f"{c!r} + {d} * {round(math.sin(a), 6)!r} * 0.7"),
                Field(r),
                col,
                4,
                INK,
                f'opacity="{Field("1 - t * 0.8")}"',
            )
        )
    return b


def enemy1bow():
    """Poof of a knocked-away object or a broken missile: a star burst in a cloud."""
    W = H = 160
    b = puff(160, "#fff1d6")
    b.append(
        poly(
            fields.star_points(80, 80, Field("40 + 30 * t"), Field("16 + 10 * t"), 8),
            GOLDL,
            4,
            INK,
            f'opacity="{Field("1 - t * 0.9")}"',
        )
    )
    for k in range(6):
        a = math.radians(k * 60 + 30)
        r = "(30 + 45 * t)"
        b.append(
            light_star(
                Field(f"80 + {r} * {round(math.cos(a), 6)!r}"),
                Field(f"80 + {r} * {round(math.sin(a), 6)!r}"),
                8,
                3,
                4,
                "#ffffff",
                f'opacity="{Field("1 - t")}"',
            )
        )
    return doc(W, H, "".join(b))


def jump1effect():
    """Take-off dust: two little clouds pushed out to the sides."""
    W, H = 120, 60
    b = []
    for side in (-1, 1):
        for k in range(3):
            b.append(
                circle(
                    Field(f"60 + {side} * (14 + 34 * t + {k * 10})"),
                    Field(f"{46 - k * 6} - 8 * t"),
                    Field(f"{12 - k * 3} * (1 - 0.4 * t)"),
                    "#fff1d6",
                    3,
                    INK,
                    f'opacity="{Field("1 - 0.7 * t")}"',
                )
            )
    return doc(W, H, "".join(b))


def run_effect():
    """Running dust kicked up behind the feet."""
    W, H = 100, 60
    b = []
    for k in range(3):
        b.append(
            circle(
                Field(f"{70 - k * 22} - 10 * t"),
                Field(f"44 - 6 * t - {k * 3}"),
                Field(f"{10 + k * 3} * (0.6 + 0.6 * t)"),
                "#f2dcc0",
                3,
                INK,
                f'opacity="{Field("1 - 0.75 * t")}"',
            )
        )
    return doc(W, H, "".join(b))


def jump_light():
    """A ring of light under the feet for the second and third jump."""
    W, H = 160, 100
    rx, ry = "(30 + 45 * t)", "(10 + 16 * t)"
    gone = Field("1 - t")
    b = [
        ellipse(
            80,
            60,
            Field(rx),
            Field(ry),
            "none",
            Field("10 * (1 - t) + 2"),
            GOLDL,
            f'opacity="{Field("1 - t ** 1.6")}"',
        ),
        ellipse(
            80,
            60,
            Field(f"{rx} * 0.7"),
            Field(f"{ry} * 0.7"),
            "none",
            4,
            "#ffffff",
            f'opacity="{gone}"',
        ),
    ]
    for k in range(5):
        a = math.radians(-160 + k * 35)
        r = "(20 + 50 * t)"
        b.append(
            light_star(
                Field(f"80 + {r} * {round(math.cos(a), 6)!r}"),
                Field(f"60 + {r} * {round(math.sin(a), 6)!r} * 0.6"),
                8,
                3,
                4,
                LIGHT,
                f'opacity="{gone}"',
            )
        )
    return doc(W, H, "".join(b))


def quan():
    """Burst ring around the runner when it transforms (bonus stage in and out)."""
    W = H = 300
    r = "(40 + 105 * t)"
    b = [
        circle(
            150,
            150,
            Field(r),
            "none",
            Field("24 * (1 - t) + 4"),
            GOLDL,
            f'opacity="{Field("1 - 0.8 * t")}"',
        ),
        circle(150, 150, Field(f"{r} * 0.8"), "none", 6, "#ffffff", f'opacity="{Field("1 - t")}"'),
        circle(
            150, 150, Field(f"{r} * 0.6"), LIGHT, 0, extra=f'opacity="{Field("0.5 * (1 - t)")}"'
        ),
    ]
    return doc(W, H, "".join(b))


def star_frame(k):
    """ "star01".."star03": the burst star, shown one after another while it scales up."""
    W = H = 128
    rot = k * 15
    b = [
        circle(64, 64, 50 - k * 6, LIGHT, 0, extra=f'opacity="{0.5 - k * 0.12:.2f}"'),
        g(
            poly(
                star_points(0, 0, 56 - k * 4, 20 - k * 4, 4 + 2 * (k % 2 == 0)),
                "#ffffff",
                0,
                extra=f'opacity="{1 - k * 0.25:.2f}"',
            ),
            f"translate(64,64) rotate({rot})",
        ),
        g(
            poly(star_points(0, 0, 30, 10, 4), GOLDL, 0, extra=f'opacity="{1 - k * 0.3:.2f}"'),
            "translate(64,64) rotate(45)",
        ),
    ]
    return doc(W, H, "".join(b))


def eat():
    """Pick-up sparkle: it starts big and bright (a full flash on the first frame, where the item
    was), then stars fly out and everything is gone by the last frame."""
    W = H = 96
    b = [
        circle(
            48,
            48,
            Field("40 - 12 * t"),
            LIGHT,
            0,
            extra=f'opacity="{Field("max(0, 0.95 - t * 1.3)")}"',
        ),
        circle(
            48,
            48,
            Field("30 + 14 * t"),
            "none",
            Field("6 * (1 - t) + 1"),
            "#ffffff",
            f'opacity="{Field("max(0, 1 - t * 1.3)")}"',
        ),
    ]
    r, size = "(20 + 22 * (1 - (1 - t) ** 2))", "(13 * (1 - t) + 3)"
    for k in range(8):
        a = f"(({k * 45 + 20} + 30 * t) * pi / 180)"
        b.append(
            light_star(
                Field(f"48 + {r} * cos{a}"),
                Field(f"48 + {r} * sin{a}"),
                Field(size),
                Field(f"{size} * 0.38"),
                4,
                GOLDL if k % 2 else "#ffffff",
                f'opacity="{Field("1 - t * t")}"',
            )
        )
    return doc(W, H, "".join(b))


def blast():
    """A pillow hits the roommate: a soft burst of feathers."""
    W = H = 160
    fading = f'opacity="{Field("1 - 0.6 * t")}"'
    b = [
        poly(
            fields.star_points(80, 80, Field("50 + 20 * t"), Field("28 + 10 * t"), 9),
            "#ffffff",
            5,
            INK,
            fading,
        ),
        poly(fields.star_points(80, 80, Field("30 + 10 * t"), 16, 9), "#f3a0c0", 0, extra=fading),
    ]
    for k in range(5):
        a = math.radians(k * 72 + 10)
        r = "(42 + 20 * t)"
        b.append(
            g(
                ellipse(0, 0, 10, 4, "#ffffff", 3),
                f"translate({Field(f'80 + {r} * {round(math.cos(a), 6)!r}')},{Field(f'80 + {r} * {round(math.sin(a), 6)!r}')}) "
                f"rotate({Field(f'round({k * 72} + 40 * t)')})",
            )
        )
    return doc(W, H, "".join(b))


def attack_bow():
    """Defence swipe: an arc of light in front of the runner."""
    W, H = 200, 240
    r = 90

    def at(a):
        return f"{Field(f'60 + {r} * cos(({a}) * pi / 180)')},{Field(f'120 + {r} * sin(({a}) * pi / 180)')}"

    arc = f"M{at('-80 + 40 * t')} A{r},{r} 0 0 1 {at('60 + 40 * t')}"
    b = [
        path(arc, "none", Field("22 * (1 - t) + 4"), COOL_L, f'opacity="{Field("1 - 0.7 * t")}"'),
        path(arc, "none", 6, "#ffffff", f'opacity="{Field("1 - t")}"'),
    ]
    return doc(W, H, "".join(b))


def fire_tail():
    """Trail behind a flying missile (it flies left, so the trail streams right); loops."""
    W, H = 120, 40
    b = []
    for k in range(3):
        y = Field(f"20 + 6 * sin(2 * pi * ((i / n) + {k}/3))")
        b.append(
            path(
                f"M0,20 Q60,{y} 120,{20 + (k - 1) * 8}",
                "none",
                10 - 3 * k,
                "#ffffff",
                f'opacity="{0.7 - 0.2 * k:.2f}"',
            )
        )
    return doc(W, H, "".join(b))


def white_grid():
    return doc(16, 16, rect(0, 0, 16, 16, "#ffffff", 0))


def warning():
    """The missile warning line: a red band across the screen with hazard arrows at the right.
    Its core and arrows are edged in ink and light, so that it reads over coins, furniture and
    the red of the rooms' walls alike."""
    W, H = 1280, 64
    b = [
        rect(0, 20, W, 24, "#e8432e", 0, extra='opacity="0.35"'),
        rect(0, 27, W, 10, LIGHT, 0, extra='opacity="0.9"'),
        rect(0, 29, W, 6, "#e8432e", 0),
        line(0, 26, W, 26, INK, 2, extra='opacity="0.7"'),
        line(0, 38, W, 38, INK, 2, extra='opacity="0.7"'),
    ]
    for x in range(1000, 1240, 60):
        arrow = [(x + 30, 8), (x, 32), (x + 30, 56)]
        b.append(poly(arrow, "none", 14, INK))
        b.append(poly(arrow, "none", 8, "#ff5a3c"))
    b.append(circle(1248, 32, 26, "#ffc83a", 5))
    b.append(rect(1244, 14, 8, 24, INK, 0, 3) + circle(1248, 46, 4, INK, 0))
    return doc(W, H, "".join(b))


# Drawn once as a template; the bake draws the frames (docs/assets.md, "Frame sequences").
TEMPLATES = {
    # folder: [(stem, template, count, frame name pattern, width, height, params), ...]
    "effect/Eff_electricShock.atlas": [
        ("electricShock", electric_shock(), 12, "electricShock_%02d.png", 220, 260, None)
    ],
    "effect/Eff_shield.atlas": [("shield", shield(), 38, "shield_%02d.png", 260, 260, None)],
    "plist/balkBowEffect.atlas": [("quan", quan(), 5, "quan%d.png", 300, 300, None)],
    "effect/Eff_firing.atlas": [("firing", firing(), 4, "firing_%02d.png", 180, 240, None)],
    "effect/Eff_ice.atlas": [("ice", ice(), 18, "ice_%02d.png", 220, 280, None)],
    "effect/Eff_fly.atlas": [("fly", fly(), 7, "fly_%02d.png", 260, 200, None)],
    "effect/Eff_blast.atlas": [("blast", blast(), 3, "blast_%02d.png", 160, 160, None)],
    "plist/enemy1Bow.atlas": [("enemy1Bow", enemy1bow(), 4, "enemy1Bow%02d.png", 160, 160, None)],
    "plist/actionEffect.atlas": [
        ("jump1Effect", jump1effect(), 3, "jump1Effect_%02d.png", 120, 60, None),
        ("runEffect", run_effect(), 3, "runEffect_%02d.png", 100, 60, None),
    ],
    "plist/eat.atlas": [("eat", eat(), 12, "eat%d.png", 96, 96, None)],
    "plist/jump_light.atlas": [("jump_light", jump_light(), 7, "jump_light%d.png", 160, 100, None)],
    "plist/attackBow.atlas": [("attackBow", attack_bow(), 4, "attackBow_%02d.png", 200, 240, None)],
    "plist/fireTail.atlas": [("fireTail", fire_tail(), 4, "fireTail_%02d.png", 120, 40, None)],
    **{
        f"effect/Eff_tail{k}.atlas": [
            (
                f"tail{k}",
                tail(),
                30,
                f"tail{k}_%02d.png",
                300,
                120,
                {"color": color, "light": light},
            )
        ]
        for k, (color, light) in enumerate(
            (
                ("#e86f4f", "#ffd2a8"),
                ("#4f8fd6", "#c8f2ff"),
                ("#5cc25a", "#e6ffb0"),
                ("#8a63c7", "#f3d6f0"),
            ),
            start=1,
        )
    },
}

if __name__ == "__main__":
    for folder, recipes in TEMPLATES.items():
        clean(folder)
        for stem, template, count, pattern, width, height, params in recipes:
            write_sequence(folder, stem, template, count, pattern, width, height, params)
    clean("imgs/NewAnimation20.atlas")
    for k in range(3):
        write(f"imgs/NewAnimation20.atlas/star0{k + 1}.png.svg", star_frame(k))
    clean("effect/Eff_white.atlas")
    write("effect/Eff_white.atlas/whiteGrid.png.svg", white_grid())
    write("imgs/warning.png.svg", warning())
    print("wrote effects")
