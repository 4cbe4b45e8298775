"""The level map's art: four map pages (1600 x 768 each, laid end to end) with the winding road of
the 25 levels, and the map's atlas (level tokens, stars, clouds, marker, page dots).

The road runs through LEVEL_POINTS, the same points the level map's layout puts its buttons on
(tools/art/hub_layouts.py reads them from here), so buttons always sit on the road.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from svg import (
    ASSETS,
    INK,
    WHITE,
    circle,
    doc,
    ellipse,
    g,
    line,
    mix,
    path,
    poly,
    rect,  # noqa: E402
    star_points,
    write,
)

PAGE_W, H = 1600, 768
PAGES = 4
LEVELS = 25


def level_point(i):
    """Centre of level i + 1's button in the map's coordinates (y up, as the game's)."""
    x = 250 + i * 246
    y = 370 + 120 * math.sin(1.05 * i + 0.4)
    return round(x), round(y)


LEVEL_POINTS = [level_point(i) for i in range(LEVELS)]


def road_points():
    """The road's points: a lead-in from the left edge, the levels, a lead-out to the right edge."""
    first, last = LEVEL_POINTS[0], LEVEL_POINTS[-1]
    return [(-80, first[1] - 40)] + LEVEL_POINTS + [(PAGE_W * PAGES + 80, last[1] + 40)]


def smooth_path(points):
    """A Catmull-Rom curve through the points as an SVG path (y down)."""
    pts = [(x, H - y) for x, y in points]
    d = [f"M{pts[0][0]:.1f},{pts[0][1]:.1f}"]
    for k in range(len(pts) - 1):
        p0 = pts[max(k - 1, 0)]
        p1, p2 = pts[k], pts[k + 1]
        p3 = pts[min(k + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}")
    return " ".join(d)


# The mood along the whole map: morning, afternoon, sunset, night (one key per page start).
SKY = ["#a8e0f7", "#bfe6f2", "#ffc9a0", "#6f6fb8", "#45458c"]
HILL_FAR = ["#9fd68a", "#b8d97a", "#e2a76f", "#6d6aa8", "#4b4a86"]
HILL_NEAR = ["#78c266", "#93c45c", "#cf8a52", "#5a5796", "#3b3a72"]


def mood(palette, x):
    """The palette's colour at map x, blended between the page keys."""
    t = max(0.0, min(PAGES - 1e-6, x / PAGE_W))
    k = int(t)
    return mix(palette[k], palette[k + 1], t - k)


def hill_height(x, far):
    if far:
        return 590 + 36 * math.sin(x / 260.0) + 18 * math.sin(x / 97.0 + 1.3)
    return 540 + 30 * math.sin(x / 330.0 + 2.0) + 14 * math.sin(x / 120.0)


def hill(x0, far):
    """A hill band from x0 to x0 + PAGE_W (page coordinates), coloured strip by strip."""
    out = []
    step = 20
    for sx in range(-step, PAGE_W + step, step):
        gx = x0 + sx
        top = H - hill_height(gx, far)
        top2 = H - hill_height(gx + step, far)
        col = mood(HILL_FAR if far else HILL_NEAR, gx)
        out.append(poly([(sx, top), (sx + step + 1, top2), (sx + step + 1, H), (sx, H)], col, 0))
    # The outline along the top, one polyline.
    ridge = [(sx, H - hill_height(x0 + sx, far)) for sx in range(-step, PAGE_W + 2 * step, 10)]
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in ridge)
    out.append(path(d, "none", 4, "#6b4a32" if far else INK))
    return "".join(out)


def sky(x0):
    out = []
    for sx in range(0, PAGE_W, 16):
        out.append(rect(sx, 0, 17, H, mood(SKY, x0 + sx), 0))
    return "".join(out)


def near_road(x, y, margin):
    """Whether a point (map x, game y) lies within `margin` of the road."""
    pts = road_points()
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        if math.hypot(ax + t * dx - x, ay + t * dy - y) < margin:
            return True
    return False


def tree(x, y, s, crown):
    return g(
        rect(-7, -10, 14, 44, "#9a5e34", 4, 3)
        + circle(0, -34, 30, crown, 4)
        + circle(-10, -44, 9, "#ffffff", 0, extra='opacity="0.25"'),
        f"translate({x:.1f},{y:.1f}) scale({s:.2f})",
    )


def house(x, y, s, wall, roof, night):
    win = "#ffe27a" if night else "#8fd0f0"
    body = (
        rect(-40, -56, 80, 56, wall, 4, 4)
        + poly([(-52, -54), (0, -98), (52, -54)], roof, 4)
        + rect(-26, -44, 18, 18, win, 3, 2)
        + rect(8, -44, 18, 18, win, 3, 2)
        + rect(-9, -26, 18, 26, "#9a5e34", 3, 2)
    )
    return g(body, f"translate({x:.1f},{y:.1f}) scale({s:.2f})")


def flowers(x, y, rnd):
    out = []
    for k in range(3):
        fx, fy = x + rnd.uniform(-18, 18), y + rnd.uniform(-6, 6)
        out.append(circle(fx, fy, 5, rnd.choice(["#ffffff", "#ffd04d", "#f08aa8"]), 2))
    return "".join(out)


def stars_in_sky(x0, rnd):
    out = []
    for _ in range(60):
        gx = x0 + rnd.uniform(0, PAGE_W)
        if gx < PAGE_W * 2.6:
            continue
        alpha = min(1.0, (gx - PAGE_W * 2.6) / 600)
        out.append(
            circle(
                gx - x0,
                rnd.uniform(20, 330),
                rnd.uniform(2, 4),
                "#fff6c8",
                0,
                extra=f'opacity="{alpha:.2f}"',
            )
        )
    return "".join(out)


def map_page(page):
    x0 = page * PAGE_W
    rnd = random.Random(17 + page)
    b = [sky(x0), stars_in_sky(x0, random.Random(3 + page))]
    if page == 0:
        b.append(circle(1180, 150, 60, "#fff3b0", 5))
    if page == 2:
        b.append(circle(900, 330, 110, "#ffb36b", 0, extra='opacity="0.7"'))
    if page == 3:
        b.append(
            circle(1250, 140, 56, "#fff6c8", 5) + circle(1228, 128, 50, mood(SKY, x0 + 1228), 0)
        )
    b.append(hill(x0, True))
    # Houses on the far hills, lit at night.
    for k in range(6):
        hx = rnd.uniform(60, PAGE_W - 60)
        top = H - hill_height(x0 + hx, True) + 30
        night = x0 + hx > PAGE_W * 2.7
        b.append(
            house(
                hx,
                top,
                rnd.uniform(0.7, 0.95),
                rnd.choice(["#fbeccb", "#f3c9b9", "#fde3b5"]),
                rnd.choice(["#e0533c", "#4f8fd6", "#8a63c7", "#f29a3a"]),
                night,
            )
        )
    b.append(hill(x0, False))
    # Trees and flowers on the near hills, kept off the road.
    tries = 0
    placed = 0
    while placed < 22 and tries < 600:
        tries += 1
        tx = rnd.uniform(20, PAGE_W - 20)
        ty = rnd.uniform(40, hill_height(x0 + tx, False) - 40)
        if near_road(x0 + tx, ty, 110) or near_road(x0 + tx, ty + 50, 110):
            continue
        crown = mix(mood(HILL_NEAR, x0 + tx), "#2f7a3a", 0.35)
        b.append(tree(tx, H - ty, rnd.uniform(0.8, 1.2), crown))
        b.append(flowers(tx + 40, H - ty + 20, rnd))
        placed += 1
    # The road: a dark edge, the cream surface, a dashed middle line.
    d = smooth_path(road_points())
    shifted = f'transform="translate({-x0},0)"'
    b.append(path(d, "none", 74, INK, shifted))
    b.append(path(d, "none", 62, "#f6e2b3", shifted))
    b.append(path(d, "none", 6, "#ffffff", shifted + ' stroke-dasharray="18 22" opacity="0.9"'))
    # Stepping stones where each level sits.
    for x, y in LEVEL_POINTS:
        if -100 < x - x0 < PAGE_W + 100:
            b.append(ellipse(x - x0, H - y + 48, 70, 22, "#000000", 0, extra='opacity="0.18"'))
    return doc(PAGE_W, H, "".join(b))


def token(face, rim, symbol=""):
    W = 132
    c = W / 2
    b = [
        circle(c, c + 5, 58, "#000000", 0, extra='opacity="0.2"'),
        circle(c, c, 58, rim, 6),
        circle(c, c - 4, 46, face, 4),
        ellipse(c - 16, c - 26, 18, 9, "#ffffff", 0, extra='opacity="0.45"'),
    ]
    return doc(W, W, "".join(b) + symbol)


def padlock():
    cx, cy = 100, 100
    return (
        path(f"M{cx - 12},{cy - 4} v-9 a12,12 0 0 1 24,0 v9", "none", 6)
        + rect(cx - 18, cy - 6, 36, 28, "#ffc83a", 4, 6)
        + circle(cx, cy + 6, 4, INK, 0)
    )


def question():
    c = 66
    return path(
        f"M{c - 15},{c - 14} a15,15 0 1 1 22,13 q-7,4 -7,14", "none", 9, "#ffffff"
    ) + circle(c, c + 30, 6, "#ffffff", 0)


def star(fill, hollow=False):
    W = 50
    pts = star_points(25, 26, 23, 10)
    body = poly(pts, fill, 4)
    if not hollow:
        body += ellipse(19, 18, 5, 3, "#ffffff", 0, extra='opacity="0.6"')
    return doc(W, W, body)


def cloud(w, h):
    s = w / 260.0
    body = g(
        circle(70, 80, 42, WHITE, 5)
        + circle(130, 58, 56, WHITE, 5)
        + circle(196, 82, 40, WHITE, 5)
        + rect(52, 82, 160, 38, WHITE, 0)
        + line(40, 118, 222, 118, INK, 5)
        + circle(70, 80, 40, WHITE, 0)
        + circle(130, 58, 54, WHITE, 0)
        + circle(196, 82, 38, WHITE, 0),
        f"scale({s:.3f})",
    )
    return doc(w, h, body)


def glow():
    W = 200
    defs = (
        '<radialGradient id="gl"><stop offset="0.35" stop-color="#fff3b0" stop-opacity="0.95"/>'
        '<stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></radialGradient>'
    )
    return doc(W, W, circle(100, 100, 100, "url(#gl)", 0), defs)


def marker():
    W, Hm = 70, 92
    body = (
        ellipse(35, 86, 16, 5, "#000000", 0, extra='opacity="0.25"')
        + path("M35,84 C12,52 6,40 6,30 a29,29 0 0 1 58,0 c0,10 -6,22 -29,54 z", "#e8432e", 5)
        + circle(35, 30, 11, "#ffffff", 4)
    )
    return doc(W, Hm, body)


def dot():
    return doc(28, 28, circle(14, 14, 10, "#ffffff", 4))


def ribbon():
    W, Hr = 150, 44
    body = poly([(4, 6), (146, 6), (134, 22), (146, 38), (4, 38), (16, 22)], "#8a63c7", 4)
    return doc(W, Hr, body)


def pill(w, h, shade=0.55):
    return doc(
        w,
        h,
        rect(3, 3, w - 6, h - 6, "#3a2414", 0, (h - 6) / 2, extra=f'opacity="{shade}"')
        + rect(3, 3, w - 6, h - 6, "none", 4, (h - 6) / 2, "#fff1d6", 'opacity="0.9"'),
    )


def mode_card(kind, pressed=False):
    W, Hc = 340, 420
    dy = 6 if pressed else 0
    face = {"level": "#ffb04a", "endless": "#7a6ad6"}[kind]
    side = {"level": "#c9772e", "endless": "#4d3f9a"}[kind]
    inner = {"level": "#fff1d6", "endless": "#c8f2ff"}[kind]
    b = [rect(6, 14, W - 12, Hc - 20, side, 5, 34)]
    b.append(rect(6, 6 + dy, W - 12, Hc - 26, face, 5, 34))
    b.append(rect(26, 26 + dy, W - 52, 250, inner, 4, 22))
    if kind == "level":
        # A little map: a winding road, three level stones and a flag on the last.
        b.append(rect(26, 26 + dy, W - 52, 250, "#9fd68a", 0, 22))
        b.append(
            path(f"M40,{250 + dy} C120,{160 + dy} 220,{300 + dy} 300,{110 + dy}", "none", 34, INK)
        )
        b.append(
            path(
                f"M40,{250 + dy} C120,{160 + dy} 220,{300 + dy} 300,{110 + dy}",
                "none",
                24,
                "#f6e2b3",
            )
        )
        for x, y in ((84, 214), (172, 222), (252, 170)):
            b.append(circle(x, y + dy, 22, "#ff9a4a", 4))
        b.append(line(292, 112 + dy, 292, 40 + dy, INK, 6))
        b.append(poly([(292, 40 + dy), (336 - 10, 56 + dy), (292, 72 + dy)], "#e8432e", 4))
        for k, x in enumerate((110, 170, 230)):
            b.append(poly(star_points(x, 70 + dy - (8 if k == 1 else 0), 24, 10), "#ffc83a", 4))
    else:
        # Speed lines, a moon and the infinity loop of the endless road.
        b.append(rect(26, 26 + dy, W - 52, 250, "#45458c", 0, 22))
        for y in (120, 200, 240):
            b.append(line(50, y + dy, 130, y + dy, "#c8f2ff", 6, 'opacity="0.6"'))
        b.append(circle(84, 68 + dy, 24, "#fff6c8", 4))
        b.append(
            path(
                f"M170,{160 + dy} c-40,-60 -110,-60 -110,0 c0,60 70,60 110,0 c40,-60 110,-60 110,0 "
                f"c0,60 -70,60 -110,0 z",
                "none",
                26,
                INK,
            )
        )
        b.append(
            path(
                f"M170,{160 + dy} c-40,-60 -110,-60 -110,0 c0,60 70,60 110,0 c40,-60 110,-60 110,0 "
                f"c0,60 -70,60 -110,0 z",
                "none",
                16,
                "#ffe14d",
            )
        )
    b.append(ellipse(90, 40 + dy, 40, 10, "#ffffff", 0, extra='opacity="0.35"'))
    return doc(W, Hc, "".join(b))


def stage():
    W, Hs = 400, 470
    defs = (
        '<radialGradient id="spot"><stop offset="0" stop-color="#fff3b0" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></radialGradient>'
    )
    b = [
        poly([(150, 0), (250, 0), (380, 400), (20, 400)], "#fff3b0", 0, extra='opacity="0.35"'),
        ellipse(200, 250, 190, 190, "url(#spot)", 0),
        ellipse(200, 418, 170, 40, "#c9772e", 5),
        ellipse(200, 404, 170, 40, "#f5a742", 5),
        ellipse(200, 400, 130, 26, "#ffd27a", 0),
    ]
    return doc(W, Hs, "".join(b), defs)


def target_row():
    W, Hr = 600, 64
    return doc(W, Hr, rect(3, 3, W - 6, Hr - 6, "#fff1d6", 4, 18, "#c98b4f"))


def atlas_frames():
    return {
        "chooseLevel_btn": token("#ff9a4a", "#ffd04d"),
        "chooseLevel_btn_pressed": token("#e2732e", "#e0a92a"),
        "chooseLevel_btn_locked": token("#b8b1a8", "#8f877d", padlock()),
        "chooseLevel_btn_soon": token("#9b7ad6", "#c8b2f0", question()),
        "chooseLevel_star": star("#ffc83a"),
        "chooseLevel_starBg": star("#a99c8c", hollow=True),
        "chooseLevel_cloud1": cloud(260, 130),
        "chooseLevel_cloud2": cloud(190, 95),
        "chooseLevel_light": glow(),
        "chooseLevel_marker": marker(),
        "chooseLevel_dot": dot(),
        "chooseLevel_ribbon": ribbon(),
    }


if __name__ == "__main__":
    folder = os.path.join(ASSETS, "gui/chooseLevel.atlas")
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    for name, svg_text in atlas_frames().items():
        write(f"gui/chooseLevel.atlas/{name}.png.svg", svg_text)
    hub = os.path.join(ASSETS, "gui/hub.atlas")
    os.makedirs(hub, exist_ok=True)
    for old in os.listdir(hub):
        os.remove(os.path.join(hub, old))
    hub_frames = {
        "hub_pill": pill(300, 72),
        "hub_timer": pill(120, 44),
        "hub_toast": pill(360, 96, 0.9),
        "hub_card_level": mode_card("level"),
        "hub_card_level_pressed": mode_card("level", True),
        "hub_card_endless": mode_card("endless"),
        "hub_card_endless_pressed": mode_card("endless", True),
        "hub_stage": stage(),
        "hub_target_row": target_row(),
    }
    for name, svg_text in hub_frames.items():
        write(f"gui/hub.atlas/{name}.png.svg", svg_text)
    for page in range(PAGES):
        write(f"gui/chooseLevel_map{page}.jpg.svg", map_page(page))
