#!/usr/bin/python3
"""Writes every map of the game as a Tiled TMX file.

    /usr/bin/python3 tools/mapgen/mapgen.py --out assets/map [--only map0Pass3 ...]

Deterministic: each map is drawn from its own seed in seeds.txt beside this file; the tutorial
maps are drawn by hand (teach.py).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
import teach  # noqa: E402
from chance import Chance  # noqa: E402
from planner import MapPlanner  # noqa: E402
from tmx import write_tmx  # noqa: E402

SEEDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds.txt")


def build(name, seeds):
    if name in catalogue.TEACH_MAPS:
        return teach.build(name)
    if name not in seeds:
        sys.exit(f"mapgen: no seed for {name} in {SEEDS}")
    chance = Chance(seeds[name])
    map_set, number = catalogue.parse_name(name)
    planner = MapPlanner(
        name,
        catalogue.difficulty(map_set, number),
        chance,
        catalogue.coin_weights(map_set, number),
        catalogue.badges_per_map(map_set, number),
    )
    if number == 0:
        return planner.build_plain()
    return planner.build()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder to write the .tmx files into")
    parser.add_argument("--only", nargs="*", help="write only these maps (names without .tmx)")
    args = parser.parse_args()
    seeds = catalogue.read_seeds(SEEDS)
    names = args.only or catalogue.all_map_names()
    os.makedirs(args.out, exist_ok=True)
    for name in names:
        write_tmx(build(name, seeds), os.path.join(args.out, name + ".tmx"))
    print(f"mapgen: wrote {len(names)} maps to {args.out}")


if __name__ == "__main__":
    main()
