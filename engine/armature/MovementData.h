#pragma once
// One movement of an armature: per-bone keyframe tracks over `duration` frames.

#include <string>
#include <vector>

#include "engine/armature/BonePose.h"
#include "engine/armature/TweenEasing.h"

namespace engine {

/// A keyframe's values are relative to the bone's setup pose (see BonePose::compose); fields the
/// file leaves out were filled in from the previous keyframe when the file was read.
struct BoneKeyFrame {
  float frame = 0;
  BonePose pose;
  TweenEasing easing = TweenEasing::Linear;  ///< towards the next keyframe
};

struct MovementData {
  std::string name;
  float duration = 0;  ///< frames in one pass
  bool loop = false;
  /// Indexed by bone (the armature's bone order); an empty track keeps the setup pose.
  std::vector<std::vector<BoneKeyFrame>> tracks;

  /// The keyframe values of `track` at `frame` (clamped to the track), relative to the setup pose.
  static BonePose sampleTrack(const std::vector<BoneKeyFrame>& track, float frame,
                              const BonePose& neutral);
};

}  // namespace engine
