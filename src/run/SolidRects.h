#pragma once
// The solid rectangle list of the live maps: floors and raised surfaces in the map container's
// coordinates, which the runner lands on. Rebuilt only when a map is added, never per frame.

#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace run {

/// Every map is this wide and high (points); the world lays map n at x = n × kMapWidth.
inline constexpr int kMapWidth = 2560;
inline constexpr int kMapHeight = 768;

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

/// A map's rectangles as the world reads them: the objects of "collision", then of "collision1",
/// each group in its order (a missing group gives none, a missing property 0). The world reads a
/// loaded map, the map checker the parsed file; both get the same list.
std::vector<MapRect> readSolidRects(const engine::TMXTiledMap& map);
std::vector<MapRect> readSolidRects(const engine::TMXMapInfo& map);
/// The rectangles of one group of the parsed file ("collision": the floors alone).
std::vector<MapRect> readRectGroup(const engine::TMXMapInfo& map, const char* group);

/// The list as the world keeps it (`createRect`): every rectangle of the live maps (in the
/// container's child order) that is not wholly behind the runner's x, in reverse reading order.
std::vector<engine::Rect> buildSolidRects(std::span<const MapSolids> liveMaps, float runnerX);

}  // namespace run
