import json
import os
import unittest

import numpy as np

import support
import bake
import contact_sheet
import pose


def _bone(name, parent="", **setup):
    return {"name": name, "parent": parent, "x": 0, "y": 0, "rotation": 0, "scaleX": 1,
            "scaleY": 1, "z": 0, "displays": [f"{name}.png", f"{name}_b.png"], "display": 0,
            "pivotX": 0.5, "pivotY": 0.5, **setup}


def _origin(matrix):
    return tuple(np.round(matrix[:2, 2], 6))


class PoseTest(unittest.TestCase):
    def test_parent_chain_scales_rotates_clockwise_then_translates(self):
        cases = [  # parent setup, child position -> child origin in the world
            ({"rotation": 90}, (10, 0), (0, -10)),
            ({"rotation": -90}, (10, 0), (0, 10)),
            ({"scaleX": 2, "x": 5}, (10, 3), (25, 3)),
            ({"rotation": 90, "scaleY": 3, "y": 1}, (0, 1), (3, 1)),
        ]
        for parent, (x, y), expected in cases:
            with self.subTest(parent=parent):
                armature = {"bones": [_bone("p", **parent), _bone("c", "p", x=x, y=y)]}
                drawn = {b["name"]: m for b, m, _, _ in pose.pose(armature, None, 0)}
                self.assertEqual(_origin(drawn["c"]), expected)

    def test_keyframes_ease_hold_and_carry_values_forward(self):
        bone = _bone("b", x=100)
        track = [{"frame": 0, "x": 0, "rotation": 10, "easing": "quadIn"},
                 {"frame": 10, "x": 20, "display": 1, "easing": "none"},
                 {"frame": 20, "x": 40, "opacity": 0}]
        cases = [(5, "x", 5.0), (5, "rotation", 10), (5, "display", 0), (10, "display", 1),
                 (15, "x", 20), (15, "opacity", 255), (20, "opacity", 0), (25, "x", 40)]
        for frame, key, value in cases:
            with self.subTest(frame=frame, key=key):
                self.assertAlmostEqual(pose.bone_offsets(track, bone, frame)[key], value)

    def test_movement_offsets_add_to_setup_and_scales_multiply(self):
        armature = {"bones": [_bone("b", x=100, scaleX=2)]}
        movement = {"duration": 10, "bones": {"b": [{"frame": 0, "x": 5, "scaleX": 1.5},
                                                    {"frame": 10}]}}
        (_, matrix, _, _), = pose.pose(armature, movement, 10)
        self.assertEqual(_origin(matrix), (105, 0))
        self.assertAlmostEqual(matrix[0, 0], 3.0)

    def test_draw_order_is_z_then_list_order(self):
        armature = {"bones": [_bone("a", z=2), _bone("b", z=1), _bone("c", z=2)]}
        self.assertEqual([b["name"] for b, _, _, _ in pose.pose(armature, None, 0)], ["b", "a", "c"])


class SheetTest(support.TreeCase):
    def test_sheets_for_every_atlas_and_armature(self):
        red = '<rect width="40" height="60" fill="#ff0000"/>'
        self.write("assets/cartoon/Bot.rig/parts/body.svg", support.svg(40, 60, red))
        self.write("assets/cartoon/Bot.rig/rig.json", json.dumps({
            "bones": [{"name": "body", "parts": ["body.svg"], "pivot": [0.5, 0]}],
            "movements": {"hop": {"duration": 4, "bones": {"body": [
                {"frame": 0}, {"frame": 2, "y": 30}, {"frame": 4}]}}}}))
        self.write("assets/fx/dots.atlas/d.png.svg", support.svg(8, 8))
        _, errors = bake.bake(self.src, self.out)
        self.assertEqual(errors, [])
        written = contact_sheet.make_sheets(self.out, os.path.join(self.root, "contact"))
        self.assertEqual(sorted(os.path.basename(p) for p in written),
                         ["cartoon_Bot.ExportJson.png", "cartoon_Bot0.plist.png", "fx_dots.plist.png"])
        sheet = np.asarray(support.open_picture(written[0]))
        red_pixels = np.sum((sheet[..., 0] > 200) & (sheet[..., 1] < 60) & (sheet[..., 2] < 60))
        self.assertGreater(red_pixels, 5 * 40 * 60 * 0.8)  # the body in each of the five poses


if __name__ == "__main__":
    unittest.main()
