#pragma once
// Scaling to or by a factor (x and y separately or together).

#include "engine/actions/Action.h"

namespace engine {

class ScaleTo : public ActionInterval {
 public:
  static Ptr<ScaleTo> create(float duration, float scale);
  static Ptr<ScaleTo> create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 protected:
  float endX_ = 1, endY_ = 1;
  float startX_ = 1, startY_ = 1;
};

/// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  static Ptr<ScaleBy> create(float duration, float factor);
  static Ptr<ScaleBy> create(float duration, float factorX, float factorY);
  void startWithTarget(Node* target) override;
  Ptr<Action> clone() const override;

 private:
  float factorX_ = 1, factorY_ = 1;
};

}  // namespace engine
