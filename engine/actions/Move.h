#pragma once
// Moves. They stack: a move adds its own displacement to whatever else moves the node meanwhile
// (another action or the node's own update), so a shake runs on a scrolling container.

#include "engine/actions/Action.h"

namespace engine {

class MoveBy : public ActionInterval {
 public:
  static Ptr<MoveBy> create(float duration, Vec2 delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Ptr<Action> clone() const override;

 protected:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

class MoveTo : public MoveBy {
 public:
  static Ptr<MoveTo> create(float duration, Vec2 position);
  void startWithTarget(Node* target) override;
  Ptr<Action> clone() const override;

 private:
  Vec2 end_;
};

}  // namespace engine
