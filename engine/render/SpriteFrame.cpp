/*
 * Builds frames that hold on to their texture, giving null when there is none, and works out the
 * upright size of those stored turned.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

Ptr<SpriteFrame> SpriteFrame::create(Ptr<Texture> texture, Rect rectInPixels, bool rotated,
                                     Vec2 offset, Size originalSize) {
  if (!texture) return nullptr;
  Ptr<SpriteFrame> frame(new SpriteFrame());
  frame->texture_ = std::move(texture);
  frame->rect_ = rectInPixels;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  // No original size means an untrimmed frame. trimmedSize() reads rect_ and rotated_, so both are
  // set before this.
  if (originalSize.width <= 0 || originalSize.height <= 0) originalSize = frame->trimmedSize();
  frame->originalSize_ = originalSize;
  return frame;
}

Ptr<SpriteFrame> SpriteFrame::createWithTexture(Ptr<Texture> texture) {
  if (!texture) return nullptr;
  Rect whole(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh()));
  return create(std::move(texture), whole);
}

Size SpriteFrame::trimmedSize() const {
  // A rotated frame stored as 30 × 50 is shown as 50 × 30.
  return rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
}

}  // namespace engine
