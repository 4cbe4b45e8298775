/*
 * Runs one inner action over and over, either a counted number of times or without end. The
 * counted form turns its progress into seconds, finishes the runs that lie behind and gives the
 * current run its share; the endless form steps the inner action directly and restarts it when it
 * is done. The same inner object serves every run.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

namespace engine {

Ptr<Repeat> Repeat::create(Ptr<FiniteTimeAction> action, unsigned times) {
  if (!action) return nullptr;
  Ptr<Repeat> repeat(new Repeat());
  repeat->inner_ = std::move(action);
  repeat->times_ = times;
  repeat->duration_ = repeat->inner_->getDuration() * float(times);
  return repeat;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  innerRunning_ = false;
}

void Repeat::update(float t) {
  double length = inner_->getDuration();
  double time = t >= 1 ? duration_ : double(t) * duration_;
  // Whole runs that lie behind `time` end now (all of them once t reaches 1).
  while (completed_ < times_ && target_ &&
         (t >= 1 || (completed_ + 1) * length <= time + kActionTimeEpsilon)) {
    // A run that a long frame skips whole is still started first, so it begins from the state the
    // run before it left.
    if (!innerRunning_) inner_->startWithTarget(target_);
    inner_->update(1);
    inner_->stop();
    innerRunning_ = false;
    ++completed_;
  }
  if (completed_ >= times_ || !target_ || length <= 0) return;
  if (!innerRunning_) {
    inner_->startWithTarget(target_);
    innerRunning_ = true;
  }
  // With length 2 and time 5, two runs are complete and the third gets (5 - 4) / 2 = 0.5.
  inner_->update(float(std::clamp((time - completed_ * length) / length, 0.0, 1.0)));
}

void Repeat::stop() {
  // Completed runs were already stopped in update, so only one under way is stopped here.
  if (innerRunning_) inner_->stop();
  innerRunning_ = false;
  ActionInterval::stop();
}

Ptr<Action> Repeat::clone() const {
  return withTagOf(create(Ptr<FiniteTimeAction>(inner_->clone()), times_));
}

Ptr<RepeatForever> RepeatForever::create(Ptr<ActionInterval> action) {
  if (!action) return nullptr;
  Ptr<RepeatForever> repeat(new RepeatForever());
  repeat->inner_ = std::move(action);
  return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  inner_->step(dt);
  // Each time the inner action ends it starts again with the time it ran over.
  while (target_ && inner_->isDone()) {
    float over = inner_->getOvershoot();
    inner_->stop();
    inner_->startWithTarget(target_);
    // An inner action of no length could be done again straight after each restart and keep this
    // loop going, so it is left until the next frame.
    if (over <= 0 || inner_->getDuration() <= 0) return;
    inner_->step(over);
  }
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

Ptr<Action> RepeatForever::clone() const {
  return withTagOf(create(Ptr<ActionInterval>(inner_->clone())));
}

}  // namespace engine
