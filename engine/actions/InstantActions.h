#pragma once
// Instant changes of a node: show, hide, place, remove from its parent.

#include "engine/actions/Action.h"

namespace engine {

class Show : public ActionInstant {
 public:
  static Ptr<Show> create();
  void update(float t) override;
  Ptr<Action> clone() const override;
};

class Hide : public ActionInstant {
 public:
  static Ptr<Hide> create();
  void update(float t) override;
  Ptr<Action> clone() const override;
};

class Place : public ActionInstant {
 public:
  static Ptr<Place> create(Vec2 position);
  void update(float t) override;
  Ptr<Action> clone() const override;

 private:
  Vec2 position_;
};

/// Removes the target from its parent (with clean-up by default, which also ends its actions).
class RemoveSelf : public ActionInstant {
 public:
  static Ptr<RemoveSelf> create(bool cleanup = true);
  void update(float t) override;
  Ptr<Action> clone() const override;

 private:
  bool cleanup_ = true;
};

}  // namespace engine
