/*
 * Declares an action that carries a node's red, green and blue to an end colour.
 */
#pragma once
// Colour over time.

#include "engine/actions/Action.h"

namespace engine {

class TintTo : public ActionInterval {
 public:
  static Ptr<TintTo> create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 private:
  Color3B end_;
  // Read from the node at each start.
  Color3B start_;
};

}  // namespace engine
