"""The runner's jumps as the generator plans with them.

The game's runner physics (src/run/RunnerPhysics.cpp) is the authority and the map checker proves
every map with it; this model only shapes layouts: gravity of 1 point per frame squared, lighter
(0.4) while the speed is below 1.2, first jump at 20 points per frame, a second press at 16. The
runner keeps pace with the world, 9.3 points per frame.
"""

STEP = 9.3
FIRST_JUMP = -20.0
SECOND_JUMP = -16.0


def _gravity(speed):
    return speed + (0.4 if abs(speed) < 1.2 else 1.0)


def trajectory(second_press=None, frames=120):
    """Feet offsets (dx, dy) from the take-off, one per frame after a first press at frame 0 and an
    optional second press `second_press` frames later; ends once the feet are 400 below."""
    speed, y, path = FIRST_JUMP, 0.0, []
    for frame in range(1, frames + 1):
        if second_press is not None and frame == second_press:
            speed = SECOND_JUMP
        y -= speed
        speed = _gravity(speed)
        path.append((frame * STEP, y))
        if y < -400:
            break
    return path


def fall(frames=120):
    """Feet offsets of a runner walking off an edge: it starts from rest."""
    speed, y, path = 0.4, 0.0, []
    for frame in range(1, frames + 1):
        y -= speed
        speed = _gravity(speed)
        path.append((frame * STEP, y))
    return path


def reach(rise, second_press=None):
    """Horizontal distance from take-off to where the falling feet come back down to `rise` points
    above the take-off height (0 when the jump never gets that high)."""
    path = trajectory(second_press)
    peak = max(dy for _, dy in path)
    if peak < rise:
        return 0.0
    best = 0.0
    for (dx, dy), (_, previous) in zip(path[1:], path):
        if dy < previous and dy <= rise <= previous:
            best = dx
    return best


def peak(second_press=None):
    return max(dy for _, dy in trajectory(second_press))


def best_second_press():
    """The second press that carries a double jump furthest on level ground."""
    return max(range(2, 40), key=lambda f: reach(0, f))


def fall_distance_below(depth):
    """Horizontal distance a runner walking off an edge covers before its feet are `depth` below."""
    for dx, dy in fall():
        if dy < -depth:
            return dx
    return float("inf")
