import json
import unittest

import support
import sequence
from errors import BakeError
from template import Template


class NamingTest(unittest.TestCase):
    def test_patterns_give_the_names_the_game_asks_for(self):
        cases = [
            ("eat%d.png", 1, 12, "eat1.png", "eat12.png"),
            ("shield_%02d.png", 1, 38, "shield_01.png", "shield_38.png"),
            ("jump1Effect_0%d.png", 1, 3, "jump1Effect_01.png", "jump1Effect_03.png"),
            ("star%02d.png", 0, 2, "star00.png", "star01.png"),
        ]
        for pattern, first, count, first_name, last_name in cases:
            with self.subTest(pattern=pattern):
                names = sequence.frame_names(pattern, first, count, "x.seq.json")
                self.assertEqual((len(names), names[0], names[-1]), (count, first_name, last_name))

    def test_bad_patterns_are_refused(self):
        cases = {"fixed.png": "exactly one number", "a%d_%d.png": "exactly one number",
                 "eat%d.jpg": "must end in .png"}
        for pattern, reason in cases.items():
            with self.subTest(pattern=pattern), self.assertRaisesRegex(BakeError, reason):
                sequence.frame_names(pattern, 1, 3, "x.seq.json")

    def test_pattern_that_repeats_a_name(self):
        with self.assertRaisesRegex(BakeError, "same name twice"):
            sequence.frame_names("f%.0s.png", 1, 3, "x.seq.json")


class TemplateTest(unittest.TestCase):
    def test_fields_braces_and_number_format(self):
        template = Template("<style>a {{ fill: red }}</style><c r='{lerp(10, 20, t)}' o='{1/3}' "
                            "n='{-0.0001}' k='{params_k}'/>", "x.svg.in")
        self.assertEqual(template.render({"t": 0.5, "params_k": "#fff"}),
                         "<style>a { fill: red }</style><c r='15' o='0.333' n='0' k='#fff'/>")

    def test_rand_is_a_fixed_sequence_per_seed(self):
        # a bolt that jumps every frame must jump the same way on every bake
        text = "{rand(7, 0)} {rand(7, 1)} {rand(8, 0)} {rand(seed, 0)}"
        first = Template(text, "x.svg.in").render({"seed": 7}).split()
        again = Template(text, "x.svg.in").render({"seed": 7.0}).split()
        self.assertEqual(first, again)
        self.assertEqual(first[0], first[3])
        self.assertEqual(len(set(first[:3])), 3, first)
        self.assertTrue(all(0 <= float(v) < 1 for v in first), first)

    def test_rand_refuses_what_is_not_a_whole_draw(self):
        for text in ("{rand(1.5, 0)}", "{rand(1, -1)}", "{rand(1, 0.5)}", "{rand(1, 100000)}"):
            with self.subTest(text=text), self.assertRaisesRegex(BakeError, "needs a whole seed"):
                Template(text, "fx/shock.svg.in").render({})

    def test_refuses_what_is_not_arithmetic(self):
        cases = {"{__import__('os')}": "only the template functions",
                 "{t.real}": "Attribute is not allowed",
                 "{[1, 2]}": "List is not allowed",
                 "{1 +}": "bad expression",
                 "{t": "unclosed",
                 "a } b": "single '}'",
                 "{unknown * 2}": "NameError"}
        for text, reason in cases.items():
            with self.subTest(text=text), self.assertRaisesRegex(BakeError, reason) as caught:
                Template(text, "fx/shield.svg.in").render({"t": 0})
            self.assertEqual(caught.exception.path, "fx/shield.svg.in")


class SequenceTest(support.TreeCase):
    def recipe(self, **fields):
        recipe = {"template": "ring.svg.in", "count": 5, "name": "ring_%02d.png", "first": 1,
                  "width": 20, "height": 10, **fields}
        return self.write("assets/fx/ring.atlas/ring.seq.json", json.dumps(recipe))

    def test_each_frame_gets_its_own_parameters(self):
        # The bar's width is 20 * t: frame i has exactly 5 * i opaque columns.
        self.write("assets/fx/ring.atlas/ring.svg.in", support.svg(
            "{width}", "{height}", '<rect x="0" y="0" width="{width * t}" height="{height}" fill="#fff"/>'))
        frames = sequence.render_sequence(self.recipe(), "assets/fx/ring.atlas/ring.seq.json")
        self.assertEqual(list(frames), [f"ring_0{i}.png" for i in range(1, 6)])
        for i, image in enumerate(frames.values()):
            opaque = sum(1 for x in range(20) if image.getpixel((x, 5))[3] > 128)
            self.assertEqual((image.size, opaque), ((20, 10), 5 * i))

    def test_recipe_errors_name_the_recipe(self):
        self.write("assets/fx/ring.atlas/ring.svg.in", support.svg(20, 10))
        cases = [({"count": 0}, "whole number, at least 1"), ({"template": "gone.svg.in"}, "not found"),
                 ({"colour": "red"}, "unknown keys: colour"), ({"width": "20"}, "whole number")]
        for fields, reason in cases:
            with self.subTest(fields=fields), self.assertRaisesRegex(BakeError, reason) as caught:
                sequence.render_sequence(self.recipe(**fields), "assets/fx/ring.atlas/ring.seq.json")
            self.assertEqual(caught.exception.path, "assets/fx/ring.atlas/ring.seq.json")


if __name__ == "__main__":
    unittest.main()
