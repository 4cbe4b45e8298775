#pragma once
// A tutorial step placed in a teach map. As the runner comes near it the run gets ready for the
// lesson; when the runner reaches it, the lesson of its type begins.

#include "engine/scene/Node.h"

class TeachPoint : public engine::Node {
 public:
  /// Closer than this ahead of the runner, the run gets ready for the lesson.
  static constexpr float kNearDistance = 600;
  static constexpr int kLessonZ = 10000;  ///< the lesson overlay's z in the HUD
  static engine::Ptr<TeachPoint> create();
  bool init() override;
  void setType(int lesson) { type = lesson; }
  int getType() const { return type; }
  void update(float frameTime) override;
  /// Whether the runner has reached this point.
  bool isReached() const { return reached; }

 private:
  int type = 0;
  bool reached = false;
};
