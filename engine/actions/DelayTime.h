#pragma once
// Waiting (in sequences).

#include "engine/actions/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
 public:
  static Ptr<DelayTime> create(float duration);
  Ptr<Action> clone() const override;
};

}  // namespace engine
