#pragma once
// Animations kept by name, so that screens build them once and play them anywhere.

#include <map>
#include <string>

#include "engine/assets/Animation.h"

namespace engine {

class AnimationCache {
 public:
  static AnimationCache& instance();

  void addAnimation(Ptr<Animation> animation, const std::string& name);
  /// The animation named `name`, or null.
  Animation* getAnimation(const std::string& name) const;
  void removeAnimation(const std::string& name);
  void removeAllAnimations();

 private:
  AnimationCache() = default;
  std::map<std::string, Ptr<Animation>> animations_;
};

}  // namespace engine
