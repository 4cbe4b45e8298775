#include "engine/actions/Rotate.h"

#include <cmath>

namespace engine {

Ptr<RotateTo> RotateTo::create(float duration, float degrees) {
  Ptr<RotateTo> action(new RotateTo());
  action->duration_ = duration;
  action->end_ = degrees;
  return action;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
  // The short way round: a turn of at most 180° either way.
  delta_ = std::remainder(end_ - start_, 360.0f);
}

void RotateTo::update(float t) {
  if (!target_) return;
  // The last step lands on the requested angle exactly, not on an equivalent one.
  target_->setRotation(t >= 1 ? end_ : start_ + delta_ * t);
}

Ptr<Action> RotateTo::clone() const {
  return withTagOf(create(duration_, end_));
}

Ptr<RotateBy> RotateBy::create(float duration, float degrees) {
  Ptr<RotateBy> action(new RotateBy());
  action->duration_ = duration;
  action->delta_ = degrees;
  return action;
}

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

Ptr<Action> RotateBy::clone() const {
  return withTagOf(create(duration_, delta_));
}

}  // namespace engine
