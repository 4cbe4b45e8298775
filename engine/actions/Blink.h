#pragma once
// Blinking: the node shows and hides `times` times over the duration, and ends as visible as it
// started (also when stopped early).

#include "engine/actions/Action.h"

namespace engine {

class Blink : public ActionInterval {
 public:
  static Ptr<Blink> create(float duration, int times);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Ptr<Action> clone() const override;

 private:
  int times_ = 1;
  bool originalVisible_ = true;
};

}  // namespace engine
