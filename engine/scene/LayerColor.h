#pragma once
// A layer filled with one colour (the colour's alpha is the layer's opacity).

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
 public:
  /// Full design size.
  static Ptr<LayerColor> create(Color4B color);
  static Ptr<LayerColor> create(Color4B color, float width, float height);
  bool init() override;
  bool init(Color4B color);
  bool init(Color4B color, float width, float height);

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;
};

}  // namespace engine
