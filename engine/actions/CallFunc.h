#pragma once
// Calling code from a sequence.

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

class CallFunc : public ActionInstant {
 public:
  static Ptr<CallFunc> create(std::function<void()> function);
  void update(float t) override;
  Ptr<Action> clone() const override;

 private:
  std::function<void()> function_;
};

/// Passes the action's target to the function.
class CallFuncN : public ActionInstant {
 public:
  static Ptr<CallFuncN> create(std::function<void(Node*)> function);
  void update(float t) override;
  Ptr<Action> clone() const override;

 private:
  std::function<void(Node*)> function_;
};

}  // namespace engine
