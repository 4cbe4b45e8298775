/*
 * Declares actions that drive a node's opacity to an end value; the variants differ only in how
 * they are created and copied.
 */
#pragma once
// Opacity over time.

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static Ptr<FadeTo> create(float duration, uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 protected:
  uint8_t end_ = 255;
  // Replaced by the node's own opacity at each start, so a reused action fades from the current
  // value.
  uint8_t start_ = 255;
};

/// To full opacity.
class FadeIn : public FadeTo {
 public:
  static Ptr<FadeIn> create(float duration);
  Ptr<Action> clone() const override;
};

/// To transparent.
class FadeOut : public FadeTo {
 public:
  static Ptr<FadeOut> create(float duration);
  Ptr<Action> clone() const override;
};

}  // namespace engine
