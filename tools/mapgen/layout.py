"""One map as the generator builds it: a tile grid per layer, the solid rectangles it draws, and the
objects it places. Heights are in points above the map's bottom edge (y up, as the game reads
objects); the TMX writer turns them into Tiled's y-down coordinates.
"""

COLUMNS, ROWS, TILE = 40, 12, 64
WIDTH, HEIGHT = COLUMNS * TILE, ROWS * TILE
FLOOR = 128  # every map starts and ends on floor at this height
SURFACE = 24  # the standing band of a table top, shelf or mattress tile

# Tile ids of "tiles.tsx" (docs/maps.md).
FLOOR_TOP = {"left": 0, "middle": 1, "right": 2, "single": 6}
FLOOR_BODY = {"left": 3, "middle": 4, "right": 5, "single": 7}
TABLE_TOP = (8, 9, 10)
TABLE_LEGS = (11, None, 12)
SHELF = (13, 14, 15)
BED_TOP = (16, 17, 18)
BED_FRAME = (19, 20, 21)
# Raised ground, drawn as a piece of the room's furniture (cabinet, counter, chest of drawers).
WALL_TOP = {"left": 24, "middle": 22, "right": 25, "single": 28}
WALL_BODY = {"left": 26, "middle": 23, "right": 27, "single": 29}

# Furniture enemies: drawn width, height and the height that blocks the runner, as the game's
# src/run/FurnitureShape.cpp has them (docs/maps.md).
FURNITURE_SIZE = {
    11: (80, 90, 85),
    12: (220, 100, 95),
    13: (110, 50, 45),
    14: (130, 290, 285),
    15: (280, 170, 110),
}
# Height of the hit rectangle of each trap, from its bottom.
TRAP_HEIGHT = {21: 40, 22: 60, 23: 60, 24: 60, 25: 130}

ENEMY_NAMES = {
    1: "grumwald",
    2: "hestrafel",
    3: "zorbleck",
    4: "trimbaud",
    11: "stool",
    12: "TV bench",
    13: "cushion",
    14: "fridge",
    15: "sofa",
    21: "pushpin",
    22: "creepage",
    23: "butter",
    24: "dumbbell",
    25: "gas tank",
}
ITEM_NAMES = {
    1: "copper",
    2: "silver",
    3: "gold",
    4: "badge 1",
    5: "badge 2",
    6: "badge 3",
    7: "badge 4",
    11: "gold touch",
    12: "shield",
    13: "rush",
    14: "shoe",
    15: "power drink",
    16: "phone",
}
FIRE_NAMES = {1: "fork", 2: "glue", 3: "pillow"}
HELP_NAMES = {
    0: "jump",
    1: "jump again",
    2: "double jump",
    3: "defend",
    4: "jump the trap",
    5: "tutorial done",
}
GROUP_NAMES = {"enemy": ENEMY_NAMES, "item": ITEM_NAMES, "fire": FIRE_NAMES, "help": HELP_NAMES}


def _ends(index, count, open_left=False, open_right=False):
    """Which floor tile a column of a floor run takes. A run that reaches the map's edge is open
    there: it goes on in the next map, so it draws no end (no double edge where two maps meet)."""
    left_end = index == 0 and not open_left
    right_end = index == count - 1 and not open_right
    if left_end and right_end:
        return "single"
    return "left" if left_end else "right" if right_end else "middle"


def _piece(tiles, index, count):
    """The left, middle or right tile of a run of furniture tiles (a one-tile run uses the middle)."""
    if count > 1 and index == 0:
        return tiles[0]
    if count > 1 and index == count - 1:
        return tiles[2]
    return tiles[1]


class Layout:
    def __init__(self, name):
        self.name = name
        self.tiles = {
            "furniture": [[0] * COLUMNS for _ in range(ROWS)],
            "floor": [[0] * COLUMNS for _ in range(ROWS)],
        }
        self.rects = {"collision": [], "collision1": []}
        self.objects = {"enemy": [], "item": [], "fire": [], "help": []}
        self.coin_lines = []  # one range of "item" objects per line of coins
        self.floors = []  # (first column, end column, top), left to right
        self.surfaces = []  # raised surfaces: (left x, right x, top)

    # Tiles: `row_from_bottom` 0 is the bottom row of the map.
    def _set(self, layer, column, row_from_bottom, tile_id):
        if tile_id is not None and 0 <= column < COLUMNS and 0 <= row_from_bottom < ROWS:
            self.tiles[layer][ROWS - 1 - row_from_bottom][column] = tile_id + 1

    def add_floor(self, first, end, top):
        """Ground from column `first` up to (not including) `end`, solid from the bottom to `top`."""
        assert top % TILE == 0 and 0 <= first < end <= COLUMNS
        count, top_row = end - first, top // TILE - 1
        raised = top != FLOOR
        for i, column in enumerate(range(first, end)):
            kind = _ends(i, count, open_left=first == 0, open_right=end == COLUMNS)
            tops, bodies = (WALL_TOP, WALL_BODY) if raised else (FLOOR_TOP, FLOOR_BODY)
            self._set("floor", column, top_row, tops[kind])
            for row in range(top_row):
                self._set("floor", column, row, bodies[kind])
        self.rects["collision"].append((first * TILE, 0, count * TILE, top))
        self.floors.append((first, end, top))

    def _add_surface(self, first, count, top, row_tiles):
        for i, column in enumerate(range(first, first + count)):
            self._set("furniture", column, top // TILE - 1, _piece(row_tiles, i, count))
        left = first * TILE
        self.rects["collision1"].append((left, top - SURFACE, count * TILE, SURFACE))
        self.surfaces.append((left, left + count * TILE, top))

    def add_table(self, first, count, floor_top):
        """A table standing on the floor; its top is two tiles above it."""
        top = floor_top + 2 * TILE
        self._add_surface(first, count, top, TABLE_TOP)
        self._set("furniture", first, top // TILE - 2, TABLE_LEGS[0])
        self._set("furniture", first + count - 1, top // TILE - 2, TABLE_LEGS[2])
        return top

    def add_bed(self, first, count, floor_top):
        """A bed on the floor: its frame row under a mattress two tiles above the floor."""
        top = floor_top + 2 * TILE
        self._add_surface(first, count, top, BED_TOP)
        for i, column in enumerate(range(first, first + count)):
            self._set("furniture", column, top // TILE - 2, _piece(BED_FRAME, i, count))
        return top

    def add_shelf(self, first, count, top):
        """A shelf on the wall with its plank's top at `top`."""
        self._add_surface(first, count, top, SHELF)
        return top

    def add_object(self, group, kind, x, y):
        self.objects[group].append((GROUP_NAMES[group][kind], kind, round(x), round(y)))

    def add_coin_line(self, kind, spots):
        """Coins of one kind in a line: they are laid along the crossing together."""
        first = len(self.objects["item"])
        for x, y in spots:
            self.add_object("item", kind, x, y)
        self.coin_lines.append(range(first, len(self.objects["item"])))

    def floor_at(self, x):
        """Top of the floor under x (points), None over a gap."""
        for first, end, top in self.floors:
            if first * TILE <= x < end * TILE:
                return top
        return None
