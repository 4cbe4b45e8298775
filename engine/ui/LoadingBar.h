#pragma once
// A bar that shows `percent` (0–100) of its picture: from the left edge (Left, the default) or
// from the right edge (Right). Without a size of its own it takes the picture's size.

#include "engine/ui/LayoutData.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui {

class LoadingBar : public Widget {
 public:
  static Ptr<LoadingBar> create();
  void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
  void setSize(Size size);
  /// Clamped to 0–100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setDirection(LoadingBarDirection direction) { direction_ = direction; }
  LoadingBarDirection getDirection() const { return direction_; }

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;

 private:
  WidgetPicture picture_;
  bool sizeFixed_ = false;
  float percent_ = 100;
  LoadingBarDirection direction_ = LoadingBarDirection::Left;
};

}  // namespace engine::ui
