/*
 * Turns frame time into update(t) calls: ActionInterval adds up dt and passes on elapsed/duration,
 * while ActionInstant fires update(1) at once and hands its whole dt on as overshoot.
 * startWithTarget resets the clock, so an action can run again.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  firstTick_ = true;
}

void ActionInterval::step(float dt) {
  if (firstTick_)
    firstTick_ = false, elapsed_ = std::max(0.0f, dt);
  else
    elapsed_ += std::max(0.0f, dt);
  update(progress());
}

float ActionInterval::progress() const {
  // Testing the end first also keeps a zero duration away from the division below.
  if (elapsed_ + kActionTimeEpsilon >= duration_) return 1;
  return float(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

bool ActionInterval::isDone() const {
  // Without the firstTick_ check a zero-length action would count as done before its update(1)
  // ran.
  return !firstTick_ && elapsed_ + kActionTimeEpsilon >= duration_;
}

float ActionInterval::getOvershoot() const {
  return isDone() ? float(std::max(0.0, elapsed_ - duration_)) : 0;
}

void ActionInstant::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
  lastStep_ = 0;
}

void ActionInstant::step(float dt) {
  lastStep_ = dt;
  done_ = true;
  update(1);
}

}  // namespace engine
