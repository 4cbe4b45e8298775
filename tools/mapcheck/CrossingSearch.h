#pragma once
// Proves that a map can be crossed: a two-jump runner enters it from plain floor, settled at its
// place on the screen, and every choice of pressing jump or not is followed frame by frame with
// the game's own runner physics. Runner states that meet again are merged, so the search stays
// small. The map is crossed when some choice of presses brings the runner past the map's end and
// onto the floor beyond without falling into a gap, being left behind or losing a full stamina bar
// to the traps, chasers and missiles on the way (a press of defence deflects missiles in reach).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/mapcheck/MapGeometry.h"
#include "tools/mapcheck/MapHazards.h"
#include "tools/mapcheck/RunWorld.h"

namespace mapcheck {

/// How the runner that got furthest ended: fell into a gap, was held back by a wall or furniture
/// until the screen's edge took it, lost its stamina, or was still in the air beyond the map's end
/// with nothing left to land on.
enum class RunnerStop { None, Fell, HeldBack, Hurt, NotLanded };

/// A press window a person can hit: 12 frames, a fifth of a second.
inline constexpr int kPersonsPressWindow = 12;

/// What the runner does between two frames.
enum class RunnerAction : uint8_t { None, Jump, Defend };

/// One frame of a crossing: where the runner's feet are after the frame, in the checked map's
/// points (x from its left edge, so negative on the floor before it), and what it does then.
struct CrossingFrame {
  int frame = 0;  ///< world frames since the runner entered
  engine::Vec2 feet;
  RunnerAction action = RunnerAction::None;
};

struct CrossingReport {
  bool crossed = false;
  /// The furthest map x any runner reached alive: where no path goes on when not crossed.
  float furthestX = 0;
  RunnerStop stoppedBy = RunnerStop::None;  ///< when not crossed
  float stopX = 0;                          ///< map x of the runner as it ended
  /// On the most forgiving route, the narrowest window of frames in which a needed jump press
  /// still works. None when the map is crossed without pressing at all.
  std::optional<int> marginFrames;
  float marginX = 0;  ///< map x of the runner when that narrowest window opens
  std::size_t states = 0;
  /// The least stamina a crossing loses to traps, chasers and missiles (dodged by jumping,
  /// missiles also deflected by defending); a crossing always leaves some of a full bar.
  int leastDamage = 0;
  int coinsOnMap = 0;           ///< coins and badges
  int coinsInReach = 0;         ///< those that some crossing touches
  int perfectCoins = 0;         ///< the most that one crossing found takes (a run that exists)
  bool tooManyHazards = false;  ///< more traps, chasers and missiles than the search tells apart
  /// The crossing coins are laid along, frame by frame from the runner's entry until it stands
  /// past the map (empty when not crossed): of the crossings whose every press window is at least
  /// `routeWindow` frames wide (any crossing when none is), the one that loses the least stamina,
  /// then takes the most coins, then jumps the fewest times, then has the widest narrowest
  /// window; a press that may come earlier or later at no cost comes in the middle of the frames
  /// it works in. Replayed from its presses alone, as a player would run it.
  std::vector<CrossingFrame> route;
  int routeCoins = 0;  ///< the coins that run takes
};

/// `stamina`: what the runner enters the map with (a full bar unless said otherwise).
CrossingReport checkCrossing(const MapGeometry& map, Furniture furniture,
                             int stamina = kFullStamina, int routeWindow = kPersonsPressWindow);

}  // namespace mapcheck
