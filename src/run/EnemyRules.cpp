/*
 * Answers questions about an enemy object from its type code and position alone, keeping no state.
 * enemyKind sorts the codes, and the table lookups rely on it as their range check before they
 * index.
 */
#include "run/EnemyRules.h"

namespace run {
namespace {

// Indexed by type − 1. The order differs from the figure order in Boss, so the two indices are not
// interchangeable.
constexpr const char* kChaserArmatures[] = {"Boss_grumwald", "Boss_hestrafel", "Boss_zorbleck",
                                            "Boss_trimbaud"};

// Rows follow types 21 to 25, so type 23 reads row 2. A new row must keep this order.
constexpr TrapLook kTraps[] = {
    {"obstacle/obstacle_pushpin.plist", "pushpin_%02d.png", {0, 170}, 0, false, 31},
    {"obstacle/obstacle_creepage.plist", "creepage_%02d.png", {0, 30}, 8, true, 0},
    {"obstacle/obstacle_butter.plist", "butter_%02d.png", {0, 20}, 1, false, 6},
    {"obstacle/obstacle_dumbbell.plist", "dumbbell_%02d.png", {0, 20}, 0, false, 13},
    {"obstacle/obstacle_gastank.plist", "gastank_%02d.png", {0, 100}, 8, true, 0},
};

constexpr int kFirstTrap = 21;
constexpr float kClearingInset = 30;
constexpr float kScreenWidth = 1280;
constexpr float kGoldTouchReach = 500;

}  // namespace

EnemyKind enemyKind(int type) {
  if (type >= 1 && type <= 4) return EnemyKind::Chaser;
  if ((type >= 5 && type <= 8) || (type >= 11 && type <= 15)) return EnemyKind::Furniture;
  if (type >= kFirstTrap && type <= 25) return EnemyKind::Trap;
  return EnemyKind::None;
}

bool isComingDownFromJump(int jumpCount, float dropSpeed) {
  return jumpCount != 0 && dropSpeed > 1.0f;
}

bool hazardHurts(const StandingHazard& hazard, const engine::Rect& runner, int jumpCount,
                 float dropSpeed) {
  if (!hazard.hit.intersectsRect(runner)) return false;
  // For a trap overlapping the runner after one jump, a drop speed of 3 spares it and 0.5 hurts.
  return !hazard.isTrap || !isComingDownFromJump(jumpCount, dropSpeed);
}

const char* chaserArmature(int type) {
  return enemyKind(type) == EnemyKind::Chaser ? kChaserArmatures[type - 1] : nullptr;
}

const TrapLook* trapLook(int type) {
  return enemyKind(type) == EnemyKind::Trap ? &kTraps[type - kFirstTrap] : nullptr;
}

// A chaser at x 1000 hurts from 830 to 930, wholly to its left.
engine::Rect otherEnemyHitRect(int type, engine::Vec2 at) {
  // A chaser hurts with its arms, well before its body.
  if (enemyKind(type) == EnemyKind::Chaser) return {at.x - 50 - 120, at.y + 20, 100, 100};
  switch (type) {
    case 21:
      return {at.x - 35, at.y, 70, 40};
    case 22:
      return {at.x - 35, at.y, 80, 60};
    case 23:
    case 24:
      return {at.x - 40, at.y, 80, 60};
    case 25:
      return {at.x - 25, at.y, 50, 130};
    default:
      return {};
  }
}

// For an object at x 2000 the column spans 1475 to 1525.
engine::Rect triggerColumn(engine::Vec2 at) {
  return {at.x - 25 - kTriggerDistance, at.y, 50, 800};
}

bool isOnScreenForClearing(float objectX, float mapX, float containerX) {
  // Adding the map's x and the container's x turns a map position into a screen one: 100 − 30 +
  // 2560 − 2000 = 630, which is inside.
  const float screenX = objectX - kClearingInset + mapX + containerX;
  return screenX > 0 && screenX < kScreenWidth;
}

bool isPassedByRush(const engine::Rect& object, const engine::Rect& runner) {
  // Only left edges count, not overlap or height: an object at 400 is not yet passed by a runner
  // at 390.
  return object.minX() < runner.minX();
}

bool isWithinGoldTouch(const engine::Rect& object, const engine::Rect& runner) {
  // There is no lower limit, so objects already behind the runner qualify too.
  return object.minX() < runner.minX() + kGoldTouchReach;
}

}  // namespace run
