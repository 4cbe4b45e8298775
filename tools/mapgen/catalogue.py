"""Every map the game reads, with how hard it is and which coins it favours.

Difficulty d runs from 0 (gentle) to 1 and rises with the map number in step with the levels that
play a set: set 0 serves level 1 (its goal spans maps 1–5 of its 1–10) and levels 4–16 (maps
16–100, five further per level, each goal spanning 14 to 30 maps), set 1 levels 2 and 17–22, set 2
levels 3, 23 and 24, set 3 the start of endless runs (docs/maps.md has the table). The first map of
each set ("Pass0") opens runs and is always gentle; "map0Pass0" is also the bonus stage's map.
"""

MAPS_PER_SET = {0: 100, 1: 40, 2: 40, 3: 20}
TEACH_MAPS = [f"teach{i}" for i in range(1, 6)]

COPPER, SILVER, GOLD = 1, 2, 3


def map_name(map_set, number):
    return f"map{map_set}Pass{number}"


def all_map_names():
    names = [map_name(s, k) for s, last in MAPS_PER_SET.items() for k in range(last + 1)]
    return names + TEACH_MAPS


def parse_name(name):
    """(set, number) of "map2Pass17"."""
    head, number = name[3:].split("Pass")
    return int(head), int(number)


def difficulty(map_set, number):
    if number == 0:
        return 0.03
    if map_set == 0:
        if number <= 10:  # level 1, the first level a player meets
            return 0.03 + 0.17 * (number - 1) / 9
        if number < 16:  # only endless runs reach these
            return 0.2
        return 0.2 + 0.65 * (number - 16) / 84
    first, last = {1: (0.12, 0.8), 2: (0.15, 0.9), 3: (0.1, 0.7)}[map_set]
    return first + (last - first) * (number - 1) / (MAPS_PER_SET[map_set] - 1)


def coin_weights(map_set, number):
    """Relative weights of copper, silver and gold in the map's coins, after the level targets of
    the levels that play it (gold for level 1, copper for levels 4–6, silver for 7–9, ...)."""
    if map_set == 0:
        if number <= 10 or 46 <= number <= 60:
            return {GOLD: 6, COPPER: 2, SILVER: 1}
        if 16 <= number <= 30:
            return {COPPER: 6, SILVER: 2, GOLD: 1}
        if 31 <= number <= 45:
            return {SILVER: 6, COPPER: 2, GOLD: 1}
        return {COPPER: 2, SILVER: 2, GOLD: 2}
    if map_set == 1:
        return {COPPER: 4, SILVER: 4, GOLD: 1}
    if map_set == 2:
        return {SILVER: 4, GOLD: 4, COPPER: 1}
    return {COPPER: 2, SILVER: 2, GOLD: 2}


def badges_per_map(map_set, number):
    """Badges to place: levels 13–15 (set 0 maps 61–100) collect many; elsewhere one now and then."""
    if map_set == 0 and number >= 61:
        return 2
    return 1 if number % 3 == 1 else 0


def read_seeds(path):
    seeds = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.split("#", 1)[0].strip()
            if line:
                name, seed = line.split()
                seeds[name] = int(seed)
    return seeds
