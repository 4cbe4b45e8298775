import json
import os
import re
import unittest

import support
import bmfont
import charset
import digits
import glyphs
from errors import BakeError


def _fields(line):
    return {k: v.strip('"') for k, v in re.findall(r'(\w+)=("[^"]*"|\S+)', line)}


class CharsetTest(support.TreeCase):
    def test_collects_texts_of_code_and_layouts(self):
        self.write("src/texts/Texts.cpp", 'const char* kStart = "开始游戏";\n'
                                          'const char* kEsc = u8"\\u91d1\\n币"; // "注释"\n')
        self.write("src/run/deep/Hud.h", 'auto s = "距离:%d";\n')
        self.write("assets/gui/ui_game.json", json.dumps({"widgets": [{"text": "暂停"}, {"n": 3}]}))
        self.write("assets/gui/broken.json", "{ not json")
        chars = charset.collect_chars(charset.auto_sources(self.root))
        for ch in "开始游戏金币距离暂停注释:%d":
            self.assertIn(ch, chars)
        self.assertTrue(set(charset.ASCII) <= set(chars))
        self.assertNotIn("\n", chars)
        self.assertEqual(chars, "".join(sorted(chars)))


class FontTest(support.TreeCase):
    def bake(self, recipe):
        source = self.write("assets/fonts/test_0.fnt.json", json.dumps(recipe))
        fnt = os.path.join(self.out, "fonts", "test_0.fnt")
        pages = bmfont.bake_font(source, "assets/fonts/test_0.fnt.json", fnt, self.root)
        with open(fnt, encoding="utf-8") as f:
            return f.read().splitlines(), pages

    def test_every_character_has_a_glyph_on_its_page(self):
        self.write("src/app/Texts.cpp", 'auto t = "合租快跑";\n')
        lines, pages = self.bake({"size": 24, "outline": 2, "chars": "auto"})
        self.assertEqual(pages, ["test_0.png"])
        common = _fields(next(l for l in lines if l.startswith("common ")))
        page = support.open_picture(os.path.join(self.out, "fonts", "test_0.png"))
        self.assertEqual((int(common["scaleW"]), int(common["scaleH"])), page.size)
        chars = {int(f["id"]): f for f in map(_fields, lines) if "xadvance" in f}
        self.assertTrue({ord(c) for c in "合租快跑A~ "} <= set(chars))
        self.assertEqual(int(_fields(next(l for l in lines if l.startswith("chars ")))["count"]),
                         len(chars))
        for code, f in chars.items():
            x, y, w, h = (int(f[k]) for k in ("x", "y", "width", "height"))
            self.assertLessEqual(x + w, page.width)
            self.assertLessEqual(y + h, page.height)
            self.assertLessEqual(int(f["yoffset"]) + h, int(common["lineHeight"]))
            if chr(code) in "合A":
                self.assertIsNotNone(page.crop((x, y, x + w, y + h)).getchannel("A").getbbox())

    def test_explicit_characters_only(self):
        lines, _ = self.bake({"chars": "0123", "extraChars": "%"})
        self.assertEqual(sorted(int(_fields(l)["id"]) for l in lines if l.startswith("char ")),
                         [ord(c) for c in "%0123"])

    def test_every_face_opens_and_draws_chinese(self):
        for face in glyphs.FONTS:
            with self.subTest(face=face):
                image, _, _, advance = glyphs.GlyphStyle({"font": face, "size": 24}, face).render("金")
                self.assertIsNotNone(image)
                self.assertGreater(advance, 20)

    def test_bad_recipes(self):
        cases = [({"font": "comic"}, "unknown font 'comic'"), ({"size": 0}, "\"size\""),
                 ({"color": "blue-ish"}, "not a colour"), ({"glow": 1}, "unknown keys: glow")]
        for recipe, reason in cases:
            with self.subTest(recipe=recipe), self.assertRaisesRegex(BakeError, reason):
                self.bake(recipe)


class DigitStripTest(support.TreeCase):
    def bake(self, recipe):
        source = self.write("assets/gui/num.png.digits.json", json.dumps(recipe))
        out = os.path.join(self.out, "gui", "num.png")
        digits.bake_strip(source, "assets/gui/num.png.digits.json", out)
        return support.open_picture(out)

    def test_strip_has_one_cell_per_character(self):
        strip = self.bake({"chars": "0123456789", "itemWidth": 24, "itemHeight": 34, "size": 28,
                           "outline": 2})
        self.assertEqual(strip.size, (240, 34))
        for i in range(10):
            cell = strip.crop((i * 24, 0, i * 24 + 24, 34))
            self.assertIsNotNone(cell.getchannel("A").getbbox(), f"cell {i} is empty")

    def test_squeeze_fits_wide_and_tall_characters_into_their_cells(self):
        recipe = {"chars": "%&'()", "itemWidth": 20, "itemHeight": 30, "size": 28, "outline": 3}
        with self.assertRaisesRegex(BakeError, "does not fit"):
            self.bake(recipe)
        strip = self.bake(dict(recipe, squeeze=True))
        self.assertEqual(strip.size, (100, 30))
        alpha = strip.getchannel("A")
        for i, ch in enumerate(recipe["chars"]):
            with self.subTest(ch=ch):
                box = alpha.crop((i * 20, 0, i * 20 + 20, 30)).getbbox()
                self.assertIsNotNone(box)
        # the wide '%' is narrowed, not cut: its ink reaches both edges of its cell
        x0, _, x1, _ = alpha.crop((0, 0, 20, 30)).getbbox()
        self.assertLessEqual(x0, 1)
        self.assertGreaterEqual(x1, 19)

    def test_refusals(self):
        cases = [({"chars": "0135", "itemWidth": 20, "itemHeight": 30}, "'3' does not follow '1'"),
                 ({"chars": "0", "itemWidth": 20, "itemHeight": 30, "squeeze": 1}, "\"squeeze\""),
                 ({"chars": "89", "itemWidth": 20}, "itemHeight"),
                 ({"chars": "0", "itemWidth": 8, "itemHeight": 8, "size": 40}, "does not fit")]
        for recipe, reason in cases:
            with self.subTest(recipe=recipe), self.assertRaisesRegex(BakeError, reason):
                self.bake(recipe)


if __name__ == "__main__":
    unittest.main()
