#include "run/FigureFall.h"

#include <algorithm>

namespace run {

FallResult fallStep(engine::Vec2 stand, float y, float& dropSpeed, bool addGravity,
                    std::span<const engine::Rect> solids) {
  const float offset = y - stand.y;
  stand.y -= dropSpeed;
  float best = -1;
  for (engine::Rect s : solids) {
    const float top = static_cast<float>(static_cast<int>(s.maxY()));
    // Stretched upward by this frame's fall, so a fast fall cannot pass through a thin surface.
    if (dropSpeed > 0) s.size.height += dropSpeed;
    if (dropSpeed > 0 && s.containsPoint(stand)) best = std::max(best, top);
  }
  FallResult result;
  if (best == -1) {
    result.y = stand.y + offset;
  } else {
    const float old = dropSpeed;
    dropSpeed = 0;
    result.y = best + offset;
    result.landed = old > 1;
  }
  if (addGravity) dropSpeed += 1;
  return result;
}

}  // namespace run
