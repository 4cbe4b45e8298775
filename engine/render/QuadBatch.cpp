/*
 * Collects rectangles as four corners and six indices each and transforms the corners only when
 * drawing, so a filled batch can be drawn again with another transform or tint.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/QuadTexCoords.h"

namespace engine {

void QuadBatch::clear() {
  local_.clear();
  indices_.clear();
}

void QuadBatch::add(const Rect& rect, const std::array<Vec2, 4>& uv) {
  int first = static_cast<int>(local_.size());
  local_.push_back({{rect.minX(), rect.minY()}, uv[kQuadBottomLeft], {}});
  local_.push_back({{rect.maxX(), rect.minY()}, uv[kQuadBottomRight], {}});
  local_.push_back({{rect.maxX(), rect.maxY()}, uv[kQuadTopRight], {}});
  local_.push_back({{rect.minX(), rect.maxY()}, uv[kQuadTopLeft], {}});
  // Two triangles share the diagonal from corner 0 to corner 2; a second quad (first = 4) adds 4,
  // 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void QuadBatch::draw(Renderer& renderer, Texture* texture, const Affine& toWorld, Color4B tint) {
  if (local_.empty() || tint.a == 0) return;
  world_.resize(local_.size());
  for (size_t i = 0; i < local_.size(); ++i) {
    world_[i] = {toWorld.apply(local_[i].position), local_[i].uv, tint};
  }
  renderer.drawTriangles(texture, world_, indices_);
}

}  // namespace engine
