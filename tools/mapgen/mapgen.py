#!/usr/bin/python3
"""Writes every map of the game as a Tiled TMX file.

    /usr/bin/python3 tools/mapgen/mapgen.py --out assets/map [--only map0Pass3 ...]
        [--mapcheck build/tools/mapcheck/mapcheck] [--jobs 2]

Each map is planned, then the map checker finds a crossing of the draft and the coins are laid
along it (crossing.py). Deterministic: each map is drawn from its own seed in seeds.txt beside
this file and the checker's search is its own; the tutorial maps are drawn by hand (teach.py).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
import crossing  # noqa: E402
import teach  # noqa: E402
from chance import Chance  # noqa: E402
from planner import MapPlanner  # noqa: E402
from tmx import write_tmx  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SEEDS = os.path.join(HERE, "seeds.txt")
REPO = os.path.dirname(os.path.dirname(HERE))
MAPCHECK = os.path.join(REPO, "build", "tools", "mapcheck", "mapcheck")
TILESET = os.path.join(REPO, "assets", "map", "tiles.tsx")


def build(name, seeds):
    """The map as planned: its coins where the planner means them to be taken."""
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
    parser.add_argument("--mapcheck", default=MAPCHECK, help="the map checker (built)")
    parser.add_argument("--jobs", type=int, default=2, help="maps the checker searches at once")
    args = parser.parse_args()
    if not os.access(args.mapcheck, os.X_OK):
        sys.exit(f"mapgen: no map checker at {args.mapcheck} (cmake --build --preset release)")
    seeds = catalogue.read_seeds(SEEDS)
    names = args.only or catalogue.all_map_names()
    layouts = [build(name, seeds) for name in names]
    planned = [layout for layout in layouts if layout.name not in catalogue.TEACH_MAPS]
    try:
        crossings = crossing.find_crossings(planned, args.mapcheck, TILESET, args.jobs)
    except RuntimeError as error:
        sys.exit(f"mapgen: {error}")
    os.makedirs(args.out, exist_ok=True)
    for layout in layouts:
        if layout.name in crossings:
            crossing.lay_along(layout, crossings[layout.name])
        write_tmx(layout, os.path.join(args.out, layout.name + ".tmx"))
    print(f"mapgen: wrote {len(names)} maps to {args.out}")


if __name__ == "__main__":
    main()
