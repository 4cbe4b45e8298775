#pragma once
// Proves that a map can be crossed: a two-jump runner enters it from plain floor, settled at its
// place on the screen, and every choice of pressing jump or not is followed frame by frame with
// the game's own runner physics. Runner states that meet again are merged, so the search stays
// small. The map is crossed when some choice of presses brings the runner past the map's end and
// onto the floor beyond without falling into a gap or being left behind.

#include <cstddef>
#include <optional>

#include "tools/mapcheck/MapGeometry.h"
#include "tools/mapcheck/RunWorld.h"

namespace mapcheck {

struct CrossingReport {
  bool crossed = false;
  /// The furthest map x any runner reached alive: where no path goes on when not crossed.
  float furthestX = 0;
  /// On the most forgiving route, the narrowest window of frames in which a needed jump press
  /// still works. None when the map is crossed without pressing at all.
  std::optional<int> marginFrames;
  float marginX = 0;  ///< map x of the runner when that narrowest window opens
  std::size_t states = 0;
};

CrossingReport checkCrossing(const MapGeometry& map, Furniture furniture);

}  // namespace mapcheck
