"""The layout helpers (tools/layouts/kit.py): the atlases a layout lists and where composed pieces
land, which every generated layout relies on; and generate.py --check naming a stale layout."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

import support

sys.path.insert(0, os.path.join(support.REPO, "tools", "layouts"))
import generate  # noqa: E402
import kit  # noqa: E402


def boxes(widgets):
    return {w["name"]: w for w in widgets}


class AtlasesTest(unittest.TestCase):
    def test_a_layout_lists_the_kit_atlases_its_frames_come_from(self):
        cases = [
            ("a button only", [kit.button("b", 100, 100)], [kit.KIT_ATLAS]),
            ("a board only", [kit.image("i", "kit_board_small.png", 640, 384)], [kit.BOARDS_ATLAS]),
            ("a board with a close button", [kit.board("i", "small", close="c")],
             [kit.BOARDS_ATLAS, kit.KIT_ATLAS]),
            ("text only", [kit.label("t", "hi", 10, 10)], []),
        ]
        for what, children, atlases in cases:
            with self.subTest(what):
                doc = kit.layout(children)
                self.assertEqual(doc.get("atlases", []), atlases)

    def test_a_screens_own_atlases_follow_without_repeats(self):
        doc = kit.layout([kit.button("b", 1, 1)], atlases=["gui/own.plist", kit.KIT_ATLAS])
        self.assertEqual(doc["atlases"], [kit.KIT_ATLAS, "gui/own.plist"])


class PiecesTest(unittest.TestCase):
    def test_a_price_is_centred_on_its_point(self):
        for amount, size in ((5, "small"), (12500, "small"), ("3/10", "large")):
            with self.subTest(amount=amount, size=size):
                icon, number = kit.price("p", amount, 300, 50, "diamond", size)
                icon_w = 64 * icon["scale"]
                text_w = len(str(amount)) * number["itemWidth"]
                left = icon["x"] - icon_w / 2
                right = number["x"] + text_w / 2
                self.assertAlmostEqual((left + right) / 2, 300)
                self.assertAlmostEqual(number["x"] - text_w / 2 - (icon["x"] + icon_w / 2), 8)
                self.assertEqual(number["charMap"], f"gui/kit_num_blue_{size}.png")

    def test_a_board_carries_its_ribbon_title_and_close_button_on_its_top_edge(self):
        board = kit.board("img_bg", "medium", title="设置", close="btn_close")
        w, h = kit.BOARDS["medium"]
        kids = boxes(board["children"])
        self.assertEqual((kids["img_bg_ribbon"]["x"], kids["img_bg_ribbon"]["y"]), (w / 2, h - 8))
        self.assertEqual(boxes(kids["img_bg_ribbon"]["children"])["img_bg_title"]["text"], "设置")
        self.assertEqual((kids["btn_close"]["x"], kids["btn_close"]["y"]), (w - 20, h - 20))
        self.assertTrue(kids["btn_close"]["touchable"])

    def test_captions_sit_on_the_face_and_sink_with_it(self):
        for kind, colour in (("wide", "green"), ("round", "blue"), ("close", None)):
            with self.subTest(kind=kind):
                b = kit.button("b", 0, 0, kind=kind, colour=colour or "red", caption="好")
                (w, h), lift = kit.BUTTONS[kind]
                caption = b["children"][0]
                self.assertEqual((caption["x"], caption["y"]), (w / 2, h / 2 + lift))
                self.assertEqual(b["pressedSink"], kit.PRESS_SINK)
                prefix = f"kit_btn_{kind}_" if kind == "close" else f"kit_btn_{kind}_{colour}_"
                self.assertEqual(b["disabled"]["frame"], prefix + "disabled.png")


class GenerateCheckTest(unittest.TestCase):
    def test_check_names_the_layouts_that_differ_from_their_modules(self):
        with tempfile.TemporaryDirectory() as out:
            self.assertEqual(generate.main(["--out", out]), 0)
            self.assertEqual(generate.main(["--out", out, "--check"]), 0)
            with open(os.path.join(out, "ui_load.json"), "a", encoding="utf-8") as f:
                f.write(" ")
            os.remove(os.path.join(out, "kit_sample.json"))
            with contextlib.redirect_stderr(io.StringIO()) as err:
                self.assertEqual(generate.main(["--out", out, "--check"]), 1)
            self.assertIn("gui/kit_sample.json, gui/ui_load.json", err.getvalue())


if __name__ == "__main__":
    unittest.main()
