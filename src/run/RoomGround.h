#pragma once
// Each room of the flat draws the maps' tiles with its own picture of the shared tileset: the
// same tiles, cell for cell, as that room's floor and furniture (wooden boards and cabinets in the
// living room, tiles and counters in the kitchen, carpet and drawers in the bedroom).

#include <string>

#include "engine/tilemap/TMXTiledMap.h"

namespace run {

/// The tileset picture of scenery set `set` (1…4); the shared "map/tiles.png" for set 1 and any
/// set without a picture of its own.
std::string roomTilesetImage(int set);

/// Draws `map` with the ground of set `set`.
void dressMapForRoom(engine::TMXTiledMap& map, int set);

}  // namespace run
