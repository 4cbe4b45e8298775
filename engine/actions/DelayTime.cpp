/*
 * Does nothing but let time pass: update stays the empty base version while ActionInterval counts.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

Ptr<DelayTime> DelayTime::create(float duration) {
  Ptr<DelayTime> action(new DelayTime());
  action->duration_ = duration;
  return action;
}

Ptr<Action> DelayTime::clone() const {
  return withTagOf(create(duration_));
}

}  // namespace engine
