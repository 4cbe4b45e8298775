#pragma once
// Parabolic hops: `jumps` arcs of `height` points while travelling the displacement. They stack
// with other movement like the moves do.

#include "engine/actions/Action.h"

namespace engine {

class JumpBy : public ActionInterval {
 public:
  static Ptr<JumpBy> create(float duration, Vec2 delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 protected:
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 1;
  Vec2 start_;
  Vec2 previous_;
};

class JumpTo : public JumpBy {
 public:
  static Ptr<JumpTo> create(float duration, Vec2 position, float height, int jumps);
  void startWithTarget(Node* target) override;
  Ptr<Action> clone() const override;

 private:
  Vec2 end_;
};

}  // namespace engine
