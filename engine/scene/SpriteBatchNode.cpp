/*
 * Gathers the quads of nested sprites that share one texture and hands them to the renderer
 * together. visit() starts each frame with empty buffers, collect() walks the children recursively
 * and appends to vertices_ and indices_, and flush() draws what has gathered and empties both. A
 * child that cannot join is drawn through its own visit(), after a flush.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Integer scaling that rounds down: 128 under a parent at 128 gives 128 * 128 / 255 = 64, while a
// parent at 255 changes nothing.
uint8_t displayedOpacity(const Node& node, uint8_t parentOpacity) {
  return static_cast<uint8_t>(node.getOpacity() * parentOpacity / 255);
}

}  // namespace

Ptr<SpriteBatchNode> SpriteBatchNode::create(const std::string& path) {
  return createWithTexture(TextureCache::instance().addImage(path));
}

Ptr<SpriteBatchNode> SpriteBatchNode::createWithTexture(Ptr<Texture> texture) {
  Ptr<SpriteBatchNode> batch(new SpriteBatchNode());
  return batch->initWithTexture(std::move(texture)) ? batch : nullptr;
}

bool SpriteBatchNode::initWithTexture(Ptr<Texture> texture) {
  if (!texture || !init()) return false;
  texture_ = std::move(texture);
  return true;
}

void SpriteBatchNode::visit(Renderer& renderer, const Affine& parentToWorld,
                            uint8_t parentOpacity) {
  if (!isVisible()) return;
  vertices_.clear();
  indices_.clear();
  Affine toWorld = parentToWorld * nodeToParentTransform();
  uint8_t opacity = isCascadeOpacityEnabled() ? displayedOpacity(*this, parentOpacity) : 255;
  for (const Ptr<Node>& child : getChildren()) collect(renderer, *child, toWorld, opacity);
  flush(renderer);
}

void SpriteBatchNode::collect(Renderer& renderer, Node& node, const Affine& parentToWorld,
                              uint8_t parentOpacity) {
  if (!node.isVisible()) return;
  auto* sprite = dynamic_cast<Sprite*>(&node);
  // A sprite with no texture of its own still joins the batch.
  if (!sprite || (sprite->getTexture() && sprite->getTexture() != texture_.get())) {
    // Not ours to batch: keep the draw order by drawing what came before first.
    flush(renderer);
    node.visit(renderer, parentToWorld, parentOpacity);
    return;
  }
  Affine toWorld = parentToWorld * node.nodeToParentTransform();
  uint8_t opacity = displayedOpacity(node, parentOpacity);
  // Passing on 255 keeps this node's opacity out of its children's product.
  uint8_t childOpacity = node.isCascadeOpacityEnabled() ? opacity : 255;
  const auto& children = node.getChildren();
  size_t i = 0;
  // Stops at the first child at 0 or above, so it relies on children sorted by z order: -2, -1, 0,
  // 3 puts two before this sprite's quad and two after.
  for (; i < children.size() && children[i]->getZOrder() < 0; ++i) {
    collect(renderer, *children[i], toWorld, childOpacity);
  }
  Color3B color = node.getColor();
  sprite->appendQuad(toWorld, {color.r, color.g, color.b, opacity}, vertices_, indices_);
  for (; i < children.size(); ++i) collect(renderer, *children[i], toWorld, childOpacity);
}

void SpriteBatchNode::flush(Renderer& renderer) {
  if (indices_.empty()) return;
  renderer.drawTriangles(texture_.get(), vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
