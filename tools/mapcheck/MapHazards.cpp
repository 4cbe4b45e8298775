/*
 * Places a map's hazards and coins in the scrolling container for the crossing search. Traps,
 * chasers and coins are worked out in one go from the map's offset. A missile instead carries its
 * own state from waiting through warning to flight, and advances only when its `frame` is called,
 * so a skipped or repeated call puts it out of step with the world.
 */
#include "tools/mapcheck/MapHazards.h"

#include <cmath>

#include "run/EnemyRules.h"
#include "run/ItemRules.h"
#include "run/MissileRules.h"

namespace mapcheck {
namespace {
/// The warning blinks for one second of frames before the missile flies.
const int kWarningFrames = static_cast<int>(std::lround(run::kWarningSeconds * 60));
}  // namespace

std::vector<StandingHazard> standingHazards(const MapGeometry& map, float mapX) {
  std::vector<StandingHazard> hazards;
  for (const PlacedObject& e : map.enemies) {
    const run::EnemyKind kind = run::enemyKind(e.type);
    // "enemy" also holds furniture, which blocks the runner but does not hurt it; RunWorld
    // collects that.
    if (kind != run::EnemyKind::Chaser && kind != run::EnemyKind::Trap) continue;
    hazards.push_back({e.type, kind == run::EnemyKind::Trap,
                       run::otherEnemyHitRect(e.type, {e.x + mapX, float(e.y)})});
  }
  return hazards;
}

std::vector<engine::Rect> coinBoxes(const MapGeometry& map, float mapX) {
  std::vector<engine::Rect> boxes;
  for (const PlacedObject& item : map.items) {
    const run::ItemKind* kind = run::itemKind(item.type);
    // Unknown types have no kind and are skipped, as are items with any other effect.
    if (!kind || kind->effect != run::ItemEffect::Coin) continue;
    boxes.push_back(run::mapItemRect({float(item.x), float(item.y)},
                                     {run::kItemBoxSize, run::kItemBoxSize}, mapX));
  }
  return boxes;
}

MissileReplay::MissileReplay(const PlacedObject& fire)
    : launchDistance_(run::missileLaunchDistance(float(fire.x))),
      height_(float(fire.y)),
      x_(run::kMissileStartX),
      phase_(run::kMissileWaiting) {}

std::optional<engine::Rect> MissileReplay::frame(double worldStep, float containerX) {
  switch (phase_) {
    case run::kMissileWaiting:
      run::countDownToWarning(launchDistance_, phase_, worldStep);
      return std::nullopt;
    // This phase uses up one frame of its own, before the warning count starts.
    case run::kMissileWarningDue:
      phase_ = run::kMissileWarning;
      return std::nullopt;
    case run::kMissileWarning:
      // With 60 warning frames, calls 1 to 60 return nothing; the 61st falls through and already
      // moves the missile by one flight step.
      if (++warningFrames_ <= kWarningFrames) return std::nullopt;
      phase_ = run::kMissileFlying;
      [[fallthrough]];
    case run::kMissileFlying:
      x_ = run::missileFlightStep(x_, worldStep);
      if (x_ < run::kMissileGoneX) {
        // No case handles this value, so each later call ends in `default` and returns nothing.
        phase_ = -1;  // left the screen
        return std::nullopt;
      }
      return run::missileHitRect({x_, height_}, containerX);
    default:
      return std::nullopt;
  }
}

}  // namespace mapcheck
