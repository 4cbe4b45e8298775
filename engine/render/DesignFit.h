#pragma once
// How the design area lies on an output of another shape. Exact fit stretches it over the whole
// output, as the game was designed; letterbox keeps its proportions, scaled as large as it fits
// and centred, with bars on the two sides left over.

#include "engine/base/Geometry.h"

namespace engine {

enum class DesignFit { kExactFit, kLetterbox };

/// Where the design area is drawn, in output pixels (origin top left).
struct DesignViewport {
  float x = 0, y = 0;  ///< the design area's top left corner
  float pixelsPerPointX = 1, pixelsPerPointY = 1;
  float width = 0, height = 0;  ///< the design area's size on the output
};

/// The design area of `design` points on an output of `outputWidth` x `outputHeight` pixels.
DesignViewport fitDesign(Size design, float outputWidth, float outputHeight, DesignFit fit);

}  // namespace engine
