#pragma once
// Where the world and the runner stand after the jump into (and out of) the bonus stage, and
// whose turn it is as boss. Plain arithmetic, so that the cases can be tested without a world.

namespace run {

/// The top of the party room's floor (its map's ground runs the whole width at this height).
inline constexpr float kBonusFloorY = 128;

/// The map container's x after a flash of the bonus stage: the map that comes next (when no
/// map was made since the stage began, `goldEntryMapCount` == `mapCount`) or else the newest
/// map begins at the left edge of the screen.
float worldJumpX(int goldEntryMapCount, int mapCount);

/// The runner's x in the container after that jump: screen x 420 while rushing, 270 otherwise.
float runnerXAfterJump(float containerX, bool rushing);

/// The boss after `index` (0, 1, 2, 3, 0, …); an index outside 0…3 stays as it is.
int bossAfter(int index);

/// Whether `index` names one of the four bosses.
bool isBossIndex(int index);

}  // namespace run
