/*
 * Moves a node linearly by a displacement, writing the position at each step and remembering it to
 * detect movement from elsewhere. The absolute form derives its displacement at start.
 */
#include "engine/actions/Move.h"

namespace engine {

Ptr<MoveBy> MoveBy::create(float duration, Vec2 delta) {
  Ptr<MoveBy> action(new MoveBy());
  action->duration_ = duration;
  action->delta_ = delta;
  return action;
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (!target_) return;
  // Whatever moved the node since the last step moves the path too.
  start_ += target_->getPosition() - previous_;
  // If something else pushed the node 5 points right since the last step, start_ has moved by 5
  // too, so this write keeps the push.
  previous_ = start_ + delta_ * t;
  target_->setPosition(previous_);
}

Ptr<Action> MoveBy::clone() const {
  return withTagOf(create(duration_, delta_));
}

Ptr<MoveTo> MoveTo::create(float duration, Vec2 position) {
  Ptr<MoveTo> action(new MoveTo());
  action->duration_ = duration;
  action->end_ = position;
  return action;
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  delta_ = end_ - target->getPosition();
}

Ptr<Action> MoveTo::clone() const {
  return withTagOf(create(duration_, end_));
}

}  // namespace engine
