/*
 * Runs several actions on one node at the same time. They start together; update converts the
 * common progress into seconds, scales it to each action's own length and stops the shorter ones
 * as they end. finished_ keeps ended actions from being stepped or stopped again.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Ptr<Spawn> Spawn::create(std::vector<Ptr<FiniteTimeAction>> actions) {
  Ptr<Spawn> spawn(new Spawn());
  for (auto& action : actions) {
    if (!action) continue;
    spawn->duration_ = std::max(spawn->duration_, action->getDuration());
    spawn->actions_.push_back(std::move(action));
  }
  return spawn;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::update(float t) {
  double time = double(t) * duration_;
  for (size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    double length = actions_[i]->getDuration();
    bool ends = t >= 1 || length <= time + kActionTimeEpsilon;
    // With lengths 1 and 2, t = 0.25 is 0.5 s, so the shares are 0.5 and 0.25; at t = 0.5 the
    // first gets 1 and is stopped.
    actions_[i]->update(ends ? 1.0f : float(time / length));
    if (ends) {
      actions_[i]->stop();
      finished_[i] = true;
    }
  }
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i)
    if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
  // Marked as finished so that a repeated stop does not reach the members again.
  finished_.assign(actions_.size(), true);
  ActionInterval::stop();
}

Ptr<Action> Spawn::clone() const {
  std::vector<Ptr<FiniteTimeAction>> copies;
  for (auto& action : actions_) copies.push_back(action->clone());
  return withTagOf(create(std::move(copies)));
}

}  // namespace engine
