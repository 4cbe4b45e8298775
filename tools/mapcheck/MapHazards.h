#pragma once
// What can hurt the runner on a checked map, and what it can pick up, as the search meets them:
// traps and chasers where they stand, missiles frame by frame as the world's scroll brings them
// in, and the coins' boxes. All in the map container's coordinates.

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "run/EnemyRules.h"
#include "tools/mapcheck/MapGeometry.h"

namespace mapcheck {

/// A full stamina bar at the start of a run (character level 1, nothing bought). A hit kills when
/// the stamina left is not greater than its damage.
inline constexpr int kFullStamina = 100;
/// Stamina a trap or a chaser takes, and a missile.
inline constexpr int kStandingHazardDamage = 10;
inline constexpr int kMissileDamage = 15;
/// The butter trap stuns, the dumbbell slows.
inline constexpr int kStunningTrap = 23;
inline constexpr int kSlowingTrap = 24;

using run::StandingHazard;

/// The traps and chasers of `map` placed at container x `mapX`.
std::vector<StandingHazard> standingHazards(const MapGeometry& map, float mapX);

/// The boxes of the coins and badges of `map` placed at `mapX`.
std::vector<engine::Rect> coinBoxes(const MapGeometry& map, float mapX);

/// One missile replayed against the world's scroll, as `Fire` counts, warns and flies. Made when
/// its map is; `frame` is called once for every later frame of the world.
class MissileReplay {
 public:
  explicit MissileReplay(const PlacedObject& fire);
  /// The world has scrolled by `worldStep` to `containerX`: the missile's hit rectangle while it
  /// flies on screen, none while it waits, warns or has gone.
  std::optional<engine::Rect> frame(double worldStep, float containerX);

 private:
  float launchDistance_;
  float height_;
  float x_;
  int phase_;
  int warningFrames_ = 0;
};

}  // namespace mapcheck
