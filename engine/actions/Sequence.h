#pragma once
// Actions one after another. Time runs on across the boundaries: an action that ends mid-frame
// hands the rest of the frame to the next, and instant actions (callbacks) at a boundary happen in
// the frame the action before them completes.

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Sequence : public ActionInterval {
 public:
  /// Null members are left out.
  static Ptr<Sequence> create(std::vector<Ptr<FiniteTimeAction>> actions);
  template <class... A>
  static Ptr<Sequence> create(Ptr<A>... actions) {
    return create(std::vector<Ptr<FiniteTimeAction>>{Ptr<FiniteTimeAction>(actions)...});
  }
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Ptr<Action> clone() const override;

 private:
  /// Runs actions [next_, ...) that end by `time` (seconds into the sequence) to their end.
  void finishUpTo(double time);

  std::vector<Ptr<FiniteTimeAction>> actions_;
  std::vector<double> starts_;  // start time of each action
  size_t next_ = 0;             // first action not yet finished
  bool nextStarted_ = false;
};

}  // namespace engine
