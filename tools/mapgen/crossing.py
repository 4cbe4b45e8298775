"""Coins on the paths runners take: the map checker (tools/mapcheck) finds a crossing of each drafted
map with the game's own physics, and the coins, badges and power-ups the planner drafted are laid
along it.

The checker writes its crossing as MAP.crossing (tools/mapcheck/CrossingFile.h): one line per frame,
"FRAME X Y ACTION", the runner's feet in the map's points. Of the crossings whose press windows are
all a person can hit, it picks the one that takes the most of the drafted coins, pressing in the
middle of its windows; so the planner's intent (over this gap, onto that table) decides the route
and the route decides where each coin goes.
"""

import math
import os
import shutil
import subprocess
import tempfile

from tmx import write_tmx

BODY_WIDTH, BODY_HEIGHT = 100, 200  # the runner's body, from its feet up
BODY_BEHIND = 100 / 3  # its left edge, behind the feet
BODY_MIDDLE = BODY_WIDTH / 2 - BODY_BEHIND
ITEM_BOX = 64  # an item's box, with its lower-left corner at its point
COIN_LIFT = 70  # a coin's box sits in the middle of the 200-point body
REWARD_LIFT = 150  # badges and power-ups at head height, clear of the coins below them
COINS = (1, 2, 3)
CLOSEST_COINS = 40  # a coin nearer than this to one already laid would cover it
CLOSEST_FRAMES = 7  # lines whose stretches of crossing come closer are laid as one (60 points)


def read_crossing(path):
    """The feet (x, y) of every frame of a crossing file, in frame order."""
    feet = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            _, x, y, _ = line.split()
            feet.append((float(x), float(y)))
    return feet


def find_crossings(layouts, mapcheck, tileset, jobs=2):
    """Name → feet of the crossing the checker finds for each drafted layout."""
    with tempfile.TemporaryDirectory(prefix="mapgen-") as folder:
        drafts = os.path.join(folder, "drafts")
        crossings = os.path.join(folder, "crossings")
        os.makedirs(drafts)
        shutil.copy(tileset, drafts)
        for layout in layouts:
            write_tmx(layout, os.path.join(drafts, layout.name + ".tmx"))
        command = [mapcheck, "--quiet", "--only-with-furniture", "--jobs", str(jobs)]
        command += ["--write-crossing", crossings, drafts]
        checked = subprocess.run(command, capture_output=True, text=True)
        if checked.returncode != 0:
            raise RuntimeError("the map checker refuses drafted maps:\n" + checked.stderr)
        found = {}
        for layout in layouts:
            path = os.path.join(crossings, layout.name + ".crossing")
            if not os.path.exists(path):
                raise RuntimeError(f"the map checker found no crossing of {layout.name}")
            found[layout.name] = read_crossing(path)
        return found


def _touches(feet, x, y):
    """Whether the body of a runner with its feet at `feet` touches an item box at x, y."""
    left, bottom = feet[0] - BODY_BEHIND, feet[1]
    return (
        left <= x + ITEM_BOX
        and x <= left + BODY_WIDTH
        and bottom <= y + ITEM_BOX
        and y <= bottom + BODY_HEIGHT
    )


def _passing(feet, x, y):
    """The frame in the middle of those whose body touches an item box at x, y; for a box the
    crossing misses, the frame whose body's middle comes nearest to it."""
    touching = [i for i, f in enumerate(feet) if _touches(f, x, y)]
    if touching:
        return touching[len(touching) // 2]
    middle = (x + ITEM_BOX / 2 - BODY_MIDDLE, y + ITEM_BOX / 2 - BODY_HEIGHT / 2)
    return min(range(len(feet)), key=lambda i: math.dist(feet[i], middle))


def _along(feet, first, last, count):
    """`count` feet spread evenly in x along the crossing from frame `first` to frame `last`."""
    x_first, x_last = feet[first][0], feet[last][0]
    spots = []
    for i in range(count):
        x = x_first + (x_last - x_first) * (i / (count - 1) if count > 1 else 0.5)
        for (ax, ay), (bx, by) in zip(feet[first:last], feet[first + 1 : last + 1]):
            if ax <= x <= bx:
                spots.append((x, ay + (by - ay) * ((x - ax) / ((bx - ax) or 1))))
                break
        else:
            spots.append(feet[last])
    return spots


def _stretch(feet, items, line):
    """(first frame, last frame, the line's items): the frames that pass the drafted coins of a
    line, at least as long in x as the line."""
    frames = [_passing(feet, *items[i][2:]) for i in line]
    for i in (line[0], line[-1]):
        middle = items[i][2] + ITEM_BOX / 2 - BODY_MIDDLE
        frames.append(min(range(len(feet)), key=lambda k: abs(feet[k][0] - middle)))
    return min(frames), max(frames), list(line)


def _item_at(feet, lift):
    return round(feet[0] - ITEM_BOX / 2 + BODY_MIDDLE), round(feet[1] + lift)


def _above_ground(layout, spot):
    """An item box that would reach into a floor sits on top of it instead: a runner coming down
    at a gap's far edge dips below the floor's top for a frame before it is lifted onto it."""
    x, y = spot
    for left, bottom, width, height in layout.rects["collision"]:
        if left < x + ITEM_BOX and x < left + width and y < bottom + height:
            y = bottom + height
    return x, y


def lay_along(layout, feet):
    """Moves every item of `layout` onto the crossing. A line of coins goes, evenly spaced, along
    the stretch of crossing that passes its drafted coins, each coin in the middle of the body;
    a badge or a power-up goes where the crossing passes it, at the runner's head. A coin that
    would cover one already laid (two drafted lines over one stretch, of which the crossing takes
    only one) is left out."""
    items = layout.objects["item"]
    stretches = []  # (first frame, last frame, items) of lines whose stretches overlap
    for first, last, line in sorted(_stretch(feet, items, line) for line in layout.coin_lines):
        if stretches and first <= stretches[-1][1] + CLOSEST_FRAMES:
            stretches[-1] = (stretches[-1][0], max(last, stretches[-1][1]), stretches[-1][2] + line)
        else:
            stretches.append((first, last, line))
    spots = {}
    for first, last, line in stretches:
        for i, foot in zip(line, _along(feet, first, last, len(line))):
            spots[i] = _above_ground(layout, _item_at(foot, COIN_LIFT))
    laid, coins = [], []
    for i, (label, kind, x, y) in enumerate(items):
        if i not in spots:
            spot = _item_at(feet[_passing(feet, x, y)], REWARD_LIFT)
            laid.append((label, kind, *_above_ground(layout, spot)))
            continue
        cx, cy = spots[i]
        if any(abs(cx - ox) < CLOSEST_COINS and abs(cy - oy) < CLOSEST_COINS for ox, oy in coins):
            continue
        coins.append((cx, cy))
        laid.append((label, kind, cx, cy))
    layout.objects["item"] = laid
    layout.coin_lines = []
