/*
 * Uses a sprite as a store of texture, rectangle and sizes, and draws from it without putting it
 * in the tree. Drawing cuts the wanted slice in untrimmed picture units, maps the cut to the
 * stored texture rectangle, then stretches the result to the box. With no picture loaded it draws
 * nothing and has zero size.
 */
#include "engine/ui/WidgetPicture.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine::ui {

bool WidgetPicture::load(const std::string& name, TextureResType type) {
  // Dropping the old picture first means a failed load leaves none, not the previous one.
  sprite_ = nullptr;
  if (name.empty()) return true;
  sprite_ = type == TextureResType::Plist ? Sprite::createWithSpriteFrameName(name)
                                          : Sprite::create(name);
  return sprite_ != nullptr;
}

bool WidgetPicture::load(const PictureSource& source) {
  return source.frame.empty() ? load(source.file, TextureResType::Local)
                              : load(source.frame, TextureResType::Plist);
}

Size WidgetPicture::size() const {
  return sprite_ ? sprite_->getContentSize() : Size{};
}

void WidgetPicture::draw(Renderer& renderer, const Affine& toWorld, Size box, Color4B tint,
                         float fromX, float toX) const {
  if (!sprite_ || !sprite_->getTexture()) return;
  Size content = sprite_->getContentSize();
  if (content.width <= 0 || content.height <= 0) return;
  // A trimmed frame covers only part of its untrimmed box; clip the slice against that part.
  Vec2 origin = sprite_->pictureOrigin();
  Size picture = sprite_->pictureSize();
  // With content 100 wide, a picture 60 wide at 10 and a slice of 0 to 0.5, x0 is 10 and x1 is 50,
  // so u runs from 0 to about 0.67.
  float x0 = std::max(origin.x, fromX * content.width);
  float x1 = std::min(origin.x + picture.width, toX * content.width);
  if (x1 <= x0 || picture.width <= 0) return;
  float u0 = (x0 - origin.x) / picture.width, u1 = (x1 - origin.x) / picture.width;
  Rect source = sprite_->getTextureRect();
  bool rotated = sprite_->isTextureRectRotated();
  // Stored turned 90° clockwise, the picture's width runs down the stored rectangle.
  if (rotated) {
    source = {source.minX(), source.minY() + u0 * source.size.height, source.size.width,
              (u1 - u0) * source.size.height};
  } else {
    source = {source.minX() + u0 * source.size.width, source.minY(), (u1 - u0) * source.size.width,
              source.size.height};
  }
  // The translation acts before the stretch, so with content 100 and a box 200 wide an x0 of 10
  // lands at 20.
  Affine stretch{box.width / content.width, 0, 0, box.height / content.height, 0, 0};
  renderer.drawTexture(sprite_->getTexture(), source, rotated,
                       toWorld * stretch * Affine::translation(x0, origin.y),
                       {x1 - x0, picture.height}, tint);
}

}  // namespace engine::ui
