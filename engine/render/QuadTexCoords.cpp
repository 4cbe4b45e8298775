/*
 * Turns a pixel rectangle into normalised corner coordinates, choosing the corners by orientation
 * and then swapping them for flips.
 */
#include "engine/render/QuadTexCoords.h"

#include <utility>

namespace engine {

std::array<Vec2, 4> quadTexCoords(Size texturePixels, const Rect& source, bool rotated, bool flipX,
                                  bool flipY) {
  // An empty texture divides by 1, not by zero.
  const float w = texturePixels.width > 0 ? texturePixels.width : 1;
  const float h = texturePixels.height > 0 ? texturePixels.height : 1;
  const float u0 = source.minX() / w, u1 = source.maxX() / w;
  const float v0 = source.minY() / h, v1 = source.maxY() / h;  // v grows downwards
  std::array<Vec2, 4> uv;
  if (rotated) {
    // For x 10 to 40 and y 20 to 60 in a 100 x 100 texture, bottom left gets (0.1, 0.2) here but
    // (0.1, 0.6) when not rotated.
    uv[kQuadBottomLeft] = {u0, v0};
    uv[kQuadBottomRight] = {u0, v1};
    uv[kQuadTopRight] = {u1, v1};
    uv[kQuadTopLeft] = {u1, v0};
  } else {
    uv[kQuadBottomLeft] = {u0, v1};
    uv[kQuadBottomRight] = {u1, v1};
    uv[kQuadTopRight] = {u1, v0};
    uv[kQuadTopLeft] = {u0, v0};
  }
  // Swapping after the turn mirrors the picture as shown, not as stored.
  if (flipX) {
    std::swap(uv[kQuadBottomLeft], uv[kQuadBottomRight]);
    std::swap(uv[kQuadTopLeft], uv[kQuadTopRight]);
  }
  if (flipY) {
    std::swap(uv[kQuadBottomLeft], uv[kQuadTopLeft]);
    std::swap(uv[kQuadBottomRight], uv[kQuadTopRight]);
  }
  return uv;
}

}  // namespace engine
