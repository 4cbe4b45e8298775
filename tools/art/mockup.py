#!/usr/bin/python3
"""Screen mockups of a run from the baked tree, for reviewing the art as a player sees it:
scenery of a set, a floor of map tiles with a gap, furniture, items, a trap, a roommate, the runner
in a pose and an effect, all at their game sizes and places (design points = pixels).

  tools/art/mockup.py build/assets OUT_DIR
  tools/art/mockup.py map build/assets MAP.tmx OUT_DIR     (a map with its objects, as two screens)
  tools/art/mockup.py room build/assets SCENERY_TABLE.cpp SET MAP.tmx FRAME OUT.png
      (one screen of a room as the run draws it FRAME frames after the world started: that set's
      scenery strips from the table, the map from its start with the room's tileset, its
      objects, the runner at its place)
"""
import json
import os
import sys

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "contact-sheet"))
import contact_sheet as cs  # noqa: E402

W, H = 1280, 768
FLOOR = 128


class Screen:
    def __init__(self, assets):
        self.assets = assets
        self.img = Image.new("RGBA", (W, H), (0, 0, 0, 255))
        self.atlases = {}

    def frames(self, plist):
        if plist not in self.atlases:
            self.atlases[plist] = cs.load_atlas(os.path.join(self.assets, plist))
        return self.atlases[plist]

    def put(self, pic, x, y, ax=0.5, ay=0.5, scale=1.0):
        """Place a picture with its anchor (ax, ay) at game point (x, y), y up."""
        if scale != 1.0:
            pic = pic.resize((max(1, int(pic.width * scale)), max(1, int(pic.height * scale))))
        left = int(round(x - ax * pic.width))
        top = int(round(H - y - (1 - ay) * pic.height))
        self.img.alpha_composite(
            pic, (left, top)
        ) if left >= 0 and top >= 0 and left + pic.width <= W and top + pic.height <= H else self._paste_clipped(
            pic, left, top
        )

    def _paste_clipped(self, pic, left, top):
        layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        layer.paste(pic, (left, top))
        self.img.alpha_composite(layer)

    def image(self, rel, x, y, ax, ay):
        self.put(Image.open(os.path.join(self.assets, rel)).convert("RGBA"), x, y, ax, ay)

    def frame(self, plist, name, x, y, ax=0.5, ay=0.5, scale=1.0):
        self.put(self.frames(plist)[name], x, y, ax, ay, scale)

    def armature(self, rel, movement, frame, x, y, scale=1.0, mirror=False):
        with open(os.path.join(self.assets, rel)) as f:
            doc = json.load(f)
        frames = {}
        for atlas in doc["atlases"]:
            frames.update(self.frames(os.path.join(os.path.dirname(rel), atlas)))
        arm = doc["armatures"][0]
        mv = {m["name"]: m for m in arm["movements"]}[movement]
        layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        cs.draw_pose(layer, arm, mv, frame, frames, (x if not mirror else W - x, H - y), scale)
        if mirror:
            layer = layer.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        self.img.alpha_composite(layer)

    def tiles(self, row_tiles, top_y):
        """row_tiles: list of strings of tile ids ('.' none) from the top row down, one char per
        64-point column; ids 0-9 then a-n for 10-23."""
        sheet = Image.open(os.path.join(self.assets, "map/tiles.png")).convert("RGBA")
        for r, row in enumerate(row_tiles):
            for c, ch in enumerate(row):
                if ch == ".":
                    continue
                t = int(ch, 36)
                tile = sheet.crop(
                    ((t % 8) * 64, (t // 8) * 64, (t % 8) * 64 + 64, (t // 8) * 64 + 64)
                )
                self.put(tile, c * 64, top_y - r * 64, 0, 1)


def set1(s):
    s.image("bg/scene5_bg.png", -300, 768, 0, 1)
    s.image("bg/scene5_mid_0.png", -200, 638, 0, 1)
    s.image("bg/scene5_mid_1.png", -500, 0, 0, 0)
    for i in range(3):
        s.image("bg/scene5_front1.png", 641 * i - 100, 0, 0, 0)
    s.image("bg/scene5_front0.png", 100, 768, 0, 1)


def world(s, runner="player/Player_mirelda.ExportJson", pose=("run", 10), runner_y=FLOOR, fx=None):
    # floor: 0-11 columns, a gap, then floor again; a table on the right
    s.tiles(["..........89a.......", "..........b.c......."], FLOOR + 128)
    s.tiles(["0111111112....011111", "3444444445....344444"], FLOOR)
    s.frame("obstacle/obstacle_static.plist", "obstacle_stool.png", 330, FLOOR, 0.5, 0)
    s.frame("obstacle/obstacle_static.plist", "obstacle_sofa.png", 1080, FLOOR, 0.5, 0)
    for k in range(5):
        s.frame(
            "obstacle/item.plist",
            "item_copper.png" if k < 3 else "item_gold.png",
            470 + 60 * k,
            FLOOR + 160,
            0,
            0,
        )
    s.frame("obstacle/item.plist", "item_shield.png", 700, FLOOR + 300, 0, 0)
    s.frame("obstacle/item.plist", "item_badge2.png", 700 + 70, FLOOR + 300, 0, 0)
    s.frame("obstacle/obstacle_creepage.plist", "creepage_03.png", 780, FLOOR + 30)
    s.frame("obstacle/item.plist", "item_fork.png", 980, 420, 0, 0)
    s.image("imgs/warning.png", 0, 450, 0, 0.5)
    if fx is None:
        # the tail as the game places it: (-120, 100) from the corner of the armature's box
        tail = {"mirelda": 1, "quennick": 2, "dorabeth": 3, "sibbonet": 4}[
            runner.split("_")[1].split(".")[0]
        ]
        s.frame(f"effect/Eff_tail{tail}.plist", f"tail{tail}_07.png", 420 - 220, runner_y + 100)
    s.armature(runner, pose[0], pose[1], 420, runner_y)
    if fx:
        fx(s, 420, runner_y)
    s.frame("obstacle/item.plist", "item_getPower.png", 1150, 600, 0, 0)


def chaser(s):
    s.armature("boss/Boss_grumwald.ExportJson", "pao", 5, 1190, FLOOR)


FURNITURE_FRAMES = {
    11: "obstacle_stool.png",
    12: "obstacle_TVbench.png",
    13: "obstacle_cushion.png",
    14: "obstacle_fridge.png",
    15: "obstacle_sofa.png",
}
TRAPS = {
    21: ("pushpin", 31, 170),
    22: ("creepage", 3, 30),
    23: ("butter", 1, 20),
    24: ("dumbbell", 13, 20),
    25: ("gastank", 3, 100),
}
CHASERS = {1: "grumwald", 2: "hestrafel", 3: "zorbleck", 4: "trimbaud"}
ITEMS = {
    1: "item_copper.png",
    2: "item_silive.png",
    3: "item_gold.png",
    4: "item_badge1.png",
    5: "item_badge2.png",
    6: "item_badge3.png",
    7: "item_badge4.png",
    11: "item_getGold.png",
    12: "item_shield.png",
    13: "item_rush.png",
    14: "item_shoe.png",
    15: "item_getPower.png",
    16: "item_phone.png",
}


def map_screens(assets, tmx, out):
    """A TMX map drawn with the tileset and its objects at their game places, as two screens."""
    import xml.etree.ElementTree as ET

    root = ET.parse(tmx).getroot()
    big = Screen(assets)
    big.img = Image.new("RGBA", (2560, 768), (0, 0, 0, 255))
    global W
    saved, W = W, 2560
    try:
        for x in (0, 1734):
            big.image("bg/scene5_bg.png", x, 768, 0, 1)
        for x in (0, 2123):
            big.image("bg/scene5_mid_1.png", x, 0, 0, 0)
        for k in range(4):
            big.image("bg/scene5_front1.png", 641 * k, 0, 0, 0)
        for layer in root.findall("layer"):
            rows = layer.find("data").text.strip().splitlines()
            sheet = Image.open(os.path.join(assets, "map/tiles.png")).convert("RGBA")
            for r, row in enumerate(rows):
                for c, gid in enumerate(int(v) for v in row.strip().rstrip(",").split(",")):
                    if gid:
                        t = gid - 1
                        big.img.alpha_composite(
                            sheet.crop(
                                ((t % 8) * 64, (t // 8) * 64, (t % 8) * 64 + 64, (t // 8) * 64 + 64)
                            ),
                            (c * 64, r * 64),
                        )
        for group in root.findall("objectgroup"):
            name = group.get("name")
            for obj in group.findall("object"):
                props = {p.get("name"): p.get("value") for p in obj.iter("property")}
                x = float(obj.get("x"))
                y = 768 - float(obj.get("y")) - float(obj.get("height", 0))
                kind = int(props.get("type", 0) or 0)
                if name == "enemy" and kind in FURNITURE_FRAMES:
                    big.frame(
                        "obstacle/obstacle_static.plist", FURNITURE_FRAMES[kind], x, y, 0.5, 0
                    )
                elif name == "enemy" and kind in TRAPS:
                    n, f, dy = TRAPS[kind]
                    big.frame(f"obstacle/obstacle_{n}.plist", f"{n}_{f:02d}.png", x, y + dy)
                elif name == "enemy" and kind in CHASERS:
                    big.armature(f"boss/Boss_{CHASERS[kind]}.ExportJson", "pao", 0, x, y)
                elif name == "item" and kind in ITEMS:
                    big.frame("obstacle/item.plist", ITEMS[kind], x, y)
                elif name == "fire" and kind in (1, 2, 3):
                    big.frame(
                        "obstacle/item.plist",
                        ("item_fork.png", "item_glue.png", "item_pillow.png")[kind - 1],
                        x,
                        y,
                        0,
                        0,
                    )
    finally:
        W = saved
    base = os.path.splitext(os.path.basename(tmx))[0]
    for k in range(2):
        big.img.crop((1280 * k, 0, 1280 * (k + 1), 768)).convert("RGB").save(
            os.path.join(out, f"{base}_{k}.png")
        )


ROOM_TILES = {1: "map/tiles.png", 2: "map/tiles6.png", 3: "map/tiles8.png", 4: "map/tiles7.png"}
SCROLL = 9.3  # the world's points per frame


def scenery_strips(table_cpp):
    """(set, depth, image, tiles, anchor x, anchor y, spacing, start x, start y, z, step, width,
    reset x) of every row of the scenery table source."""
    import re

    text = open(table_cpp, encoding="utf-8").read()
    rows = []
    for m in re.finditer(r'\{(\d), D::(Far|Near), "([^"]+)", ([^}]*)\}', text):
        nums = [float(v.strip().rstrip("f")) for v in m.group(4).split(",")]
        rows.append((int(m.group(1)), m.group(2), m.group(3), *nums))
    return rows


def draw_strips(s, rows, depth, frame):
    for row in sorted((r for r in rows if r[1] == depth), key=lambda r: r[9]):
        _, _, image, tiles, ax, ay, spacing, sx, sy, z, step, width, reset = row
        if not os.path.exists(os.path.join(s.assets, image)):
            continue
        for i in range(int(tiles)):
            x = spacing * i + sx - step * frame
            period = reset + width
            while x + width < 0:
                x += period
            s.image(image, x, sy, ax, ay)


def ground_under(root, x):
    """The top of the floor layer's column under map point x (the floor line over a gap)."""
    layer = next(layer for layer in root.findall("layer") if layer.get("name") == "floor")
    rows = layer.find("data").text.strip().splitlines()
    column = int(x // 64)
    for r, row in enumerate(rows):
        if int(row.strip().rstrip(",").split(",")[column]):
            return 768 - r * 64
    return FLOOR


def room_screen(assets, table_cpp, room, tmx, frame, out):
    import xml.etree.ElementTree as ET

    rows = [r for r in scenery_strips(table_cpp) if r[0] == room]
    s = Screen(assets)
    draw_strips(s, rows, "Far", frame)
    root = ET.parse(tmx).getroot()
    sheet = Image.open(
        os.path.join(
            assets,
            ROOM_TILES[room]
            if os.path.exists(os.path.join(assets, ROOM_TILES[room]))
            else "map/tiles.png",
        )
    ).convert("RGBA")
    shift = -SCROLL * frame
    for layer in root.findall("layer"):
        data = layer.find("data").text.strip().splitlines()
        for r, row in enumerate(data):
            for c, gid in enumerate(int(v) for v in row.strip().rstrip(",").split(",")):
                if gid:
                    t = gid - 1
                    tile = sheet.crop(
                        ((t % 8) * 64, (t // 8) * 64, (t % 8) * 64 + 64, (t // 8) * 64 + 64)
                    )
                    s.put(tile, c * 64 + shift, 768 - r * 64, 0, 1)
    for group in root.findall("objectgroup"):
        name = group.get("name")
        for obj in group.findall("object"):
            props = {p.get("name"): p.get("value") for p in obj.iter("property")}
            x = float(obj.get("x")) + shift
            y = 768 - float(obj.get("y")) - float(obj.get("height", 0))
            kind = int(props.get("type", 0) or 0)
            if name == "enemy" and kind in FURNITURE_FRAMES:
                s.frame("obstacle/obstacle_static.plist", FURNITURE_FRAMES[kind], x, y, 0.5, 0)
            elif name == "enemy" and kind in TRAPS:
                n, f, dy = TRAPS[kind]
                s.frame(f"obstacle/obstacle_{n}.plist", f"{n}_{f:02d}.png", x, y + dy)
            elif name == "enemy" and kind in CHASERS:
                s.armature(f"boss/Boss_{CHASERS[kind]}.ExportJson", "pao", 0, x, y, mirror=True)
            elif name == "item" and kind in ITEMS:
                s.frame("obstacle/item.plist", ITEMS[kind], x, y)
    s.armature(
        "player/Player_mirelda.ExportJson", "run", frame % 30, 420, ground_under(root, 420 - shift)
    )
    draw_strips(s, rows, "Near", frame)
    s.img.convert("RGB").save(out)


def main():
    if sys.argv[1] == "room":
        room_screen(
            sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5], int(sys.argv[6]), sys.argv[7]
        )
        return
    if sys.argv[1] == "map":
        map_screens(sys.argv[2], sys.argv[3], sys.argv[4])
        return
    assets, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    shots = {
        "run_set1": (set1, {}),
        "rush_set1": (
            set1,
            {
                "pose": ("jump1", 6),
                "runner_y": 300,
                "fx": lambda s, x, y: s.frame(
                    "effect/Eff_fly.plist", "fly_03.png", x + 200, y + 100, 1.0, 0.5, 1.5
                ),
            },
        ),
        "shield_set1": (
            set1,
            {
                "runner": "player/Player_dorabeth.ExportJson",
                "fx": lambda s, x, y: (
                    s.frame("effect/Eff_tail3.plist", "tail3_05.png", x - 220, y + 100),
                    s.frame("effect/Eff_shield.plist", "shield_05.png", x + 0, y + 111),
                ),
            },
        ),
    }
    for name, (bg, kw) in shots.items():
        s = Screen(assets)
        bg(s)
        world(s, **kw)
        chaser(s)
        for i in range(8):
            s.image("bg/scene5_front2.png", 256 * i + 128 - 40, 80, 0.5, 0)
        s.img.convert("RGB").save(os.path.join(out, name + ".png"))
    # other sets: far and near strips with the same world
    for name, strips in {
        "run_set2": [("bg/scene6_bg.jpg", -400, 0, 0, 0)],
        "run_set3": [("bg/scene8_bg.jpg", -900, 0, 0, 0)],
        "bonus_set4": [
            ("bg/scene7_bg.jpg", -300, 0, 0, 0),
            ("bg/scene7_front0.png", -300, 0, 0, 0),
        ],
    }.items():
        s = Screen(assets)
        for rel, x, y, ax, ay in strips:
            s.image(rel, x, y, ax, ay)
        if name == "bonus_set4":
            s.tiles(["01111111111111111112", "34444444444444444445"], FLOOR)
            s.armature("player/Player_sibbonet.ExportJson", "run", 3, 420, FLOOR)
            s.armature("boss/Boss_hestrafel.ExportJson", "pao", 8, 880, 130, mirror=True)
            s.frame("obstacle/item.plist", "item_pillow.png", 640, 330)
            s.frame("effect/Eff_blast.plist", "blast_02.png", 880, 250)
        else:
            world(
                s,
                runner="player/Player_quennick.ExportJson"
                if name == "run_set2"
                else "player/Player_sibbonet.ExportJson",
                pose=("jump2C", 8) if name == "run_set2" else ("rundefense1", 10),
                runner_y=FLOOR + (150 if name == "run_set2" else 0),
            )
            chaser(s)
            if name == "run_set3":
                s.image("bg/scene8_front0.png", -200, 0, 0, 0)
        s.img.convert("RGB").save(os.path.join(out, name + ".png"))
    # the entry cartoon: "pao" at scale 0.5 from (0, 150) across the screen, over set 1
    s = Screen(assets)
    set1(s)
    s.tiles(["01111111111111111112", "34444444444444444445"], FLOOR)
    for k, x in enumerate((200, 640, 1080)):
        s.armature("cartoon/kaichang.ExportJson", "pao", 4 * k, x, 150, scale=0.5)
    s.img.convert("RGB").save(os.path.join(out, "entry.png"))
    # the opening cartoon at its middle, full screen
    s = Screen(assets)
    s.armature("cartoon/kaichang.ExportJson", "kaichang", 120, 640, 384)
    s.img.convert("RGB").save(os.path.join(out, "opening.png"))
    # line-up: the four runners and the four roommates side by side on one floor
    s = Screen(assets)
    s.img.paste((246, 215, 167, 255), (0, 0, W, H))
    s.tiles(["01111111111111111112", "34444444444444444445"], FLOOR)
    for k, n in enumerate(["mirelda", "quennick", "dorabeth", "sibbonet"]):
        s.armature(f"player/Player_{n}.ExportJson", "run", 0, 80 + 130 * k, FLOOR)
    for k, n in enumerate(["hestrafel", "grumwald", "zorbleck", "trimbaud"]):
        s.armature(f"boss/Boss_{n}.ExportJson", "pao", 0, 640 + 165 * k, FLOOR)
    s.img.convert("RGB").save(os.path.join(out, "lineup.png"))
    print("mockups written to", out)


if __name__ == "__main__":
    main()
