#pragma once
// The runner's sweeps over the world's objects: the rush knocking away what it passes, the gold
// touch defeating everything just ahead, and the furniture that blocks and carries the runner.
// The runner calls these every frame of the state they belong to.

#include <vector>

#include "engine/base/Geometry.h"
#include "run/EnemyRules.h"

namespace run {

/// Rush: knocks away every piece of furniture, chaser and trap whose rectangle starts left of the
/// runner's (`runner` = `Player::getRect`).
void knockAwayPassed(const engine::Rect& runner);

/// Gold touch: knocks away every furniture, chaser and trap, and breaks every missile, whose
/// rectangle starts less than 500 points past the runner's; returns how many.
int goldTouchSweep(const engine::Rect& runner);

/// Screen clearing: every furniture, chaser and trap on screen (`isOnScreenForClearing`) is
/// defeated without a coin, and every missile breaks, on screen or not.
void clearScreen(float containerX);

/// The blocking rectangles of the furniture still standing (not flung away), into `out` (cleared
/// first). Callers skip this during the bonus stage, where furniture neither blocks nor carries.
void liveFurnitureRects(std::vector<engine::Rect>& out);

/// The chasers and traps that can still hurt the runner (not spent, knocked away or cleared),
/// into `out` (cleared first).
void liveStandingHazards(std::vector<StandingHazard>& out);

}  // namespace run
