#pragma once
// Repeating an action a number of times or forever.

#include "engine/actions/Action.h"

namespace engine {

/// `times` runs of the inner action back to back (duration = times × inner duration).
class Repeat : public ActionInterval {
 public:
  static Ptr<Repeat> create(Ptr<FiniteTimeAction> action, unsigned times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Ptr<Action> clone() const override;

 private:
  Ptr<FiniteTimeAction> inner_;
  unsigned times_ = 1;
  unsigned completed_ = 0;
  bool innerRunning_ = false;
};

/// Runs the inner action again each time it ends, handing over the frame time left, until stopped.
/// Never done; cannot be part of a sequence.
class RepeatForever : public Action {
 public:
  static Ptr<RepeatForever> create(Ptr<ActionInterval> action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  void stop() override;
  bool isDone() const override { return false; }
  Ptr<Action> clone() const override;

 private:
  Ptr<ActionInterval> inner_;
};

}  // namespace engine
