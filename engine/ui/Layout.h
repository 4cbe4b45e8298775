#pragma once
// A panel: a widget that holds other widgets, optionally over a colour fill and/or a picture
// stretched over its content rectangle, optionally clipping its children to that rectangle.
// Its anchor defaults to its bottom-left corner.

#include <optional>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

class Layout : public Widget {
 public:
  static Ptr<Layout> create();
  bool init() override;

  /// Fills the panel with `color` at `opacity` (0–255); clearBackGroundColor removes the fill.
  void setBackGroundColor(Color3B color, uint8_t opacity = 255);
  void clearBackGroundColor() { fill_.reset(); }
  /// A picture stretched over the panel (an empty name removes it).
  void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::Local);

  void setClippingEnabled(bool enabled) { clipping_ = enabled; }
  bool isClippingEnabled() const { return clipping_; }
  bool isClippingChildren() const override { return clipping_; }

  void visit(Renderer& renderer, const Affine& parentToWorld, uint8_t parentOpacity) override;
  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  std::optional<Color4B> fill_;
  WidgetPicture background_;
  bool clipping_ = false;
};

}  // namespace engine::ui
