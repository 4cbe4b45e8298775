/*
 * Moves a node along a straight displacement with parabolic hops laid over it. The absolute form
 * only works out its displacement at start and leaves the stepping to the relative one.
 */
#include "engine/actions/Jump.h"

#include <algorithm>
#include <cmath>

namespace engine {

Ptr<JumpBy> JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
  Ptr<JumpBy> action(new JumpBy());
  action->duration_ = duration;
  action->delta_ = delta;
  action->height_ = height;
  // With zero hops the lift would stay 0 and the jump would flatten into a plain move.
  action->jumps_ = std::max(1, jumps);
  return action;
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
  if (!target_) return;
  // Each hop is a parabola 4h·f·(1 − f) over its share f of the time.
  float hop = t >= 1 ? 0 : std::fmod(t * jumps_, 1.0f);
  // Height 100 with 2 jumps: t = 0.25 gives hop 0.5 and lift 100, the top of the first arc; t =
  // 0.5 gives hop 0, back on the line.
  float lift = height_ * 4 * hop * (1 - hop);
  start_ += target_->getPosition() - previous_;
  previous_ = start_ + Vec2{delta_.x * t, delta_.y * t + lift};
  target_->setPosition(previous_);
}

Ptr<Action> JumpBy::clone() const {
  return withTagOf(create(duration_, delta_, height_, jumps_));
}

Ptr<JumpTo> JumpTo::create(float duration, Vec2 position, float height, int jumps) {
  Ptr<JumpTo> action(new JumpTo());
  action->duration_ = duration;
  action->end_ = position;
  action->height_ = height;
  action->jumps_ = std::max(1, jumps);
  return action;
}

void JumpTo::startWithTarget(Node* target) {
  JumpBy::startWithTarget(target);
  delta_ = end_ - target->getPosition();
}

Ptr<Action> JumpTo::clone() const {
  return withTagOf(create(duration_, end_, height_, jumps_));
}

}  // namespace engine
