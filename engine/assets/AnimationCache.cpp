/*
 * Maps names to shared animations in one process-wide instance.
 */
#include "engine/assets/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::instance() {
  static AnimationCache cache;
  return cache;
}

void AnimationCache::addAnimation(Ptr<Animation> animation, const std::string& name) {
  // A null animation leaves the existing entry in place; a name already in use gets the new
  // animation.
  if (animation) animations_[name] = std::move(animation);
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
  auto found = animations_.find(name);
  // The cache keeps its own reference; the caller gets a plain pointer.
  return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
  animations_.erase(name);
}

void AnimationCache::removeAllAnimations() {
  animations_.clear();
}

}  // namespace engine
