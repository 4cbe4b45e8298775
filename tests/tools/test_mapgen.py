"""The map generator's difficulty as the levels meet it: within each set the hardest maps carry
more traps and chasers, more missiles and wider gaps than the gentlest. And its coins laid along a
crossing (the map checker's; here a made-up one): each where the runner's body passes."""
import math
import os
import sys
import unittest

import support

MAPGEN = os.path.join(support.REPO, "tools", "mapgen")
if MAPGEN not in sys.path:
    sys.path.insert(0, MAPGEN)

import catalogue  # noqa: E402
import crossing  # noqa: E402
import mapgen  # noqa: E402
from layout import FLOOR, Layout  # noqa: E402


def measures(layout):
    enemies = [kind for _, kind, _, _ in layout.objects["enemy"]]
    floors = sorted(layout.floors)
    gaps = [(later[0] - earlier[1]) * 64 for earlier, later in zip(floors, floors[1:])]
    return {
        "traps and chasers": sum(1 for kind in enemies if kind <= 4 or kind >= 21),
        "missiles": len(layout.objects["fire"]),
        "widest gap": max(gaps, default=0),
    }


class DifficultyTest(unittest.TestCase):
    def test_the_hardest_fifth_of_each_set_outdoes_the_gentlest(self):
        seeds = catalogue.read_seeds(mapgen.SEEDS)
        for map_set, last in catalogue.MAPS_PER_SET.items():
            fifth = last // 5
            maps = {
                k: measures(mapgen.build(catalogue.map_name(map_set, k), seeds))
                for k in range(1, last + 1)
            }
            for what in maps[1]:
                gentle = sum(maps[k][what] for k in range(1, fifth + 1))
                hard = sum(maps[k][what] for k in range(last - fifth + 1, last + 1))
                with self.subTest(set=map_set, what=what):
                    self.assertGreater(hard, gentle)


def hop_crossing():
    """Feet of a runner at 9.3 points a frame on the floor at 128, hopping 200 high over x
    900-1300 (up and down in a straight line, as made-up paths may), coming down 90 points into
    the floor at x 1500 for a frame, as a runner lifted onto a gap's far edge does."""
    feet = []
    for frame in range(400):
        x = -200 + 9.3 * frame
        rise = max(0.0, 200 - abs(x - 1100)) - 90 * (1495 < x < 1505)
        feet.append((x, FLOOR + rise))
    return feet


def coins_of(layout):
    return [(kind, x, y) for _, kind, x, y in layout.objects["item"] if kind <= 3]


class LayAlongTest(unittest.TestCase):
    def laid(self, *lines, others=()):
        layout = Layout("test")
        layout.add_floor(0, 40, FLOOR)
        for kind, spots in lines:
            layout.add_coin_line(kind, spots)
        for kind, x, y in others:
            layout.add_object("item", kind, x, y)
        crossing.lay_along(layout, hop_crossing())
        return layout

    def assert_passed(self, x, y):
        self.assertTrue(
            any(crossing._touches(f, x, y) for f in hop_crossing()), f"no frame passes {x}, {y}"
        )

    def test_a_line_keeps_its_coins_and_kind_and_follows_the_hop(self):
        drafted = [(900 + 60 * i, 420) for i in range(7)]  # a line too high for the hop
        layout = self.laid((2, drafted))
        coins = coins_of(layout)
        self.assertEqual([kind for kind, _, _ in coins], [2] * 7)
        for _, x, y in coins:
            self.assert_passed(x, y)
        heights = [y for _, _, y in coins]
        self.assertEqual(max(heights), heights[3], "highest over the hop's top")
        self.assertLess(heights[0], heights[3])

    def test_lines_over_one_stretch_are_laid_as_one_without_covering_each_other(self):
        floor_line = (1, [(950 + 60 * i, FLOOR + 40) for i in range(5)])
        cases = [
            # Back to back: room for all.
            (
                "an arc after a line",
                [floor_line, (3, [(1250 + 60 * i, FLOOR + 250) for i in range(5)])],
                10,
            ),
            # Drafted over the same stretch (the crossing takes one): left out where they would
            # cover each other.
            (
                "an arc over a line",
                [floor_line, (3, [(960 + 60 * i, FLOOR + 250) for i in range(5)])],
                5,
            ),
        ]
        for what, lines, kept in cases:
            with self.subTest(what):
                coins = coins_of(self.laid(*lines))
                self.assertEqual(len(coins), kept)
                for (_, x, y), (_, x2, y2) in zip(coins, coins[1:]):
                    self.assertGreaterEqual(math.dist((x, y), (x2, y2)), crossing.CLOSEST_COINS)

    def test_a_badge_goes_at_the_runners_head_and_nothing_reaches_into_the_floor(self):
        layout = self.laid((1, [(1490, 40)]), others=[(5, 1100, 600)])
        items = {kind: (x, y) for _, kind, x, y in layout.objects["item"]}
        self.assertEqual(items[1][1], FLOOR, "a coin laid where the runner dips sits on the floor")
        self.assert_passed(*items[5])
        self.assertAlmostEqual(items[5][1], FLOOR + 200 + crossing.REWARD_LIFT, delta=10)


if __name__ == "__main__":
    unittest.main()
