"""The determinism check's hashing: what a machine or build changes is left out, the play is not."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "determinism"))
import state_hashes  # noqa: E402

STATE = {
    "ticks": 300,
    "assetRoot": "/home/a/build/assets/",
    "missingWidgets": [],
    "scene": "GameScene",
    "run": {"mapCount": 2, "player": {"x": 10.5}, "hud": {"score": 3}},
}


def changed(path, value):
    state = {key: (dict(v) if isinstance(v, dict) else v) for key, v in STATE.items()}
    if len(path) == 1:
        state[path[0]] = value
    elif len(path) == 2:
        state[path[0]][path[1]] = value
    else:
        state[path[0]][path[1]] = dict(state[path[0]][path[1]], **{path[2]: value})
    return state


class SectionHashesTest(unittest.TestCase):
    def test_which_changes_reach_which_section(self):
        cases = [
            (("assetRoot",), "/other/build-asan/assets/", []),
            (("missingWidgets",), ["btn_x"], []),
            (("scene",), "engine::Scene", ["scene"]),
            (("run", "mapCount"), 3, ["run"]),
            (("run", "player", "x"), 10.25, ["run.player"]),
            (("run", "hud", "score"), 4, ["run.hud"]),
        ]
        base = state_hashes.section_hashes(STATE)
        for path, value, sections in cases:
            with self.subTest(path=path):
                got = state_hashes.section_hashes(changed(path, value))
                self.assertEqual(sorted(k for k in base if base[k] != got[k]), sections)

    def test_a_line_reads_back_as_written(self):
        hashes = state_hashes.section_hashes(STATE)
        line = state_hashes.format_line(300, hashes)
        self.assertEqual(state_hashes.parse_line(line), (300, hashes))

    def test_the_first_differing_frame_is_reported_with_its_sections(self):
        expected = [(300, state_hashes.section_hashes(STATE))] * 2
        later = dict(changed(("run", "hud", "score"), 9), ticks=600)
        report = state_hashes.first_difference(expected, [STATE, later])
        self.assertIn("frame 600 (not 300): run.hud, ticks differ", report)
        self.assertIsNone(state_hashes.first_difference(expected[:1], [STATE]))
        self.assertIn("1 states logged, 2 expected", state_hashes.first_difference(expected, [STATE]))


if __name__ == "__main__":
    unittest.main()
