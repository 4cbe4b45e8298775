#pragma once
// A named piece of a texture, as atlases describe them: the rectangle in the texture (pixels,
// origin top left), whether it is stored rotated 90° clockwise, and for trimmed frames the offset
// of the trimmed rectangle's centre from the original's centre and the original (untrimmed) size.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
 public:
  static Ptr<SpriteFrame> create(Ptr<Texture> texture, Rect rectInPixels, bool rotated = false,
                                 Vec2 offset = {}, Size originalSize = {});
  /// The whole texture as one frame.
  static Ptr<SpriteFrame> createWithTexture(Ptr<Texture> texture);

  Texture* texture() const { return texture_.get(); }
  /// Rectangle in the texture, in pixels, as the frame is stored (rotated: width and height
  /// swapped).
  const Rect& rect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  /// Offset of the trimmed picture's centre from the untrimmed centre (points, y up).
  Vec2 offset() const { return offset_; }
  /// Size of the untrimmed picture: the content size of a sprite made from this frame.
  Size originalSize() const { return originalSize_; }
  /// Size of the picture as shown (the trimmed rectangle, upright).
  Size trimmedSize() const;

 private:
  SpriteFrame() = default;
  Ptr<Texture> texture_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
