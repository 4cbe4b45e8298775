/*
 * Toggles a node's visibility by where t falls within equal slices, and puts back the visibility
 * saved at start, both at t = 1 and on stop.
 */
#include "engine/actions/Blink.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ptr<Blink> Blink::create(float duration, int times) {
  Ptr<Blink> action(new Blink());
  action->duration_ = duration;
  // At least 1, since update divides by it.
  action->times_ = std::max(1, times);
  return action;
}

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
  if (!target_) return;
  if (t >= 1) {
    target_->setVisible(originalVisible_);
    return;
  }
  // Each blink: hidden for the first half of its slice, shown for the second.
  float slice = 1.0f / times_;
  // With times_ = 2 the slice is 0.5: t = 0.6 lies 0.1 in and hides, t = 0.8 lies 0.3 in and
  // shows.
  target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
  // Needs target_, so it comes before the base stop clears it.
  if (target_) target_->setVisible(originalVisible_);
  ActionInterval::stop();
}

Ptr<Action> Blink::clone() const {
  return withTagOf(create(duration_, times_));
}

}  // namespace engine
