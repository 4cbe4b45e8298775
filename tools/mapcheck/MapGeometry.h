#pragma once
// What the map checker needs of one map: its solid rectangles, furniture, missiles and teach points
// as the game reads them from the object groups, and what is wrong with its frame (size, tiles, the
// floor it must start and end on to chain with any other map, picture and collision agreeing).

#include <optional>
#include <string>
#include <vector>

#include "run/SolidRects.h"

namespace mapcheck {

using run::kMapWidth;
/// The floor height every map starts and ends on.
inline constexpr int kChainFloorTop = 128;

/// An object of "enemy", "fire", "help" or "item": its "type" and lower-left corner (map points, y
/// up).
struct PlacedObject {
  int type = 0;
  int x = 0, y = 0;
};

struct MapGeometry {
  std::string name;                  ///< file name without folder and ".tmx"
  std::vector<run::MapRect> solids;  ///< "collision" then "collision1", in group order
  std::vector<PlacedObject> enemies, fires, helps, items;
  std::vector<std::string> problems;  ///< empty when the map's frame is sound
};

/// Reads a map file with the engine's TMX reader. Nullopt, with `error` set, when it cannot be
/// read or parsed.
std::optional<MapGeometry> loadMapGeometry(const std::string& path, std::string& error);

/// A map of plain common floor: what a checked map is entered from and left onto.
MapGeometry plainFloorMap();

}  // namespace mapcheck
