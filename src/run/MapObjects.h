#pragma once
// Turns a map's object groups into the world's objects when the map is made: "enemy" into
// furniture, chasers and traps, "item" into collectibles in the map's item batch, "fire" into
// missiles in the world layer. Objects of a type that makes nothing are left out; with --verbose
// each one is named in a warning (map file, group, object number, type).

#include "engine/tilemap/TMXTiledMap.h"

namespace run {

/// Z of the map's objects and of the missiles in the world layer.
inline constexpr int kMapObjectZ = 1020;
inline constexpr int kItemBatchZ = 999;

void createMapEnemies(engine::TMXTiledMap& map);
void createMapItems(engine::TMXTiledMap& map);
/// The missiles are placed at (2600, "y") in `worldLayer`, off-screen at the right.
void createMapMissiles(engine::TMXTiledMap& map, engine::Node& worldLayer);

}  // namespace run
