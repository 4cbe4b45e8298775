/*
 * Shows one picture over the widget's content rectangle. Loading a picture resizes the widget
 * until setSize has been called; from then on the size stays and each new picture is stretched to
 * it.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

Ptr<ImageView> ImageView::create() {
  return createWith<ImageView>();
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
  picture_.load(name, type);
  pictureName_ = name;
  if (!sizeFixed_) setContentSize(picture_.size());
}

void ImageView::setSize(Size size) {
  sizeFixed_ = true;
  setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  picture_.draw(renderer, toWorld, getContentSize(), tint);
}

}  // namespace engine::ui
