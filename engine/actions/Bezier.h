#pragma once
// Cubic Bézier paths. They stack with other movement like the moves do.

#include "engine/actions/Action.h"

namespace engine {

struct BezierConfig {
  Vec2 controlPoint1;
  Vec2 controlPoint2;
  Vec2 endPosition;
};

/// Control points and end are relative to the start position.
class BezierBy : public ActionInterval {
 public:
  static Ptr<BezierBy> create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 protected:
  BezierConfig config_;
  Vec2 start_;
  Vec2 previous_;
};

/// Control points and end are positions in the parent's space.
class BezierTo : public BezierBy {
 public:
  static Ptr<BezierTo> create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  Ptr<Action> clone() const override;

 private:
  BezierConfig absolute_;
};

}  // namespace engine
