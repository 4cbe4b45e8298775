#pragma once
// Rotation in degrees, clockwise.

#include "engine/actions/Action.h"

namespace engine {

/// Turns to an angle the short way round (at most 180° either way).
class RotateTo : public ActionInterval {
 public:
  static Ptr<RotateTo> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 private:
  float end_ = 0;
  float start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
 public:
  static Ptr<RotateBy> create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 private:
  float delta_ = 0;
  float start_ = 0;
};

}  // namespace engine
