/*
 * Shows a rectangle of a texture as a node, allowing for atlas frames that are trimmed or stored
 * turned. The init and set functions end in show(), which replaces texture, rectangle, offset and
 * content size together so that they stay in step. Drawing reads that state back: pictureOrigin()
 * and pictureSize() place the picture for both draw(), which goes straight to the renderer, and
 * appendQuad(), which adds the same rectangle to a batch. frame_ only records which frame was set
 * and is cleared when a texture or rectangle replaces it.
 */
#include "engine/scene/Sprite.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/QuadTexCoords.h"

namespace engine {

Ptr<Sprite> Sprite::create() {
  return createWith<Sprite>();
}

Ptr<Sprite> Sprite::create(const std::string& path) {
  Ptr<Sprite> sprite(new Sprite());
  // On failure the local pointer is the only owner, so the half-made sprite is freed here.
  return sprite->initWithFile(path) ? sprite : nullptr;
}

Ptr<Sprite> Sprite::createWithTexture(Ptr<Texture> texture) {
  Ptr<Sprite> sprite(new Sprite());
  return sprite->initWithTexture(std::move(texture)) ? sprite : nullptr;
}

Ptr<Sprite> Sprite::createWithTexture(Ptr<Texture> texture, Rect rect, bool rotated) {
  Ptr<Sprite> sprite(new Sprite());
  return sprite->initWithTexture(std::move(texture), rect, rotated) ? sprite : nullptr;
}

Ptr<Sprite> Sprite::createWithSpriteFrame(Ptr<SpriteFrame> frame) {
  Ptr<Sprite> sprite(new Sprite());
  return sprite->initWithSpriteFrame(std::move(frame)) ? sprite : nullptr;
}

Ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
  Ptr<Sprite> sprite(new Sprite());
  return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

bool Sprite::init() {
  if (!Node::init()) return false;
  // Sprites are placed, scaled and turned about their centre.
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool Sprite::initWithFile(const std::string& path) {
  return initWithTexture(TextureCache::instance().addImage(path));
}

bool Sprite::initWithTexture(Ptr<Texture> texture) {
  if (!texture) return false;
  // Measured before the call below moves the texture away.
  Rect whole(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh()));
  return initWithTexture(std::move(texture), whole, false);
}

bool Sprite::initWithTexture(Ptr<Texture> texture, Rect rect, bool rotated) {
  if (!texture || !init()) return false;
  // A rotated rectangle is given as stored, so its sides swap for display: 30 x 50 in the texture
  // shows as 50 x 30.
  Size upright = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
  show(std::move(texture), rect, rotated, {}, upright);
  return true;
}

bool Sprite::initWithSpriteFrame(Ptr<SpriteFrame> frame) {
  if (!frame || !init()) return false;
  setSpriteFrame(std::move(frame));
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
  return initWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

void Sprite::show(Ptr<Texture> texture, Rect rect, bool rotated, Vec2 offset, Size contentSize) {
  texture_ = std::move(texture);
  rect_ = rect;
  rotated_ = rotated;
  frameOffset_ = offset;
  setContentSize(contentSize);
}

void Sprite::setSpriteFrame(Ptr<SpriteFrame> frame) {
  if (!frame) return;
  // Reads everything from the frame before the next line moves the pointer into frame_.
  show(frame->texture(), frame->rect(), frame->isRotated(), frame->offset(), frame->originalSize());
  frame_ = std::move(frame);
}

void Sprite::setSpriteFrame(const std::string& name) {
  setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
  if (!frame) return false;
  // Equal fields count as well as the same object, so a sprite made from a bare texture rectangle
  // can match a frame. The untrimmed size is not compared.
  return frame == frame_.get() ||
         (frame->texture() == texture_.get() && frame->rect() == rect_ &&
          frame->isRotated() == rotated_ && frame->offset() == frameOffset_);
}

void Sprite::setTexture(Ptr<Texture> texture) {
  if (!texture) return;
  frame_ = nullptr;
  Rect whole(0, 0, float(texture->pixelsWide()), float(texture->pixelsHigh()));
  show(std::move(texture), whole, false, {}, {whole.size.width, whole.size.height});
}

void Sprite::setTextureRect(Rect rect, bool rotated) {
  // The rectangle no longer comes from a frame; the texture stays, and the trim offset goes back
  // to zero below.
  frame_ = nullptr;
  Size upright = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
  show(texture_, rect, rotated, {}, upright);
}

Size Sprite::pictureSize() const {
  return rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
}

Vec2 Sprite::pictureOrigin() const {
  // The frame offset is measured from the untrimmed centre; a flip mirrors it.
  Size content = getContentSize(), picture = pictureSize();
  float dx = flipX_ ? -frameOffset_.x : frameOffset_.x;
  float dy = flipY_ ? -frameOffset_.y : frameOffset_.y;
  // Centres the picture in the content, then shifts it by the offset. Content 100 x 80, picture 60
  // x 40 and offset (10, -5) give (30, 15); with flipX_ the x becomes -10 + 20 = 10.
  return {dx + (content.width - picture.width) / 2, dy + (content.height - picture.height) / 2};
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, Color4B tint) {
  if (!texture_) return;
  Vec2 origin = pictureOrigin();
  // The translation applies first, in local space, so the trimmed picture turns and scales with
  // the node about the node's anchor.
  renderer.drawTexture(texture_.get(), rect_, rotated_,
                       toWorld * Affine::translation(origin.x, origin.y), pictureSize(), tint,
                       flipX_, flipY_);
}

void Sprite::appendQuad(const Affine& toWorld, Color4B tint, std::vector<Vertex>& vertices,
                        std::vector<int>& indices) const {
  if (!texture_) return;
  Vec2 origin = pictureOrigin();
  Size size = pictureSize();
  // Flips mirror the texture coordinates here; the corners feel them only through the origin.
  std::array<Vec2, 4> uv = quadTexCoords(texture_->contentSize(), rect_, rotated_, flipX_, flipY_);
  // Runs from the lower left along the bottom edge and back over the top. The order must match uv,
  // since the two are paired by index.
  const Vec2 corners[4] = {origin,
                           {origin.x + size.width, origin.y},
                           {origin.x + size.width, origin.y + size.height},
                           {origin.x, origin.y + size.height}};
  // Indices count from the vertices already in the batch: with 8 there, this quad adds 8, 9, 10
  // and 8, 10, 11, two triangles sharing a diagonal.
  int first = static_cast<int>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({toWorld.apply(corners[i]), uv[i], tint});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
}

}  // namespace engine
