/*
 * Draws a panel's fill and picture, and wraps the visit in a clip rectangle when clipping is on.
 * The anchor is set in init, after the base class has set itself up.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace engine::ui {

Ptr<Layout> Layout::create() {
  return createWith<Layout>();
}

bool Layout::init() {
  if (!Widget::init()) return false;
  setAnchorPoint({0, 0});
  return true;
}

void Layout::setBackGroundColor(Color3B color, uint8_t opacity) {
  fill_ = Color4B{color.r, color.g, color.b, opacity};
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
  background_.load(name, type);
}

void Layout::visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) {
  if (!clipping_ || !isVisible()) {
    Widget::visit(renderer, parentToWorld, parentOpacity);
    return;
  }
  Size size = getContentSize();
  Affine toWorld = parentToWorld * nodeToParentTransform();
  // The clip is in world space, so the panel's own transform is applied here; Widget::visit still
  // gets the parent's. Each push needs its pop, or the clip would stay on for whatever is drawn
  // next.
  renderer.pushClip(toWorld.applyToRect({0, 0, size.width, size.height}));
  Widget::visit(renderer, parentToWorld, parentOpacity);
  renderer.popClip();
}

void Layout::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  if (fill_) {
    Color4B color = *fill_;
    // Only alpha follows the tint: 128 under a tint alpha of 128 gives 64. The fill goes first so
    // that the picture covers it.
    color.a = static_cast<uint8_t>(color.a * tint.a / 255);
    renderer.fillRect(toWorld, getContentSize(), color);
  }
  background_.draw(renderer, toWorld, getContentSize(), tint);
}

}  // namespace engine::ui
