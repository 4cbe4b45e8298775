/*
 * Computes a scale per axis, evens them out for letterbox, and centres the result; an empty design
 * or output gives the default viewport, of zero size.
 */
#include "engine/render/DesignFit.h"

#include <algorithm>

namespace engine {

DesignViewport fitDesign(Size design, float outputWidth, float outputHeight, DesignFit fit) {
  DesignViewport view;
  if (design.width <= 0 || design.height <= 0 || outputWidth <= 0 || outputHeight <= 0)
    return view;  // nothing to map yet (a window being created has no size)
  view.pixelsPerPointX = outputWidth / design.width;
  view.pixelsPerPointY = outputHeight / design.height;
  if (fit == DesignFit::kLetterbox) {
    // The smaller ratio fits both ways: 800 x 600 on 1600 x 900 gives min(2, 1.5) = 1.5, so 1200 x
    // 900 at x = 200, y = 0.
    const float scale = std::min(view.pixelsPerPointX, view.pixelsPerPointY);
    view.pixelsPerPointX = view.pixelsPerPointY = scale;
  }
  view.width = design.width * view.pixelsPerPointX;
  view.height = design.height * view.pixelsPerPointY;
  view.x = (outputWidth - view.width) / 2;
  view.y = (outputHeight - view.height) / 2;
  return view;
}

}  // namespace engine
