#pragma once
// Draws its sprites that share its texture with one drawTriangles call. Sprites (and sprites inside
// them) are collected in draw order; any other child is drawn as usual, between two batches.

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class SpriteBatchNode : public Node {
 public:
  /// A batch on the image at asset path `path`; null when it cannot be loaded.
  static Ptr<SpriteBatchNode> create(const std::string& path);
  static Ptr<SpriteBatchNode> createWithTexture(Ptr<Texture> texture);

  bool initWithTexture(Ptr<Texture> texture);
  Texture* getTexture() const { return texture_.get(); }

  void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;

 private:
  void collect(Renderer& renderer, Node& node, const Affine& parentToWorld, uint8_t parentOpacity);
  void flush(Renderer& renderer);

  Ptr<Texture> texture_;
  std::vector<Vertex> vertices_;  // kept between frames to spare allocations
  std::vector<int> indices_;
};

}  // namespace engine
