"""Plans an ordinary map from its difficulty: a run of features (gaps, furniture, tables, beds and
shelves, traps, chasers, coin runs) between a plain start and a plain end on the common floor, then
missiles where the runner is on open floor, then badges and power-ups.

Everything is placed so that the planned jumps clear it with room to spare; the map checker proves
it with the game's own physics.
"""

import math

import jumps
from layout import COLUMNS, FLOOR, FURNITURE_SIZE, TILE, TRAP_HEIGHT, WIDTH, Layout

START_COLUMNS = 3  # plain floor where the runner enters
END_COLUMN = 36  # plain floor from here on: with the next map's start, room to settle at its pace
BODY_FRONT = 200 / 3  # the body reaches this far ahead of the feet
COIN_SPACING = 60
POWER_UPS = {
    12: 3,
    13: 2,
    14: 2,
    11: 2,
    15: 2,
    16: 1,
}  # shield, rush, shoe, gold touch, drink, phone


class MapPlanner:
    def __init__(self, name, difficulty, chance, coin_weights, badges, missiles=True):
        self.layout = Layout(name)
        self.d = difficulty
        self.chance = chance
        self.coin_weights = coin_weights
        self.badges = badges
        self.missiles = missiles
        self.cursor = START_COLUMNS  # first column not yet planned
        self.height = FLOOR  # top of the floor being laid
        self.floor_start = 0
        self.busy = []  # x intervals where the runner is busy jumping: no missiles meet it there
        self.rewards = []  # (x, y) spots worth a badge or power-up: tops of arcs and surfaces

    def build(self):
        # Gaps widen with the difficulty by themselves; traps and chasers come more often, so that
        # their density rises too although wider gaps leave less room on a map.
        features = {
            self.gap: 6 + 2 * self.d,
            self.furniture: 4,
            self.raised: 2 - self.d,
            self.traps: 1 + 10 * self.d,
            self.chaser: 6 * self.d,
            self.bridge: 2 * self.d if self.d > 0.3 else 0,
            self.coin_run: 1.5 - self.d,
        }
        if self.d > 0.1:
            self.gap()  # a runner's map is about its gaps: every one but the gentlest opens with one
        failures = 0
        while self.cursor < END_COLUMN - 3 and failures < 12:
            if not self.chance.pick(features)():
                failures += 1
        self.finish()
        if self.missiles:
            self.place_missiles()
        self.place_rewards()
        return self.layout

    def build_plain(self):
        """The first map of a run, also the bonus stage's: plain floor, coins and a table, so it
        is crossed without a single jump."""
        column = START_COLUMNS
        while column < END_COLUMN - 6:
            if self.chance.happens(0.5):
                self.coin_line(column * TILE, 5 * TILE, FLOOR + 40)
            else:
                self.coin_arc(column * TILE, FLOOR)
            column += 7
        self.layout.add_table(END_COLUMN - 5, 4, FLOOR)
        self.coin_line((END_COLUMN - 5) * TILE + 16, 4 * TILE - 32, FLOOR + 2 * TILE + 30)
        self.close_floor(COLUMNS)
        self.place_rewards()
        return self.layout

    # --- floor -----------------------------------------------------------------------------------

    def close_floor(self, end):
        self.layout.add_floor(self.floor_start, end, self.height)

    def open_floor(self, first, height):
        self.floor_start, self.height = first, height

    def finish(self):
        if self.height != FLOOR:  # step down to the common floor: walking off a ledge is harmless
            step = max(self.cursor, END_COLUMN - 2)
            self.close_floor(step)
            self.open_floor(step, FLOOR)
        self.close_floor(COLUMNS)

    def runup(self):
        """Columns of plain floor before the next feature: fewer as maps get harder."""
        return self.chance.integer(1 + (self.d < 0.5), 3 - round(self.d))

    def landing(self):
        """Columns of plain floor after a jump before anything else comes."""
        return 2 + (self.d < 0.5)

    # --- features --------------------------------------------------------------------------------

    def gap(self):
        double = self.chance.happens(0.1 + 0.55 * self.d)
        landing_height = self.next_height(double)
        rise = landing_height - self.height
        second = self.second_press(rise) if double else None
        reach = jumps.reach(rise, second)
        # Narrower than this, a runner who does not jump would be lifted onto the far floor.
        least = math.ceil(jumps.fall_distance_below(self.height) / TILE)
        most = int(reach * (0.5 + 0.35 * self.d) / TILE)
        if most < least:
            return False
        width = self.chance.integer(least, most)
        edge = self.cursor + self.runup()
        if edge + width + self.landing() > END_COLUMN:
            return False
        far = (edge + width) * TILE
        takeoff = (edge * TILE + far - reach) / 2  # the middle of the window that makes it
        takeoff = min(takeoff, edge * TILE - 10)
        self.close_floor(edge)
        self.coin_arc(takeoff, self.height, second, landing_height)
        self.open_floor(edge + width, landing_height)
        self.busy.append((takeoff - 100, far + 150))
        self.cursor = edge + width + self.landing()
        return True

    def next_height(self, double):
        if self.height == FLOOR:
            if self.chance.happens(0.15 + 0.4 * self.d):
                return FLOOR + (2 if double or self.chance.happens(0.3) else 1) * TILE
            return FLOOR
        return FLOOR if self.chance.happens(0.6) else self.height

    def second_press(self, rise):
        """The second press, near the top of the first jump, that carries furthest to `rise`."""
        return max(range(12, 25), key=lambda frame: jumps.reach(rise, frame))

    def furniture(self):
        kind = self.chance.pick(
            {
                13: 2,
                11: 3,
                12: 2 + self.d,
                15: 1 + 2 * self.d,
                14: 3 * self.d if self.d > 0.3 else 0,
            }
        )
        width, _, blocking = FURNITURE_SIZE[kind]
        columns = math.ceil(width / TILE)
        first = self.cursor + self.runup() + 1
        if first + columns + self.landing() > END_COLUMN:
            return False
        left = first * TILE + (columns * TILE - width) / 2
        self.layout.add_object("enemy", kind, left + width / 2, self.height)
        second = 16 if kind == 14 else None  # the fridge asks for a double jump
        takeoff = self.takeoff_over(left, blocking, second)
        self.coin_arc(takeoff, self.height, second)
        self.busy.append((takeoff - 100, left + width + 200))
        self.cursor = first + columns + self.landing()
        return True

    def raised(self):
        count = self.chance.integer(3, 6)
        first = self.cursor + self.runup()
        if first + count + 2 > END_COLUMN:
            return False
        kind = self.chance.pick({"table": 3, "bed": 2, "shelf": 1 + self.d})
        if kind == "table":
            top = self.layout.add_table(first, count, self.height)
        elif kind == "bed":
            top = self.layout.add_bed(first, count, self.height)
        else:  # above the runner's head: only a double jump gets there
            top = self.layout.add_shelf(first, count, self.height + 4 * TILE)
        self.coin_line(first * TILE + 16, count * TILE - 32, top + 30)
        self.rewards.append((first * TILE + count * TILE / 2, top + 100))
        if self.d > 0.35 and count >= 4 and self.chance.happens(self.d):
            self.add_trap(first * TILE + count * TILE / 2)  # better taken from above
        self.cursor = first + count + 2
        return True

    def bridge(self):
        """A gap too wide for any jump, with a shelf half way over it."""
        before, shelf = 2, 4
        # Two columns on, a runner may simply drop off the shelf; four or five ask for a jump.
        after = 2 if self.chance.happens(0.4) else self.chance.integer(4, 5)
        edge = self.cursor + self.runup()
        if edge + before + shelf + after + self.landing() > END_COLUMN:
            return False
        shelf_top = self.height + 2 * TILE
        self.close_floor(edge)
        self.layout.add_shelf(edge + before, shelf, shelf_top)
        takeoff = edge * TILE - 60
        self.coin_arc(takeoff, self.height, None, shelf_top)
        far_first = edge + before + shelf + after
        self.open_floor(far_first, FLOOR if self.chance.happens(0.5) else self.height)
        self.rewards.append(((edge + before + 1.5) * TILE, shelf_top + 100))
        self.busy.append((takeoff - 100, far_first * TILE + 150))
        self.cursor = far_first + self.landing()
        return True

    def traps(self):
        count = 1 + self.chance.happens(self.d) + self.chance.happens(self.d - 0.4)
        first = self.cursor + self.runup() + 1
        spacing = 5 - round(self.d)
        if first + spacing * (count - 1) + self.landing() > END_COLUMN:
            return False
        for i in range(count):
            self.add_trap((first + spacing * i) * TILE + TILE / 2)
        self.cursor = first + spacing * (count - 1) + self.landing()
        return True

    def add_trap(self, x):
        kind = self.chance.pick(
            {21: 3, 23: 2, 24: 2 * self.d, 22: 2 * self.d, 25: 2 * self.d if self.d > 0.5 else 0}
        )
        self.layout.add_object("enemy", kind, x, self.height)
        takeoff = self.takeoff_over(x - 40, TRAP_HEIGHT[kind] + 20)
        if self.layout.floor_at(takeoff) == self.height:
            self.coin_arc(takeoff, self.height, None)
        self.busy.append((takeoff - 100, x + 250))

    def chaser(self):
        if self.d < 0.15:
            return False
        first = self.cursor + self.runup() + 3
        if first + 4 > END_COLUMN:
            return False
        x = first * TILE + 170  # its hit rectangle reaches 170 points back from it
        self.layout.add_object("enemy", self.chance.integer(1, 4), x, self.height)
        takeoff = self.takeoff_over(x - 170, 140)
        self.coin_arc(takeoff, self.height, None)
        self.busy.append((takeoff - 100, x + 150))
        self.cursor = first + 4
        return True

    def coin_run(self):
        count = self.chance.integer(4, 8)
        first = self.cursor + 1
        if first + count > END_COLUMN:
            return False
        raised = self.chance.happens(0.3)  # a line at jump height asks for a jump
        self.coin_line(first * TILE, count * TILE, self.height + (150 if raised else 40))
        self.cursor = first + count
        return True

    # --- coins, missiles, rewards ----------------------------------------------------------------

    def coin_kind(self):
        return self.chance.pick(self.coin_weights)

    def coin_line(self, x, length, y):
        kind = self.coin_kind()
        count = max(1, int(length // COIN_SPACING))
        self.layout.add_coin_line(kind, [(x + i * COIN_SPACING, y) for i in range(count)])

    def coin_arc(self, takeoff_x, takeoff_y, second=None, landing_y=None):
        """Coins along the body's path of a jump taken at `takeoff_x`, until it comes back down."""
        landing_y = takeoff_y if landing_y is None else landing_y
        kind, placed, previous = self.coin_kind(), -COIN_SPACING, 0.0
        top, spots = (takeoff_x, takeoff_y), []
        for dx, dy in jumps.trajectory(second):
            falling = dy < previous
            previous = dy
            if falling and takeoff_y + dy < landing_y:
                break
            if takeoff_y + dy > top[1]:
                top = (takeoff_x + dx, takeoff_y + dy)
            if dx - placed >= COIN_SPACING:
                spots.append((takeoff_x + dx - 16, takeoff_y + dy + 70))
                placed = dx
        self.layout.add_coin_line(kind, spots)
        self.rewards.append((top[0], top[1] + 150))

    def takeoff_over(self, left, height, second=None):
        """A take-off that brings the body's front to `left` with the feet well above `height`
        (20 points of step included), a few frames early for comfort."""
        for dx, dy in jumps.trajectory(second):
            if dy >= height - 20 + 40:
                return left - BODY_FRONT - dx - 3 * jumps.STEP
        raise ValueError(f"{self.layout.name}: no jump clears {height} points")

    def place_missiles(self):
        if self.d < 0.12:
            return
        count = int(self.d * 4 + self.chance.fraction())
        for _ in range(count * 6):  # a few tries per missile to find open floor
            if count == 0:
                break
            meet = self.chance.integer(START_COLUMNS * TILE, END_COLUMN * TILE)
            if not self.open_floor_around(meet):
                continue
            height = self.layout.floor_at(meet)
            lift = self.chance.pick({30: 2, 110: 2, 240: 1 + self.d})
            # Its warning starts once its point is 2300 points from the screen's left edge; it then
            # flies in from the right and meets the runner about 190 points before that point.
            self.layout.add_object("fire", self.chance.integer(1, 3), meet + 190, height + lift)
            self.busy.append((meet - 150, meet + 150))
            count -= 1

    def open_floor_around(self, x):
        """Floor at one height around x, and (but in the hardest maps) no planned jump there."""
        height = self.layout.floor_at(x)
        if height is None:
            return False
        if self.d < 0.6 and any(a < x + 150 and x - 150 < b for a, b in self.busy):
            return False
        return all(self.layout.floor_at(p) == height for p in range(int(x) - 150, int(x) + 151, 50))

    def place_rewards(self):
        spots = sorted(self.rewards, key=lambda spot: self.chance.fraction())
        for kind in [self.chance.integer(4, 7) for _ in range(self.badges)]:
            if spots:
                self.layout.add_object("item", kind, *spots.pop())
        power_up_chance = 0.2 + 0.15 * self.d
        if spots and self.chance.happens(power_up_chance):
            self.layout.add_object("item", self.chance.pick(POWER_UPS), *spots.pop())
