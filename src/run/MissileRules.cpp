/*
 * Does the arithmetic of a missile's wait, flight and hit area, keeping no state of its own:
 * distance and phase belong to the caller.
 */
#include "run/MissileRules.h"

namespace run {

float missileLaunchDistance(float mapObjectX) {
  return 2560 + mapObjectX;
}

bool countDownToWarning(float& launchDistance, int& phase, double worldStep) {
  // Any later phase leaves the distance untouched, so the warning falls due once.
  if (phase != kMissileWaiting) return false;
  launchDistance = static_cast<float>(launchDistance - worldStep);
  if (launchDistance >= kMissileWarnDistance) return false;
  phase = kMissileWarningDue;
  return true;
}

float missileFlightStep(float x, double worldStep) {
  return static_cast<float>(x - worldStep * kMissileSpeedFactor);
}

engine::Rect missileHitRect(engine::Vec2 position, float containerX) {
  return {position.x - containerX + 20, position.y, 100, 80};
}

}  // namespace run
