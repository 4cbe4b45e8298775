#pragma once
// Quads of one texture in a node's local space, drawn with one drawTriangles call. Text labels and
// tile layers fill one and draw it through their node's transform.

#include <array>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

class QuadBatch {
 public:
  void clear();
  bool empty() const { return local_.empty(); }
  size_t quadCount() const { return local_.size() / 4; }
  /// Adds the quad `rect` (local points) showing texture coordinates `uv` (QuadCorner order).
  void add(const Rect& rect, const std::array<Vec2, 4>& uv);
  /// One drawTriangles call: the quads mapped by `toWorld`, tinted by `tint`.
  void draw(Renderer& renderer, Texture* texture, const Affine& toWorld, Color4B tint);

 private:
  std::vector<Vertex> local_;
  std::vector<int> indices_;
  std::vector<Vertex> world_;  // scratch, kept between frames
};

}  // namespace engine
