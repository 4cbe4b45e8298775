/*
 * Runs a stored function from update, which ActionInstant::step calls with t = 1; an empty
 * function is skipped. CallFuncN also needs a target, whereas CallFunc runs without one.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

Ptr<CallFunc> CallFunc::create(std::function<void()> function) {
  Ptr<CallFunc> action(new CallFunc());
  action->function_ = std::move(function);
  return action;
}

void CallFunc::update(float t) {
  if (function_) function_();
}

Ptr<Action> CallFunc::clone() const {
  // The clone gets its own copy of the function, including anything captured by value.
  return withTagOf(create(function_));
}

Ptr<CallFuncN> CallFuncN::create(std::function<void(Node*)> function) {
  Ptr<CallFuncN> action(new CallFuncN());
  action->function_ = std::move(function);
  return action;
}

void CallFuncN::update(float t) {
  if (function_ && target_) function_(target_);
}

Ptr<Action> CallFuncN::clone() const {
  return withTagOf(create(function_));
}

}  // namespace engine
