#pragma once
// Texture coordinates of a quad that shows one rectangle of a texture: the one rule for rotated
// and flipped pictures, shared by single draws and batches.

#include <array>

#include "engine/base/Geometry.h"

namespace engine {

/// Corner order of a quad in its local space.
enum QuadCorner { kQuadBottomLeft, kQuadBottomRight, kQuadTopRight, kQuadTopLeft };

/// Normalised coordinates (origin top left) of the quad corners, in QuadCorner order, showing
/// `source` (pixels, as stored) of a texture of `texturePixels`. A rotated source is stored turned
/// 90° clockwise: the picture's left edge runs along the stored top edge.
std::array<Vec2, 4> quadTexCoords(Size texturePixels, const Rect& source, bool rotated,
                                  bool flipX = false, bool flipY = false);

}  // namespace engine
