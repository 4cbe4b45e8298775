/*
 * Keeps one picture and a percentage, and at draw time turns the percentage into a slice of the
 * picture's width.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

Ptr<LoadingBar> LoadingBar::create() {
  return createWith<LoadingBar>();
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
  picture_.load(name, type);
  if (!sizeFixed_) setContentSize(picture_.size());
}

void LoadingBar::setSize(Size size) {
  sizeFixed_ = true;
  setContentSize(size);
}

void LoadingBar::setPercent(float percent) {
  percent_ = percent >= 0 ? std::min(percent, 100.f) : 0;  // NaN reads as empty
}

void LoadingBar::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  float shown = percent_ / 100;
  // At 30 percent, Left shows the fractions 0 to 0.3 and Right shows 0.7 to 1.
  float from = direction_ == LoadingBarDirection::Left ? 0 : 1 - shown;
  picture_.draw(renderer, toWorld, getContentSize(), tint, from, from + shown);
}

}  // namespace engine::ui
