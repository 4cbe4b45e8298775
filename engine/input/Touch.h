#pragma once
// One finger (or the mouse) on the screen, from began to ended or cancelled. Locations are design
// points (origin bottom left, y up).

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch {
 public:
  Touch(int id, Vec2 location)
      : id_(id), location_(location), previous_(location), start_(location) {}

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  /// Where the touch was at the event before this one.
  Vec2 getPreviousLocation() const { return previous_; }
  /// Where the touch began.
  Vec2 getStartLocation() const { return start_; }
  /// Movement since the previous event.
  Vec2 getDelta() const { return location_ - previous_; }

  void moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  Vec2 location_, previous_, start_;
};

}  // namespace engine
