#pragma once
// The solid rectangle list of the live maps: floors and raised surfaces in the map container's
// coordinates, which the runner lands on. Rebuilt only when a map is added, never per frame.

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace run {

/// An object of "collision" or "collision1", its properties converted to integers.
struct MapRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// One live map: its position in the container and its rectangles, "collision" then "collision1",
/// each in the group's order.
struct MapSolids {
  engine::Vec2 mapPosition;
  std::vector<MapRect> rects;
};

/// The list as the world keeps it (`createRect`): every rectangle of the live maps (in the
/// container's child order) that is not wholly behind the runner's x, in reverse reading order.
std::vector<engine::Rect> buildSolidRects(std::span<const MapSolids> liveMaps, float runnerX);

}  // namespace run
