#pragma once
// Picture and collision agree: every solid rectangle is drawn as floor or furniture, and every
// tile that looks solid is covered by a solid rectangle. Tiles are read by what the shared tileset
// ("tiles.tsx", docs/maps.md) depicts; tiles of other tilesets are decoration.

#include <string>
#include <vector>

#include "engine/tilemap/TMXMapInfo.h"

namespace mapcheck {

/// What disagrees, at most a few lines, each naming the x and y (map points, y up).
std::vector<std::string> pictureProblems(const engine::TMXMapInfo& map);

}  // namespace mapcheck
