#pragma once
// The thrown objects' timing and reach as plain functions: a missile counts the world's scroll
// until its launch point is 2300 points from the screen's left edge, warns, then flies in from the
// right edge 1.88 times as fast as the world scrolls. `Fire` runs these, and the map checker
// replays them to see where a missile meets the runner.

#include "engine/base/Geometry.h"

namespace run {

/// Where the world layer puts a missile when it is made: off-screen at the right.
inline constexpr float kMissileStartX = 2600;
/// The launch point's screen x at which the warning comes.
inline constexpr float kMissileWarnDistance = 2300;
/// A missile's speed in units of the world's scroll step.
inline constexpr double kMissileSpeedFactor = 1.88;
/// Left of this x (world layer) a flying missile has left the screen.
inline constexpr float kMissileGoneX = -100;
/// How long the warning line blinks before the missile flies, and how often.
inline constexpr float kWarningSeconds = 1.0f;
inline constexpr int kWarningBlinks = 2;

/// 0 waiting, 1 warning due, 5 warning showing, 2 flying.
enum MissilePhase {
  kMissileWaiting = 0,
  kMissileWarningDue = 1,
  kMissileFlying = 2,
  kMissileWarning = 5
};

/// `launchDistance` of a missile whose "fire" object lies at `mapObjectX` in a map made now: the
/// screen x its launch point will have once that map has scrolled in.
float missileLaunchDistance(float mapObjectX);

/// One waiting frame: the launch point comes `worldStep` closer; returns true (and the phase is
/// then "warning due") when it has come within the warning distance.
bool countDownToWarning(float& launchDistance, int& phase, double worldStep);

/// One flying frame: the new x of a missile at `x`.
float missileFlightStep(float x, double worldStep);

/// `Fire::getRect`: the missile's hit rectangle in container coordinates, from its position in the
/// world layer.
engine::Rect missileHitRect(engine::Vec2 position, float containerX);

}  // namespace run
