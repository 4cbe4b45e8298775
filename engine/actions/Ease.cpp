/*
 * Forwards start, update and stop to an inner action, bending t on the way.
 */
#include "engine/actions/Ease.h"

namespace engine {

bool ActionEase::initWithAction(Ptr<ActionInterval> inner) {
  if (!inner) return false;
  inner_ = std::move(inner);
  duration_ = inner_->getDuration();
  return true;
}

Ptr<ActionInterval> ActionEase::cloneInner() const {
  return Ptr<ActionInterval>(inner_->clone());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
  // The end skips the curve, so the inner action finishes on exactly 1.
  inner_->update(t >= 1 ? 1 : ease(t));
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

}  // namespace engine
