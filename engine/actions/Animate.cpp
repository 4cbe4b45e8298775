/*
 * Shows the frames of an Animation on a Sprite by turning normalised time into a frame index.
 * startWithTarget remembers the sprite's current frame, update picks an index, showFrame swaps the
 * picture only when the index changes, and stop may put the remembered frame back. Targets that
 * are not sprites are left alone.
 */
#include "engine/actions/Animate.h"

#include <cmath>
#include <cstdint>

#include "engine/scene/Sprite.h"

namespace engine {

Ptr<Animate> Animate::create(Ptr<Animation> animation) {
  if (!animation) return nullptr;
  Ptr<Animate> animate(new Animate());
  animate->animation_ = std::move(animation);
  animate->setDuration(
      static_cast<float>(animate->animation_->getDuration() * animate->animation_->getLoops()));
  return animate;
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* sprite = dynamic_cast<Sprite*>(target);
  originalFrame_ = sprite ? sprite->getSpriteFrame() : nullptr;
  // No frame index equals SIZE_MAX, so the first showFrame after a start is not skipped.
  shown_ = SIZE_MAX;
}

void Animate::stop() {
  // Runs before the base stop, which nulls target_ and would leave nothing to restore.
  if (animation_->getRestoreOriginalFrame() && originalFrame_) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(originalFrame_);
  }
  originalFrame_ = nullptr;
  ActionInterval::stop();
}

void Animate::update(float t) {
  const size_t count = animation_->getFrames().size();
  const double delay = animation_->getDelayPerUnit();
  if (count == 0) return;
  if (t >= 1 || delay <= 0) {
    showFrame(count - 1);
    return;
  }
  // Measured in seconds from the start (t alone would lose the frame within a long loop count).
  double units = std::floor(double(t) * getDuration() / delay);
  // With 4 frames, a 0.1 s delay and a 0.8 s duration, t = 0.7 gives 5.6 units, floored to 5, so
  // frame 1 of the second pass.
  showFrame(static_cast<size_t>(std::fmod(std::max(units, 0.0), double(count))));
}

void Animate::showFrame(size_t index) {
  if (index == shown_) return;
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (!sprite) return;
  sprite->setSpriteFrame(animation_->getFrames()[index]);
  shown_ = index;
}

Ptr<Action> Animate::clone() const {
  return create(animation_);
}

}  // namespace engine
