"""The map generator's difficulty as the levels meet it: within each set the hardest maps carry
more traps and chasers, more missiles and wider gaps than the gentlest."""
import os
import sys
import unittest

import support

MAPGEN = os.path.join(support.REPO, "tools", "mapgen")
if MAPGEN not in sys.path:
    sys.path.insert(0, MAPGEN)

import catalogue  # noqa: E402
import mapgen  # noqa: E402


def measures(layout):
    enemies = [kind for _, kind, _, _ in layout.objects["enemy"]]
    floors = sorted(layout.floors)
    gaps = [(later[0] - earlier[1]) * 64 for earlier, later in zip(floors, floors[1:])]
    return {"traps and chasers": sum(1 for kind in enemies if kind <= 4 or kind >= 21),
            "missiles": len(layout.objects["fire"]),
            "widest gap": max(gaps, default=0)}


class DifficultyTest(unittest.TestCase):
    def test_the_hardest_fifth_of_each_set_outdoes_the_gentlest(self):
        seeds = catalogue.read_seeds(mapgen.SEEDS)
        for map_set, last in catalogue.MAPS_PER_SET.items():
            fifth = last // 5
            maps = {k: measures(mapgen.build(catalogue.map_name(map_set, k), seeds))
                    for k in range(1, last + 1)}
            for what in maps[1]:
                gentle = sum(maps[k][what] for k in range(1, fifth + 1))
                hard = sum(maps[k][what] for k in range(last - fifth + 1, last + 1))
                with self.subTest(set=map_set, what=what):
                    self.assertGreater(hard, gentle)


if __name__ == "__main__":
    unittest.main()
