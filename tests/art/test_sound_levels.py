#!/usr/bin/env python3
"""Measures every baked sound with sox and fails when the mix leaves a game's bounds: music at
about -19 dB RMS, effects equally loud within a few dB, no peak above -1 dBFS, no DC offset.

Run: test_sound_levels.py ASSET_SOURCES BUILD/assets
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
import soundlevels  # noqa: E402

SOURCES = BAKED = None


def _m(rms=-19.0, window=-10.0, peak=-3.0, dc=0.0):
    return {"rms": rms, "window": window, "peak": peak, "dc": dc}


class BoundsTest(unittest.TestCase):
    def test_each_bound_names_the_file_that_breaks_it(self):
        fine = [("a.ogg", False, _m()), ("b.ogg", False, _m(window=-11.0)), ("c.ogg", False, _m()),
                ("m.ogg", True, _m())]
        cases = [
            ("clipping", ("a.ogg", False, _m(peak=-0.9)), "a.ogg peaks at -0.9"),
            ("dc offset", ("a.ogg", False, _m(dc=-0.002)), "a.ogg sits -0.002 off zero"),
            ("loud music", ("m.ogg", True, _m(rms=-17.9)), "m.ogg plays at -17.9"),
            ("quiet music", ("m.ogg", True, _m(rms=-20.1)), "m.ogg plays at -20.1"),
            ("loud effect", ("b.ogg", False, _m(window=-6.9)), "b.ogg is +3.1 dB"),
            ("quiet effect", ("b.ogg", False, _m(window=-13.1)), "b.ogg is -3.1 dB"),
        ]
        self.assertEqual(soundlevels.faults(fine), [])
        for label, broken, fault in cases:
            with self.subTest(label):
                measured = [broken if entry[0] == broken[0] else entry for entry in fine]
                found = soundlevels.faults(measured)
                self.assertEqual(len(found), 1, found)
                self.assertIn(fault, found[0])

    def test_music_is_told_by_its_loop(self):
        for text, music in (("tempo 100\nbars 2\nloop yes  # round\n", True),
                            ("length 1\n# loop yes\n", False), ("loop no\n", False)):
            with self.subTest(text=text):
                path = os.path.join(self.tmp, "x.ogg.sound")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                self.assertEqual(soundlevels.is_music(path), music)

    def setUp(self):
        import tempfile
        self.tmp = tempfile.mkdtemp(prefix="soundlevels-")


class BakedSoundsTest(unittest.TestCase):
    def test_every_sound_is_mixed_within_bounds(self):
        measured = soundlevels.sounds(SOURCES, BAKED)
        self.assertGreater(len([m for m in measured if m[1]]), 0, "no music found")
        self.assertGreater(len([m for m in measured if not m[1]]), 0, "no effects found")
        self.assertEqual(soundlevels.faults(measured), [], "\n" + soundlevels.table(measured))


if __name__ == "__main__":
    SOURCES, BAKED = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
