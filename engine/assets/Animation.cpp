/*
 * Builds frame lists that never hold a null entry, since each way of adding a frame ends in
 * addSpriteFrame.
 */
#include "engine/assets/Animation.h"

#include "engine/assets/TextureCache.h"

namespace engine {

Ptr<Animation> Animation::create() {
  // The constructor is private, so `new` has to be called from inside the class.
  return Ptr<Animation>(new Animation());
}

Ptr<Animation> Animation::createWithSpriteFrames(std::vector<Ptr<SpriteFrame>> frames,
                                                 float delayPerUnit, unsigned loops) {
  Ptr<Animation> animation = create();
  for (auto& frame : frames) animation->addSpriteFrame(std::move(frame));
  animation->delayPerUnit_ = delayPerUnit;
  animation->loops_ = loops;
  return animation;
}

void Animation::addSpriteFrame(Ptr<SpriteFrame> frame) {
  // A null frame is dropped, so getDuration counts only real frames.
  if (frame) frames_.push_back(std::move(frame));
}

void Animation::addSpriteFrameWithFile(const std::string& path) {
  addSpriteFrame(SpriteFrame::createWithTexture(TextureCache::instance().addImage(path)));
}

}  // namespace engine
