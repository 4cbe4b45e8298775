#pragma once
// The plain falling of the world's figures other than the runner (chasers and traps): they drop
// from where the map put them onto the solid rectangles below, one point per frame faster each
// frame, with no hang near the top.

#include <span>

#include "engine/base/Geometry.h"

namespace run {

struct FallResult {
  float y = 0;          ///< the figure's new y
  bool landed = false;  ///< a fall faster than 1 point per frame ended: its falling step is over
};

/// One falling step of a figure standing at `standPosition` (container coordinates) whose own y
/// is `y`. `dropSpeed` (points per frame, positive down) is updated; gravity is added when
/// `addGravity`.
FallResult fallStep(engine::Vec2 standPosition, float y, float& dropSpeed, bool addGravity,
                    std::span<const engine::Rect> solids);

}  // namespace run
