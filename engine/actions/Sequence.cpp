/*
 * Plays actions back to back on a single time line. Each update turns progress into seconds,
 * finishes the actions whose end has been reached, then starts the next one if needed and steps it
 * by its share. next_ and nextStarted_ hold the place between frames and only move forward until a
 * restart.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Ptr<Sequence> Sequence::create(std::vector<Ptr<FiniteTimeAction>> actions) {
  Ptr<Sequence> sequence(new Sequence());
  double start = 0;
  for (auto& action : actions) {
    if (!action) continue;
    // Lengths 1, 0 and 2 give starts 0, 1 and 1, and a total of 3.
    sequence->starts_.push_back(start);
    start += action->getDuration();
    sequence->actions_.push_back(std::move(action));
  }
  sequence->duration_ = float(start);
  return sequence;
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  next_ = 0;
  nextStarted_ = false;
}

void Sequence::update(float t) {
  // At the end every action runs to its end, whatever rounding left of the time.
  double time = t >= 1 ? duration_ + 1.0 : double(t) * duration_;
  finishUpTo(time);
  if (next_ >= actions_.size() || !target_) return;
  auto& current = actions_[next_];
  if (!nextStarted_) {
    current->startWithTarget(target_);
    nextStarted_ = true;
  }
  // In that example, time 2 gives the last action (2 - 1) / 2 = 0.5. The clamp also covers an
  // action begun slightly early within the tolerance, whose share is just below 0.
  double local = (time - starts_[next_]) / current->getDuration();
  current->update(float(std::clamp(local, 0.0, 1.0)));
}

void Sequence::finishUpTo(double time) {
  while (next_ < actions_.size() && target_) {
    auto& action = actions_[next_];
    if (starts_[next_] + action->getDuration() > time + kActionTimeEpsilon) return;
    // Instant actions (callbacks) at the boundary happen here, in the frame that reaches it.
    if (!nextStarted_) action->startWithTarget(target_);
    action->update(1);
    action->stop();
    ++next_;
    nextStarted_ = false;
  }
}

void Sequence::stop() {
  // Actions before next_ were stopped as they ended and later ones have not started, so at most
  // one needs stopping.
  if (next_ < actions_.size() && nextStarted_) actions_[next_]->stop();
  nextStarted_ = false;
  ActionInterval::stop();
}

Ptr<Action> Sequence::clone() const {
  std::vector<Ptr<FiniteTimeAction>> copies;
  for (auto& action : actions_) copies.push_back(action->clone());
  return withTagOf(create(std::move(copies)));
}

}  // namespace engine
