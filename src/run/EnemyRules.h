#pragma once
// What the maps' "enemy" objects are and where they reach, as plain data and functions: the kind
// of object each type code makes, the chasers' and traps' bodies and animations, their hit
// rectangles and the trigger column ahead of them, and the tests by which the rush, the gold touch
// and screen clearing pick their victims. `Enemy`, `OtherEnemy` and the world call these, and the
// map checker plans with the very same numbers.
//
// Positions are "stand positions": the object's x in its map plus the map's x, and its y, i.e. map
// container coordinates, the space of every collision test of the run.

#include "engine/base/Geometry.h"

namespace run {

enum class EnemyKind {
  None,       ///< a type that creates nothing (9, 10, 16–20 and anything unknown)
  Furniture,  ///< `Enemy`: 5–8 (no body) and 11–15
  Chaser,     ///< `OtherEnemy` 1–4, a lunging roommate
  Trap,       ///< `OtherEnemy` 21–25, a floor trap
};

EnemyKind enemyKind(int type);

/// How far ahead of a chaser or trap the runner sets it off.
inline constexpr float kTriggerDistance = 500;

/// A trap spares a runner coming down from a jump (pressed since its last landing and falling
/// faster than 1 point per frame); one rising, standing or landed is hurt.
bool isComingDownFromJump(int jumpCount, float dropSpeed);

/// A trap or chaser, where it hurts (container coordinates).
struct StandingHazard {
  int type = 0;
  bool isTrap = false;  ///< traps spare a runner coming down from a jump; chasers spare nobody
  engine::Rect hit;
};

/// Whether `hazard` hurts a runner whose body is `runner` (`Player::getRect`), with `jumpCount`
/// presses since its last landing, falling at `dropSpeed`.
bool hazardHurts(const StandingHazard& hazard, const engine::Rect& runner, int jumpCount,
                 float dropSpeed);

/// A chaser's armature ("Boss_grumwald" for type 1); null for other types.
const char* chaserArmature(int type);

/// A trap's body and its two animations. Frame names are "<prefix>_%02d.png" from `plist`.
struct TrapLook {
  const char* plist;
  const char* frameFormat;
  engine::Vec2 bodyPosition;  ///< the body sprite in the trap
  int idleFrames;             ///< played at creation; 0 shows nothing
  bool idleForever;           ///< the idle animation repeats without end
  int triggerFrames;          ///< played once when the runner sets it off; 0 none
};
/// Null for types other than 21–25.
const TrapLook* trapLook(int type);

/// `OtherEnemy::getRect`: where a chaser or trap hurts; (0, 0, 0, 0) for other types.
engine::Rect otherEnemyHitRect(int type, engine::Vec2 standPosition);

/// `OtherEnemy::getPuDaoRect`: a column 50 wide and 800 high, centred 500 points before the
/// object; the runner entering it sets the object off.
engine::Rect triggerColumn(engine::Vec2 standPosition);

/// Screen clearing takes an object whose x − 30 lies strictly inside the screen.
bool isOnScreenForClearing(float objectX, float mapX, float containerX);

/// The rush knocks away what the runner has passed: an object whose rectangle's left edge is left
/// of the runner's.
bool isPassedByRush(const engine::Rect& object, const engine::Rect& runner);

/// The gold touch reaches everything whose left edge is less than 500 points past the runner's.
bool isWithinGoldTouch(const engine::Rect& object, const engine::Rect& runner);

}  // namespace run
