import json
import os
import subprocess
import sys
import unittest

import support
import bake


def _tree_bytes(folder):
    out = {}
    for base, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(base, name)
            out[os.path.relpath(path, folder)] = support.read_bytes(path)
    return out


class BakeTreeTest(support.TreeCase):
    def setUp(self):
        super().setUp()
        self.write("assets/bg/wall.png.svg", support.svg(64, 32))
        self.write("assets/bg/far.jpg.svg", support.svg(40, 20))
        self.write("assets/fx/pop.atlas/a.png.svg", support.svg(10, 10))
        self.write("assets/fx/pop.atlas/b.png.svg", support.svg(12, 8))
        self.write("assets/fx/pop.atlas/ring.seq.json", json.dumps(
            {"template": "ring.svg.in", "count": 3, "name": "ring%d.png", "width": 8, "height": 8}))
        self.write("assets/fx/pop.atlas/ring.svg.in", support.svg(8, 8, '<circle cx="4" cy="4" r="{1 + 3 * t}"/>'))
        self.write("assets/music/beep.ogg.sound", "tone sine A5 at 0 for 0.05\n")
        self.write("assets/music/menu.mp3.sound", "tone triangle C5>C6 at 0 for 0.05\n")
        self.write("assets/gui/ui.json", '{"text": "开始"}')
        self.write("assets/map/m.tmx", "<map/>")
        self.write("assets/NOTES.md", "ignored")

    def bake(self, **kw):
        return bake.bake(self.src, self.out, **kw)

    def test_outputs_land_at_their_runtime_paths(self):
        counts, errors = self.bake()
        self.assertEqual(errors, [])
        expected = {"bg/wall.png", "bg/far.jpg", "fx/pop.plist", "fx/pop.png", "music/beep.ogg",
                    "music/menu.mp3", "gui/ui.json", "map/m.tmx",
                    "bg/wall.png.baked", "bg/far.jpg.baked", "fx/pop.png.baked"}
        self.assertEqual(set(_tree_bytes(self.out)), expected)
        self.assertEqual(support.open_picture(os.path.join(self.out, "bg", "wall.png")).size, (64, 32))
        self.assertEqual(support.read_bytes(os.path.join(self.out, "bg", "far.jpg"))[:2], b"\xff\xd8")

    def test_unchanged_tree_bakes_nothing_and_touched_files_only_rehash(self):
        self.bake(workers=2)
        before = {p: os.stat(os.path.join(self.out, p)).st_mtime_ns for p in _tree_bytes(self.out)}
        counts, _ = self.bake()
        self.assertEqual(counts["baked"], 0)
        os.utime(os.path.join(self.src, "bg", "wall.png.svg"))  # same content, new time
        counts, _ = self.bake()
        self.assertEqual(counts["baked"], 0)
        after = {p: os.stat(os.path.join(self.out, p)).st_mtime_ns for p in before}
        self.assertEqual(before, after)

    def test_changes_rebake_only_what_they_touch(self):
        self.bake()
        cases = [
            ("assets/fx/pop.atlas/ring.svg.in", support.svg(8, 8, '<circle cx="4" cy="4" r="{2}"/>')),
            ("assets/fx/pop.atlas/c.png.svg", support.svg(5, 5)),  # a new frame in an atlas
            ("assets/music/beep.ogg.sound", "tone sine A4 at 0 for 0.05\n"),
        ]
        for rel, text in cases:
            with self.subTest(rel=rel):
                self.write(rel, text)
                counts, errors = self.bake()
                self.assertEqual((counts["baked"], errors), (1, []))

    def test_deleted_sources_take_their_outputs_along(self):
        self.bake()
        os.remove(os.path.join(self.src, "music", "beep.ogg.sound"))
        os.remove(os.path.join(self.src, "music", "menu.mp3.sound"))
        for name in os.listdir(os.path.join(self.src, "fx", "pop.atlas")):
            os.remove(os.path.join(self.src, "fx", "pop.atlas", name))
        os.rmdir(os.path.join(self.src, "fx", "pop.atlas"))
        counts, _ = self.bake()
        self.assertEqual(counts["removed"], 5)
        left = set(_tree_bytes(self.out))
        self.assertFalse({"music/beep.ogg", "fx/pop.plist", "fx/pop.png", "fx/pop.png.baked"} & left)
        self.assertFalse(os.path.exists(os.path.join(self.out, "music")))  # empty folder gone

    def test_renamed_source_keeps_the_output_it_now_writes(self):
        self.write("assets/gui/logo.png.svg", support.svg(9, 9))
        self.bake()
        picture = support.read_bytes(os.path.join(self.out, "gui", "logo.png"))
        os.remove(os.path.join(self.src, "gui", "logo.png.svg"))  # now a bitmap copied as it is
        self.write("assets/gui/logo.png", picture)
        _, errors = self.bake()
        self.assertEqual(errors, [])
        self.assertEqual(support.read_bytes(os.path.join(self.out, "gui", "logo.png")), picture)

    def test_same_sources_give_identical_bytes(self):
        self.bake(workers=2)
        first = _tree_bytes(self.out)
        self.bake(force=True)
        self.assertEqual(first, _tree_bytes(self.out))

    def test_malformed_sources_fail_the_run_with_file_and_reason(self):
        cases = [
            ("assets/bg/bad.png.svg", "<svg", "assets/bg/bad.png.svg: not well-formed SVG"),
            ("assets/bg/sized.png.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="5"/>',
             "assets/bg/sized.png.svg: width=\"10mm\" is not a plain pixel size"),
            ("assets/gui/bad.json", "{", "assets/gui/bad.json: not valid JSON"),
            ("assets/map/bad.tmx", "<map>", "assets/map/bad.tmx: not well-formed XML"),
            ("assets/bg/photo.bmp", "x", "assets/bg/photo.bmp: unknown kind of source"),
            ("assets/bg/loose.svg", support.svg(2, 2), "assets/bg/loose.svg: an SVG outside"),
            ("assets/bg/wall.png", "x",
             "assets/bg/wall.png.svg: writes bg/wall.png, which assets/bg/wall.png already writes"),
            ("assets/music/bad.ogg.sound", "tone kazoo A4 at 0 for 1\n", "assets/music/bad.ogg.sound: line 1"),
            ("assets/fx/pop.atlas/c.png.svg", "<svg/>", "assets/fx/pop.atlas/c.png.svg: the <svg> element has no width"),
        ]
        script = os.path.join(support.BAKE, "bake.py")
        for rel, text, message in cases:
            with self.subTest(rel=rel):
                path = self.write(rel, text)
                run = subprocess.run([sys.executable, script, "--src", self.src, "--out", self.out],
                                     capture_output=True, text=True)
                os.remove(path)
                self.assertEqual(run.returncode, 1)
                self.assertIn(f"bake: error: {message}", run.stderr)
                self.assertTrue(os.path.exists(os.path.join(self.out, "bg", "far.jpg")))  # others still bake

    def test_failed_source_is_retried_on_the_next_run(self):
        self.bake()
        self.write("assets/gui/ui.json", "{")
        _, errors = self.bake()
        self.assertEqual(len(errors), 1)
        _, errors = self.bake()
        self.assertEqual(len(errors), 1, "an unchanged broken source must keep failing")
        self.write("assets/gui/ui.json", "{}")
        counts, errors = self.bake()
        self.assertEqual((counts["baked"], errors), (1, []))


if __name__ == "__main__":
    unittest.main()
