/*
 * Interpolates a node's x and y scale from the values read at start to an end pair. The relative
 * form reuses that stepping and only computes the end pair when it starts.
 */
#include "engine/actions/Scale.h"

namespace engine {

Ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

Ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
  Ptr<ScaleTo> action(new ScaleTo());
  action->duration_ = duration;
  action->endX_ = scaleX;
  action->endY_ = scaleY;
  return action;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->getScaleX();
  startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

Ptr<Action> ScaleTo::clone() const {
  return withTagOf(create(duration_, endX_, endY_));
}

Ptr<ScaleBy> ScaleBy::create(float duration, float factor) {
  return create(duration, factor, factor);
}

Ptr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
  Ptr<ScaleBy> action(new ScaleBy());
  action->duration_ = duration;
  action->factorX_ = factorX;
  action->factorY_ = factorY;
  return action;
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Must follow the base start, which reads startX_ and startY_. A node at scale 2 with factor 1.5
  // ends at 3; running the action again takes it from 3 to 4.5.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

Ptr<Action> ScaleBy::clone() const {
  // Copies the factors, not the computed ends, so the clone multiplies whatever scale its own
  // target has.
  return withTagOf(create(duration_, factorX_, factorY_));
}

}  // namespace engine
