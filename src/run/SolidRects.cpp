#include "run/SolidRects.h"

#include <algorithm>

namespace run {

std::vector<engine::Rect> buildSolidRects(std::span<const MapSolids> liveMaps, float runnerX) {
  std::vector<engine::Rect> list;
  for (const MapSolids& map : liveMaps) {
    for (const MapRect& object : map.rects) {
      int x = static_cast<int>(object.x + map.mapPosition.x);
      int y = static_cast<int>(object.y + map.mapPosition.y);
      // Behind the runner for good: the runner never goes back.
      if (runnerX > x + object.width) continue;
      list.emplace_back(static_cast<float>(x), static_cast<float>(y),
                        static_cast<float>(object.width), static_cast<float>(object.height));
    }
  }
  // The world inserts each rectangle at the front.
  std::reverse(list.begin(), list.end());
  return list;
}

}  // namespace run
