#pragma once
// Follows the tutorial as a new player does: the five teach maps in the order a first run loads
// them, with no press of the player's own, only the press each lesson asks for at the moment the
// runner touches its teach point. The tutorial can be followed when that runner reaches the last
// lesson without falling, being left behind or passing a lesson by.

#include <string>
#include <vector>

#include "tools/mapcheck/MapGeometry.h"
#include "tools/mapcheck/RunWorld.h"

namespace mapcheck {

struct TutorialReport {
  bool finished = false;
  std::string failure;            ///< what went wrong, naming the map and its x
  std::vector<int> lessonsTaken;  ///< teach point types in the order the runner met them
};

/// `teachMaps` holds "teach1" … "teach5" in this order.
TutorialReport checkTutorial(const std::vector<MapGeometry>& teachMaps, Furniture furniture);

}  // namespace mapcheck
