/*
 * Stateless arithmetic for the bonus stage's jumps and boss turns; worldJumpX places the
 * container, and runnerXAfterJump needs that x to place the runner on screen.
 */
#include "run/BonusStageRules.h"

#include "run/Boss.h"
#include "run/RunnerPhysics.h"
#include "run/SolidRects.h"

namespace run {
namespace {
constexpr float kWalkingBehindRush = 150;  // a runner on foot starts this far behind a rush
}  // namespace

float worldJumpX(int goldEntryMapCount, int mapCount) {
  // With mapCount 7, an entry count of 7 gives −7 map widths, an earlier one −6.
  const int firstOnScreen = goldEntryMapCount == mapCount ? mapCount : mapCount - 1;
  return static_cast<float>(-firstOnScreen * kMapWidth);
}

float runnerXAfterJump(float containerX, bool rushing) {
  const float screenX = rushing ? kRunnerHomeScreenX : kRunnerHomeScreenX - kWalkingBehindRush;
  return screenX - containerX;
}

bool isBossIndex(int index) {
  return index >= 0 && index < Boss::kFigureCount;
}

int bossAfter(int index) {
  if (!isBossIndex(index)) return index;
  // The remainder wraps figure 3 back to 0.
  return (index + 1) % Boss::kFigureCount;
}

}  // namespace run
