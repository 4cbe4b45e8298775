#pragma once
// Actions change a node over time. The action manager steps every running action once per frame
// with the frame time; a finite action maps elapsed/duration to update(t) with t in [0, 1] and ends
// with update(1) exactly, so end states are exact. The concrete actions (moves, fades, eases,
// sequences...) live in the other files of this module; Actions.h includes them all.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

/// Frame times summed in floating point land a hair short of a duration they meet exactly (72
/// frames of 1/60 s against 1.2 s); an action within this many seconds of its end is done.
constexpr double kActionTimeEpsilon = 1e-6;

class Action : public Ref {
 public:
  /// Binds the action to its target and starts it. The target is borrowed: the action manager keeps
  /// it alive while the action runs.
  virtual void startWithTarget(Node* target);
  /// Ends the action; afterwards target() is null.
  virtual void stop();
  /// Advances by `dt` seconds of frame time.
  virtual void step(float dt) = 0;
  /// Sets the state at normalised time t (0 start, 1 end).
  virtual void update(float t) {}
  virtual bool isDone() const = 0;
  /// A fresh, unstarted copy (used by repeats and by running one action on several nodes).
  virtual Ptr<Action> clone() const = 0;

  Node* target() const { return target_; }
  /// The node the action was started on (kept after stop, for removal bookkeeping).
  Node* originalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  /// Copies what every clone shares (the tag).
  template <class T>
  Ptr<T> withTagOf(Ptr<T> copy) const {
    copy->setTag(tag_);
    return copy;
  }

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = kInvalidTag;
};

/// An action with a duration (instant actions have duration 0).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float d) { duration_ = d; }
  /// Frame time the last step carried beyond the end (what a following action receives).
  virtual float getOvershoot() const = 0;

 protected:
  float duration_ = 0;
};

/// Time-based action: elapsed time accumulates from startWithTarget; done when elapsed >= duration.
/// A zero duration completes on its first step.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override;
  float getElapsed() const { return float(elapsed_); }
  float getOvershoot() const override;

 protected:
  /// The normalised time of `elapsed_`, 1 once done.
  float progress() const;

  double elapsed_ = 0;  // double: thousands of frame times add up without drifting
  bool firstTick_ = true;
};

/// Happens at once: update(1) on its first step.
class ActionInstant : public FiniteTimeAction {
 public:
  void step(float dt) override;
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  float getOvershoot() const override { return lastStep_; }

 protected:
  bool done_ = false;
  float lastStep_ = 0;
};

}  // namespace engine
