/*
 * Splits one RGBA colour into the node's colour and opacity, so fades and cascaded opacity work on
 * the fill as on other nodes.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"

namespace engine {

Ptr<LayerColor> LayerColor::create(Color4B color) {
  return createWith<LayerColor>(color);
}

Ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
  return createWith<LayerColor>(color, width, height);
}

bool LayerColor::init() {
  return init(Color4B{0, 0, 0, 0});
}

bool LayerColor::init(Color4B color) {
  if (!Layer::init()) return false;
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  return true;
}

bool LayerColor::init(Color4B color, float width, float height) {
  if (!init(color)) return false;
  // Replaces the full size that Layer::init has just set.
  setContentSize({width, height});
  return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  // The tint's alpha already includes the parents' opacity; at 0 no fill is issued.
  if (tint.a > 0) renderer.fillRect(toWorld, getContentSize(), tint);
}

}  // namespace engine
