#!/usr/bin/env python3
"""Checks the baked asset tree against what the game reads: paths, frame names and counts,
movement names, image widths and sizes, and that scenery strips tile without a seam.

Run: test_art.py BUILD/assets   (CTest passes the build's asset tree)
"""
import functools
import json
import os
import plistlib
import sys
import unittest

import numpy
from PIL import Image

ASSETS = None


def frames_of(plist_rel):
    with open(os.path.join(ASSETS, plist_rel), "rb") as f:
        return plistlib.load(f)["frames"]


def seq(pattern, count, first=1):
    return [pattern % k for k in range(first, first + count)]


def image_size(rel):
    """The picture's size; it must be encoded as its extension says."""
    with Image.open(os.path.join(ASSETS, rel)) as im:
        assert im.format == {".png": "PNG", ".jpg": "JPEG"}[os.path.splitext(rel)[1]], f"{rel} is {im.format}"
        return im.size


@functools.lru_cache(maxsize=None)
def pixels(rel):
    """The picture (PNG or JPEG) as an array of RGBA rows, with its width and height."""
    with Image.open(os.path.join(ASSETS, rel)) as im:
        rgba = numpy.asarray(im.convert("RGBA"), dtype=numpy.int32)
    return rgba.shape[1], rgba.shape[0], rgba


def numbers(text):
    return [int(v) for v in text.replace("{", " ").replace("}", " ").replace(",", " ").split()]


def frame_pixels(plist_rel, name):
    """One atlas frame as premultiplied RGBA over its whole source size (trimmed frames put back)."""
    entry = frames_of(plist_rel)[name]
    x, y, w, h = numbers(entry["frame"])
    cx, cy, _, _ = numbers(entry["sourceColorRect"])
    sw, sh = numbers(entry["sourceSize"])
    page = pixels(plist_rel[:-len(".plist")] + ".png")[2].astype(float)
    whole = numpy.zeros((sh, sw, 4))
    whole[cy:cy + h, cx:cx + w] = page[y:y + h, x:x + w]
    whole[..., :3] *= whole[..., 3:] / 255
    return whole


def column(rows, x):
    return rows[:, x]


def col_diff(c1, c2):
    """The mean difference of two pixel columns (sum over the four channels)."""
    return float(numpy.abs(c1 - c2).sum(axis=1).mean())


ATLASES = {
    # atlas: expected frame names (exact set)
    "plist/actionEffect.plist": seq("jump1Effect_%02d.png", 3) + seq("runEffect_%02d.png", 3),
    "plist/attackBow.plist": seq("attackBow_%02d.png", 4),
    "plist/balkBowEffect.plist": seq("quan%d.png", 5),
    "plist/eat.plist": seq("eat%d.png", 12),
    "plist/enemy1Bow.plist": seq("enemy1Bow%02d.png", 4),
    "plist/fireTail.plist": seq("fireTail_%02d.png", 4),
    "plist/jump_light.plist": seq("jump_light%d.png", 7),
    "imgs/NewAnimation20.plist": seq("star%02d.png", 3),
    "effect/Eff_electricShock.plist": seq("electricShock_%02d.png", 12),
    "effect/Eff_firing.plist": seq("firing_%02d.png", 4),
    "effect/Eff_fly.plist": seq("fly_%02d.png", 7),
    "effect/Eff_ice.plist": seq("ice_%02d.png", 18),
    "effect/Eff_shield.plist": seq("shield_%02d.png", 38),
    "effect/Eff_blast.plist": seq("blast_%02d.png", 3),
    "effect/Eff_white.plist": ["whiteGrid.png"],
    "effect/Eff_tail1.plist": seq("tail1_%02d.png", 30),
    "effect/Eff_tail2.plist": seq("tail2_%02d.png", 30),
    "effect/Eff_tail3.plist": seq("tail3_%02d.png", 30),
    "effect/Eff_tail4.plist": seq("tail4_%02d.png", 30),
    "obstacle/item.plist": ["item_copper.png", "item_silive.png", "item_gold.png"] + seq("item_badge%d.png", 4) +
                           ["item_getGold.png", "item_shield.png", "item_rush.png", "item_shoe.png", "item_getPower.png",
                            "item_phone.png", "item_fork.png", "item_glue.png", "item_pillow.png", "item_food.png"],
    "obstacle/obstacle_static.plist": ["obstacle_stool.png", "obstacle_TVbench.png", "obstacle_cushion.png",
                                       "obstacle_fridge.png", "obstacle_sofa.png"],
    "obstacle/obstacle_pushpin.plist": seq("pushpin_%02d.png", 31),
    "obstacle/obstacle_creepage.plist": seq("creepage_%02d.png", 8),
    "obstacle/obstacle_butter.plist": seq("butter_%02d.png", 6),
    "obstacle/obstacle_dumbbell.plist": seq("dumbbell_%02d.png", 13),
    "obstacle/obstacle_gastank.plist": seq("gastank_%02d.png", 8),
    "player/RoleIcon.plist": seq("RoleIcon_%d.png", 4),
    "gui/welcome.plist": ["welcome_camera.png", "welcome_logo.png"] + seq("welcome_role%d.png", 6) +
                         ["welcome_ladder.png"] + seq("welcome_balloon%d.png", 3),
}

# frame animations the game repeats: (atlas, frame name pattern, count)
LOOPS = [("effect/Eff_shield.plist", "shield_%02d.png", 38), ("effect/Eff_fly.plist", "fly_%02d.png", 7),
         ("obstacle/obstacle_creepage.plist", "creepage_%02d.png", 8),
         ("obstacle/obstacle_gastank.plist", "gastank_%02d.png", 8)] + \
        [(f"effect/Eff_tail{k}.plist", f"tail{k}_%02d.png", 30) for k in range(1, 5)]

RUNNER_MOVES = {"run": True, "jump1A": False, "downpublic": False, "jump2C": False, "rundefense1": False,
                "injured": False, "death": False, "jump1": True}
ROOMMATE_MOVES = {"pao": True, "pudao": False}
ARMATURES = {
    "player/Player_mirelda.ExportJson": RUNNER_MOVES,
    "player/Player_quennick.ExportJson": RUNNER_MOVES,
    "player/Player_dorabeth.ExportJson": RUNNER_MOVES,
    "player/Player_sibbonet.ExportJson": RUNNER_MOVES,
    "boss/Boss_hestrafel.ExportJson": ROOMMATE_MOVES,
    "boss/Boss_grumwald.ExportJson": ROOMMATE_MOVES,
    "boss/Boss_zorbleck.ExportJson": ROOMMATE_MOVES,
    "boss/Boss_trimbaud.ExportJson": ROOMMATE_MOVES,
    "cartoon/kaichang.ExportJson": {"kaichang": False, "pao": True},
    "effect/ZJ_DH.ExportJson": {"effcet": True},
}

# (image, width, height or None for "ours"); widths are the ones the scenery layers scroll by
IMAGES = [
    ("bg/scene5_bg.png", 1734, 768), ("bg/scene5_mid_0.png", 1616, None), ("bg/scene5_mid_1.png", 2123, None),
    ("bg/scene5_front1.png", 641, None), ("bg/scene5_front0.png", 957, None), ("bg/scene5_front2.png", 128, None),
    ("bg/scene6_bg.jpg", 1868, None), ("bg/scene8_bg.jpg", 1698, None), ("bg/scene8_front0.png", 1645, None),
    ("bg/scene6_wall.jpg", 1440, 768), ("bg/scene8_wall.jpg", 1600, 768),
    ("bg/scene7_bg.jpg", 1578, 768), ("bg/scene7_front0.png", 1578, None), ("bg/scene7_mid.png", 1500, None),
    ("gui/welcomeBg.jpg", 1280, 768), ("gui/LoadBg.jpg", 1280, 768), ("gui/readyBg.jpg", 1280, 768),
    ("gui/chooseModBg.jpg", 1280, 768), ("gui/rankBg.jpg", 1280, 768),
    ("imgs/warning.png", 1280, None), ("map/tiles.png", 512, 256), ("map/tiles6.png", 512, 256),
    ("map/tiles8.png", 512, 256), ("map/tiles7.png", 512, 256),
]

# furniture content sizes: the runner is blocked by and stands on these (docs/maps.md)
FURNITURE = {"obstacle_stool.png": (80, 90), "obstacle_TVbench.png": (220, 100), "obstacle_cushion.png": (110, 50),
             "obstacle_fridge.png": (130, 290), "obstacle_sofa.png": (280, 170)}

SOUNDS = ["scenebg.ogg", "uibgm.ogg", "menu.mp3", "jiemiananniu.ogg", "r_jump.ogg", "hurt.ogg", "bow.ogg", "balkBow.ogg",
          "fly.ogg", "protect1.ogg", "doInGold.ogg", "die.ogg", "money1.ogg", "money2.ogg", "money3.ogg", "tangguo.ogg",
          "gift.ogg", "warn.ogg", "shengli.ogg", "shibai.ogg", "over.ogg"]


def size_of(frame):
    w, h = frame["sourceSize"].strip("{}").split(",")
    return int(w), int(h)


class Atlases(unittest.TestCase):
    def test_every_atlas_has_exactly_its_frames(self):
        for rel, names in ATLASES.items():
            with self.subTest(atlas=rel):
                self.assertTrue(os.path.exists(os.path.join(ASSETS, rel[:-6] + ".png")), rel + ": no page image")
                self.assertEqual(sorted(frames_of(rel)), sorted(names))

    def test_looping_effects_close_their_loop(self):
        # the step from the last frame back to the first is like a step inside the loop: not a
        # jump (a phase that does not come round) and not a stall (the first frame drawn twice)
        for rel, pattern, count in LOOPS:
            with self.subTest(atlas=rel):
                frames = [frame_pixels(rel, pattern % k) for k in range(1, count + 1)]
                steps = [numpy.abs(b - a).mean() for a, b in zip(frames, frames[1:])]
                wrap = numpy.abs(frames[0] - frames[-1]).mean()
                self.assertLessEqual(wrap, 1.25 * max(steps), f"jump {wrap:.2f} vs steps up to {max(steps):.2f}")
                self.assertGreaterEqual(wrap, 0.5 * min(steps), f"stall {wrap:.2f} vs steps from {min(steps):.2f}")

    def test_furniture_has_the_collision_sizes(self):
        frames = frames_of("obstacle/obstacle_static.plist")
        for name, size in FURNITURE.items():
            with self.subTest(frame=name):
                self.assertEqual(size_of(frames[name]), size)

    def test_items_are_about_64_points(self):
        for name, fr in frames_of("obstacle/item.plist").items():
            w, h = size_of(fr)
            with self.subTest(frame=name):
                self.assertTrue(48 <= max(w, h) <= 100, (name, w, h))

    def test_the_flash_covers_the_screen_at_scale_100(self):
        w, h = size_of(frames_of("effect/Eff_white.plist")["whiteGrid.png"])
        self.assertGreaterEqual(w * 100, 1280)
        self.assertGreaterEqual(h * 100, 768)


class Armatures(unittest.TestCase):
    def test_armatures_have_their_movements_and_displays(self):
        for rel, moves in ARMATURES.items():
            with self.subTest(armature=rel):
                with open(os.path.join(ASSETS, rel)) as f:
                    data = json.load(f)
                stem = os.path.basename(rel)[:-len(".ExportJson")]
                arm = {a["name"]: a for a in data["armatures"]}
                self.assertIn(stem, arm)
                got = {m["name"]: m["loop"] for m in arm[stem]["movements"]}
                for name, loop in moves.items():
                    self.assertIn(name, got)
                    self.assertEqual(got[name], loop, name)
                frames = {}
                for atlas in data["atlases"]:
                    frames.update(frames_of(os.path.join(os.path.dirname(rel), atlas)))
                for bone in arm[stem]["bones"]:
                    for d in bone["displays"]:
                        self.assertIn(d, frames, f"{bone['name']} shows a missing frame")

    def test_opening_cartoon_lasts_two_to_four_seconds(self):
        with open(os.path.join(ASSETS, "cartoon/kaichang.ExportJson")) as f:
            data = json.load(f)
        mv = {m["name"]: m for m in data["armatures"][0]["movements"]}["kaichang"]
        self.assertTrue(2 <= mv["duration"] / data["frameRate"] <= 4)

    def test_runners_fit_the_body_box(self):
        # head top about 200 above the feet: the setup pose's content stays within the box + 20
        for rel in [r for r in ARMATURES if r.startswith("player/")]:
            with self.subTest(armature=rel):
                with open(os.path.join(ASSETS, rel)) as f:
                    data = json.load(f)
                bones = {b["name"]: b for b in data["armatures"][0]["bones"]}

                def world_y(b):
                    return b["y"] + (world_y(bones[b["parent"]]) if b["parent"] else 0)
                head = bones["head"]
                frames = frames_of(os.path.join("player", data["atlases"][0]))
                hh = size_of(frames[head["displays"][0]])[1]
                top = world_y(head) + hh * (1 - head["pivotY"])
                self.assertTrue(190 <= top <= 225, top)


class Pictures(unittest.TestCase):
    def test_widths_and_sizes(self):
        for rel, w, h in IMAGES:
            with self.subTest(image=rel):
                size = image_size(rel)
                self.assertEqual(size[0], w)
                if h is not None:
                    self.assertEqual(size[1], h)

    def test_scenery_strips_tile_without_a_seam(self):
        # the step from the last column to the first is no rougher than 95 % of the steps inside
        # (a cut-off object or a jump in a pattern at the edge is far rougher)
        for rel in ["bg/scene5_bg.png", "bg/scene5_mid_0.png", "bg/scene5_mid_1.png", "bg/scene5_front1.png",
                    "bg/scene8_front0.png", "bg/scene7_front0.png",
                    "bg/scene6_bg.jpg", "bg/scene8_bg.jpg", "bg/scene7_bg.jpg",
                    "bg/scene6_wall.jpg", "bg/scene8_wall.jpg", "bg/scene7_mid.png"]:
            with self.subTest(image=rel):
                w, h, rows = pixels(rel)
                seam = col_diff(column(rows, w - 1), column(rows, 0))
                steps = sorted(col_diff(column(rows, x), column(rows, x + 1)) for x in range(0, w - 1, 3))
                inside = steps[int(len(steps) * 0.95)]
                self.assertLessEqual(seam, inside + 2.0, f"seam {seam:.1f} vs inside {inside:.1f}")

    def test_spaced_scenery_has_clear_ends(self):
        # strips spaced wider than their width must not be cut off at their edges
        for rel in ["bg/scene5_front0.png", "bg/scene5_front2.png"]:
            with self.subTest(image=rel):
                w, h, rows = pixels(rel)
                for x in (0, w - 1):
                    self.assertTrue((column(rows, x)[:, 3] == 0).all(), f"column {x} not transparent")


# Scenery strips whose picture reaches the floor line, with the height of their bottom edge above
# the map's bottom (src/run/SceneryTable.cpp places them): far strips show through a gap, near
# strips pass over the world.
FLOOR_LINE = 128
FAR_STRIPS_AT_THE_FLOOR = {"bg/scene5_bg.png": 0, "bg/scene5_mid_1.png": 0, "bg/scene5_front1.png": 0,
                           "bg/scene6_bg.jpg": 0, "bg/scene8_bg.jpg": 0, "bg/scene7_bg.jpg": 0,
                           "bg/scene7_front0.png": 0, "bg/scene7_mid.png": 0}
NEAR_STRIPS = {"bg/scene5_front2.png": 80, "bg/scene8_front0.png": 0}


class GapsAndPlayBand(unittest.TestCase):
    def test_a_gap_shows_a_dark_hole_in_every_room(self):
        # Below the floor line a far strip is see-through or near black: a gap never shows a
        # lower floor in the room's colours.
        for rel, bottom in FAR_STRIPS_AT_THE_FLOOR.items():
            with self.subTest(image=rel):
                w, h, rows = pixels(rel)
                band = rows[h - (FLOOR_LINE - bottom):]
                shown = band[..., 3] > 20
                brightest = band[..., :3].max(axis=2)[shown]
                self.assertTrue(brightest.size == 0 or brightest.max() <= 60,
                                f"a pixel of brightness {brightest.max() if brightest.size else 0} in a gap")

    def test_near_strips_stay_under_the_floor_line_and_sparse(self):
        for rel, bottom in NEAR_STRIPS.items():
            with self.subTest(image=rel):
                w, h, rows = pixels(rel)
                above = rows[: max(0, h - (FLOOR_LINE - bottom))]
                self.assertEqual(int((above[..., 3] > 0).sum()), 0, "drawn above the floor line")
                covered = (rows[..., 3] > 20).mean()
                self.assertLess(covered, 0.15, f"covers {covered:.0%} of its strip")


class Title(unittest.TestCase):
    # The title screen puts the "effcet" armature's origin at (640, 210) and the logo's top
    # centre at (640, 758) (src/menus/StartScene.cpp).
    EFFECT_AT, LOGO_TOP = (640, 210), (640, 758)

    def test_sparkles_never_cover_the_logo(self):
        w, h = size_of(frames_of("gui/welcome.plist")["welcome_logo.png"])
        left, right = self.LOGO_TOP[0] - w / 2, self.LOGO_TOP[0] + w / 2
        bottom, top = self.LOGO_TOP[1] - h, self.LOGO_TOP[1]
        with open(os.path.join(ASSETS, "effect/ZJ_DH.ExportJson")) as f:
            arm = json.load(f)["armatures"][0]
        keys = {m["name"]: m for m in arm["movements"]}["effcet"]["bones"]
        for bone in arm["bones"]:
            if not bone["name"].startswith("spark"):
                continue
            with self.subTest(bone=bone["name"]):
                frames = [k for k in keys[bone["name"]] if k.get("opacity", 255) > 0]
                x = self.EFFECT_AT[0] + bone["x"]
                for k in frames:
                    y = self.EFFECT_AT[1] + bone["y"] + k.get("y", 0)
                    reach = 32 * bone.get("scaleX", 1) * k.get("scaleX", 1)  # the parts are 64 across
                    overlaps = x + reach > left and x - reach < right and y + reach > bottom and y - reach < top
                    self.assertFalse(overlaps, f"at ({x:.0f}, {y:.0f}) frame {k['frame']}")


class Sounds(unittest.TestCase):
    def test_every_sound_is_there_and_encoded(self):
        for name in SOUNDS:
            with self.subTest(sound=name):
                with open(os.path.join(ASSETS, "music", name), "rb") as f:
                    head = f.read(4)
                if name.endswith(".ogg"):
                    self.assertEqual(head, b"OggS")
                else:
                    self.assertTrue(head[:3] == b"ID3" or (head[0] == 0xFF and head[1] & 0xE0 == 0xE0))


if __name__ == "__main__":
    ASSETS = sys.argv.pop(1)
    unittest.main(verbosity=1)
