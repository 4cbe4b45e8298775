/*
 * Turns map objects into integer rectangles, then joins those of the live maps into one list. Both
 * `readSolidRects` overloads go through the same group names and `appendRects`, so a loaded map
 * and a parsed file are converted alike. `buildSolidRects` shifts each rectangle by its map's
 * position, drops what the runner has passed and reverses the rest.
 */
#include "run/SolidRects.h"

#include <algorithm>

namespace run {
namespace {

// The order counts: it is the reading order, so after the reversal a map's "collision1" rectangles
// stand before its "collision" ones.
constexpr const char* kSolidGroups[] = {"collision", "collision1"};

int intProperty(const engine::ValueMap& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? 0 : found->second.asInt();
}

void appendRects(const std::vector<engine::ValueMap>& objects, std::vector<MapRect>& out) {
  for (const engine::ValueMap& o : objects)
    out.push_back({intProperty(o, "x"), intProperty(o, "y"), intProperty(o, "width"),
                   intProperty(o, "height")});
}

}  // namespace

std::vector<MapRect> readSolidRects(const engine::TMXTiledMap& map) {
  std::vector<MapRect> rects;
  for (const char* name : kSolidGroups)
    if (const engine::TMXObjectGroup* group = map.objectGroupNamed(name))
      appendRects(group->getObjects(), rects);
  return rects;
}

std::vector<MapRect> readRectGroup(const engine::TMXMapInfo& map, const char* group) {
  std::vector<MapRect> rects;
  auto named = [group](const engine::TMXObjectGroupInfo& g) { return g.name == group; };
  auto found = std::find_if(map.objectGroups.begin(), map.objectGroups.end(), named);
  // Where two groups share the name, the first alone is read.
  if (found != map.objectGroups.end()) appendRects(found->objects, rects);
  return rects;
}

std::vector<MapRect> readSolidRects(const engine::TMXMapInfo& map) {
  std::vector<MapRect> rects;
  for (const char* name : kSolidGroups)
    for (const MapRect& rect : readRectGroup(map, name)) rects.push_back(rect);
  return rects;
}

std::vector<engine::Rect> buildSolidRects(std::span<const MapSolids> liveMaps, float runnerX) {
  std::vector<engine::Rect> list;
  for (const MapSolids& map : liveMaps) {
    for (const MapRect& object : map.rects) {
      // The sum is cut towards zero: 100 + 2560.7 gives 2660.
      int x = static_cast<int>(object.x + map.mapPosition.x);
      int y = static_cast<int>(object.y + map.mapPosition.y);
      // Behind the runner for good: the runner never goes back.
      if (runnerX > x + object.width) continue;
      // A right edge exactly at the runner is kept: x 100, width 50 stays at runnerX 150 and goes
      // at 151.
      list.emplace_back(static_cast<float>(x), static_cast<float>(y),
                        static_cast<float>(object.width), static_cast<float>(object.height));
    }
  }
  // The world inserts each rectangle at the front.
  std::reverse(list.begin(), list.end());
  return list;
}

}  // namespace run
