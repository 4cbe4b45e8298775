/*
 * Picks a tileset picture by scenery set and swaps it into a map, which keeps its own picture when
 * the set has none.
 */
#include "run/RoomGround.h"

#include "engine/assets/TextureCache.h"

namespace run {
namespace {

constexpr const char* kSharedTileset = "map/tiles.png";

}  // namespace

std::string roomTilesetImage(int set) {
  switch (set) {
    case 2:
      return "map/tiles6.png";  // kitchen
    case 3:
      return "map/tiles8.png";  // bedroom at night
    case 4:
      return "map/tiles7.png";  // party room
    default:
      return kSharedTileset;
  }
}

void dressMapForRoom(engine::TMXTiledMap& map, int set) {
  const std::string image = roomTilesetImage(set);
  // Sets such as 0, 1 or 9 fall to the default, leaving nothing to swap.
  if (image == kSharedTileset) return;
  map.replaceTilesetTexture(kSharedTileset, engine::TextureCache::instance().addImage(image));
}

}  // namespace run
