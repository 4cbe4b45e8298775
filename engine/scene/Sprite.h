#pragma once
// A picture on the node tree: a whole texture, a rectangle of one, or a sprite frame of an atlas.
// The content size is the frame's untrimmed size; a trimmed frame is drawn at its offset inside
// it, so that frames of one animation line up. Flipping mirrors the picture inside the content
// rectangle (the node's geometry stays as it is).

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  /// An empty sprite (nothing drawn until it gets a frame).
  static Ptr<Sprite> create();
  /// The image at asset path `path` (through the texture cache); null when it cannot be loaded.
  static Ptr<Sprite> create(const std::string& path);
  static Ptr<Sprite> createWithTexture(Ptr<Texture> texture);
  /// A rectangle of `texture` (pixels, origin top left, as stored when `rotated`).
  static Ptr<Sprite> createWithTexture(Ptr<Texture> texture, Rect rect, bool rotated = false);
  static Ptr<Sprite> createWithSpriteFrame(Ptr<SpriteFrame> frame);
  /// The frame `name` of the sprite-frame cache; null when the cache has none of that name.
  static Ptr<Sprite> createWithSpriteFrameName(const std::string& name);

  bool init() override;
  bool initWithFile(const std::string& path);
  bool initWithTexture(Ptr<Texture> texture);
  bool initWithTexture(Ptr<Texture> texture, Rect rect, bool rotated);
  bool initWithSpriteFrame(Ptr<SpriteFrame> frame);
  bool initWithSpriteFrameName(const std::string& name);

  /// Shows `frame` (its texture, rectangle and offset; the content size becomes its size).
  void setSpriteFrame(Ptr<SpriteFrame> frame);
  /// Shows the cached frame `name`; an unknown name changes nothing.
  void setSpriteFrame(const std::string& name);
  void setDisplayFrame(Ptr<SpriteFrame> frame) { setSpriteFrame(std::move(frame)); }
  void setDisplayFrame(const std::string& name) { setSpriteFrame(name); }
  /// The frame shown (null for a sprite made from a texture or a rectangle of one).
  SpriteFrame* getSpriteFrame() const { return frame_.get(); }
  /// True when the sprite shows `frame`'s texture rectangle.
  bool isFrameDisplayed(const SpriteFrame* frame) const;

  /// Shows the whole of `texture`.
  void setTexture(Ptr<Texture> texture);
  Texture* getTexture() const { return texture_.get(); }
  /// Shows `rect` of the current texture; the content size becomes the rectangle's upright size.
  void setTextureRect(Rect rect, bool rotated = false);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rotated_; }

  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }

  void draw(Renderer& renderer, const Affine& toWorld, Color4B tint) override;
  /// Appends the sprite's quad (two triangles, world space) to a batch.
  void appendQuad(const Affine& toWorld, Color4B tint, std::vector<Vertex>& vertices,
                  std::vector<int>& indices) const;
  /// Where the picture sits in the content rectangle: its lower-left corner (flips honoured).
  Vec2 pictureOrigin() const;
  /// The picture's upright size (the trimmed size of a frame).
  Size pictureSize() const;

 private:
  void show(Ptr<Texture> texture, Rect rect, bool rotated, Vec2 offset, Size contentSize);

  Ptr<Texture> texture_;
  Ptr<SpriteFrame> frame_;
  Rect rect_;
  bool rotated_ = false;
  Vec2 frameOffset_;
  bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
