"""The five tutorial maps. A new player meets them in order and is taught at "help" points: the
world freezes at each and the lesson's press (a jump, or the defence) happens right there, so every
lesson's obstacle is placed for a jump taken where the runner touches the point. Between lessons
the floor is plain: a player who follows the lessons alone gets through.

Lessons: 0 jump (teach1), 1 jump over a gap (teach1, teach2), 2 double jump in the air (teach2),
3 defence against missiles already flying (teach3), 4 jump over a trap (teach4), 5 end (teach5).
"""

import jumps
from layout import COLUMNS, FLOOR, TILE, Layout

HELP_LIFT = 60  # a help point sits this far above the feet: standing and jumping runners touch it
TOUCH_REACH = 200 / 3 + 32  # the runner touches a point once its feet are this close before it


def _lesson(layout, kind, x, feet=FLOOR):
    """A help point at x; returns the x of the runner's feet when it touches the point."""
    layout.add_object("help", kind, x, feet + HELP_LIFT)
    return x - TOUCH_REACH


def _arc(layout, takeoff, kind=3, second=None, landing=FLOOR):
    previous, placed = 0.0, -60.0
    for dx, dy in jumps.trajectory(second):
        if dy < previous and FLOOR + dy < landing:
            break
        previous = dy
        if dx - placed >= 60:
            layout.add_object("item", kind, takeoff + dx - 16, FLOOR + dy + 70)
            placed = dx


def _coin_line(layout, first_column, count, kind=1):
    for i in range(count):
        layout.add_object("item", kind, (first_column + i) * TILE + 16, FLOOR + 40)


def _teach1(layout):
    # The first map of a run: the runner catches up with its place until x 1255 or so.
    _coin_line(layout, 8, 8)
    takeoff = _lesson(layout, 0, 1450)
    layout.add_object("enemy", 13, takeoff + 212, FLOOR)
    _arc(layout, takeoff)
    layout.add_floor(0, 29, FLOOR)
    takeoff = _lesson(layout, 1, 1900)
    _arc(layout, takeoff)
    layout.add_floor(33, COLUMNS, FLOOR)
    assert takeoff + jumps.reach(0) > 33 * TILE


def _teach2(layout):
    _coin_line(layout, 2, 5)
    takeoff = _lesson(layout, 1, 790)
    second = 14
    dx, dy = jumps.trajectory()[second - 1]
    layout.add_object("help", 2, takeoff + dx + TOUCH_REACH, FLOOR + dy + HELP_LIFT)
    _arc(layout, takeoff, 2, second)
    layout.add_floor(0, 12, FLOOR)
    layout.add_floor(19, COLUMNS, FLOOR)
    assert takeoff + jumps.reach(0, second) > 19 * TILE
    _coin_line(layout, 22, 10, 2)


def _teach3(layout):
    # The lesson comes before the next map is loaded, so the world still knows it is the defence
    # lesson and the press deflects every missile in the world.
    layout.add_floor(0, COLUMNS, FLOOR)
    touch = _lesson(layout, 3, 300)
    # Flying in, they are about 830, 1030 and 1220 points into the screen when the lesson starts.
    for fire_type, ahead, lift in ((1, 370, 60), (2, 475, 120), (3, 580, 60)):
        layout.add_object("fire", fire_type, touch + ahead, FLOOR + lift)
    _coin_line(layout, 10, 20, 3)


def _teach4(layout):
    layout.add_floor(0, COLUMNS, FLOOR)
    _coin_line(layout, 4, 6)
    takeoff = _lesson(layout, 4, 1000)
    layout.add_object("enemy", 21, takeoff + 212, FLOOR)
    _arc(layout, takeoff, 2)
    layout.add_table(24, 5, FLOOR)
    _coin_line(layout, 24, 5, 3)


def _teach5(layout):
    layout.add_floor(0, COLUMNS, FLOOR)
    _coin_line(layout, 3, 8, 3)
    _lesson(layout, 5, 900)


BUILDERS = {
    "teach1": _teach1,
    "teach2": _teach2,
    "teach3": _teach3,
    "teach4": _teach4,
    "teach5": _teach5,
}


def build(name):
    layout = Layout(name)
    BUILDERS[name](layout)
    return layout
