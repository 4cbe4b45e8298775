import copy
import json
import os
import plistlib
import unittest

import support
import rig
from errors import BakeError

VALID = {
    "bones": [
        {"name": "head", "parent": "body", "x": 0, "y": 70, "z": 2,
         "parts": ["head.svg", "blink.svg"], "pivot": [0.5, 0.1]},
        {"name": "body", "y": 100, "z": 1, "parts": ["body.svg"]},
    ],
    "movements": {
        "run": {"duration": 30, "bones": {"head": [
            {"frame": 0, "rotation": -4, "easing": "sineInOut"}, {"frame": 30, "rotation": -4}]}},
        "blink": {"duration": 10, "loop": False, "bones": {"head": [
            {"frame": 0, "display": "blink.svg", "scale": 1.2}, {"frame": 10, "display": 0}]}},
    },
}


class RigTest(support.TreeCase):
    def make_rig(self, description):
        for part, (w, h) in {"head.svg": (40, 30), "blink.svg": (40, 30), "body.svg": (50, 80)}.items():
            self.write(f"assets/cartoon/Hero.rig/parts/{part}", support.svg(w, h))
        self.write("assets/cartoon/Hero.rig/rig.json", json.dumps(description))
        return os.path.join(self.src, "cartoon", "Hero.rig")

    def test_bakes_the_armature_format_with_its_atlas(self):
        export = os.path.join(self.out, "cartoon", "Hero.ExportJson")
        rig.bake_rig(self.make_rig(VALID), "assets/cartoon/Hero.rig", export)
        with open(export, encoding="utf-8") as f:
            document = json.load(f)
        self.assertEqual(document["atlases"], ["Hero0.plist"])
        armature = document["armatures"][0]
        self.assertEqual(armature["name"], "Hero")
        body, head = armature["bones"]  # parents first, whatever the source order
        self.assertEqual((body["name"], body["parent"], head["parent"]), ("body", "", "body"))
        self.assertEqual(head["displays"], ["Hero_head.png", "Hero_blink.png"])
        self.assertEqual((head["pivotX"], head["pivotY"], body["pivotX"]), (0.5, 0.1, 0.5))
        blink = armature["movements"][1]
        self.assertEqual((blink["name"], blink["loop"], armature["movements"][0]["loop"]),
                         ("blink", False, True))
        self.assertEqual(blink["bones"]["head"][0], {"frame": 0, "display": 1, "scaleX": 1.2,
                                                     "scaleY": 1.2})
        with open(os.path.join(self.out, "cartoon", "Hero0.plist"), "rb") as f:
            frames = plistlib.load(f)["frames"]
        self.assertEqual(set(frames), {"Hero_head.png", "Hero_blink.png", "Hero_body.png"})
        self.assertEqual(frames["Hero_body.png"]["sourceSize"], "{50,80}")

    def test_refuses_inconsistent_rigs_with_a_reason(self):
        def bone(d, name):
            return next(b for b in d["bones"] if b["name"] == name)

        def head_keys(d):
            return d["movements"]["run"]["bones"]["head"]

        cases = [
            ("unknown parent", lambda d: bone(d, "head").update(parent="neck"), "unknown parent 'neck'"),
            ("cycle", lambda d: bone(d, "body").update(parent="head"), "form a parent cycle"),
            ("twice", lambda d: d["bones"].append({"name": "body"}), "defined twice"),
            ("missing part", lambda d: bone(d, "body").update(parts=["tail.svg"]), "parts/tail.svg not found"),
            ("typo", lambda d: bone(d, "body").update(rotaton=3), "unknown keys rotaton"),
            ("unknown bone", lambda d: d["movements"]["run"]["bones"].update(tail=[{"frame": 0}]),
             "movement 'run': unknown bone 'tail'"),
            ("not from 0", lambda d: head_keys(d)[0].update(frame=2), "first keyframe is at 2, not 0"),
            ("not to the end", lambda d: head_keys(d)[1].update(frame=25), "not at the duration 30"),
            ("unsorted", lambda d: head_keys(d).insert(1, {"frame": 40}), "not sorted"),
            ("repeated frame", lambda d: head_keys(d).insert(1, {"frame": 0}), "not sorted"),
            ("easing", lambda d: head_keys(d)[0].update(easing="bounce"), "unknown easing 'bounce'"),
            ("display index", lambda d: head_keys(d)[0].update(display=2), "display 2"),
            ("display name", lambda d: head_keys(d)[0].update(display="body.svg"), "not one of the bone's parts"),
            ("opacity", lambda d: head_keys(d)[0].update(opacity=300), "outside 0–255"),
            ("duration", lambda d: d["movements"]["run"].update(duration=0), "duration"),
        ]
        for case, change, reason in cases:
            description = copy.deepcopy(VALID)
            change(description)
            with self.subTest(case=case), self.assertRaisesRegex(BakeError, reason) as caught:
                rig.read_rig(self.make_rig(description), "assets/cartoon/Hero.rig")
            self.assertEqual(caught.exception.path, "assets/cartoon/Hero.rig/rig.json")


if __name__ == "__main__":
    unittest.main()
