/*
 * Turns a name format and a run of numbers into animations over cached sprite frames. Every public
 * function ends in numberedFrames, which only looks frames up. The getAnimate forms therefore need
 * their atlas cached beforehand, while getAnimationWithPlist adds it first.
 */
#include "presentation/FrameAnimations.h"

#include <cstdio>

#include "engine/assets/SpriteFrameCache.h"

namespace {

// The format goes to snprintf as it is, so it must hold exactly one int conversion:
// "tail1_%02d.png" with 7 gives "tail1_07.png". Names are cut at 255 characters.
std::string frameName(const std::string& format, int number) {
  char name[256];
  std::snprintf(name, sizeof name, format.c_str(), number);
  return name;
}

engine::Ptr<engine::Animation> numberedFrames(const std::string& format, int first, int count,
                                              float delay, unsigned loops) {
  auto& cache = engine::SpriteFrameCache::instance();
  std::vector<engine::Ptr<engine::SpriteFrame>> frames;
  // A missing number leaves no pause, so the pass gets shorter: 28 of 30 frames found means 28
  // delays.
  for (int number = first; number < first + count; ++number)
    if (engine::SpriteFrame* frame = cache.getSpriteFrameByName(frameName(format, number)))
      frames.emplace_back(frame);
  return engine::Animation::createWithSpriteFrames(std::move(frames), delay, loops);
}

}  // namespace

engine::Ptr<engine::Animate> getAnimate(const std::string& format, int count, float delay) {
  return engine::Animate::create(numberedFrames(format, 1, count, delay, 1));
}

engine::Ptr<engine::RepeatForever> getAnimate(const std::string& format, int count, float delay,
                                              bool) {
  return engine::RepeatForever::create(getAnimate(format, count, delay));
}

engine::Ptr<engine::Animation> getAnimationWithPlist(const std::string& plist,
                                                     const std::string& format, int count,
                                                     int first, float delay, unsigned loops) {
  engine::SpriteFrameCache::instance().addSpriteFramesWithFile(plist);
  return numberedFrames(format, first, count, delay, loops);
}
