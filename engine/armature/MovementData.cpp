/*
 * Samples a keyframe track at a fractional frame, holding the end poses outside its range.
 */
#include "engine/armature/MovementData.h"

#include <algorithm>

namespace engine {

BonePose MovementData::sampleTrack(const std::vector<BoneKeyFrame>& track, float frame,
                                   const BonePose& neutral) {
  if (track.empty()) return neutral;
  if (frame <= track.front().frame) return track.front().pose;
  if (frame >= track.back().frame) return track.back().pose;
  // The checks above guarantee a keyframe on both sides. With keyframes at 0 and 10, frame 4 gives
  // t = 0.4.
  auto next = std::upper_bound(track.begin(), track.end(), frame,
                               [](float f, const BoneKeyFrame& k) { return f < k.frame; });
  const BoneKeyFrame& from = *(next - 1);
  float t = (frame - from.frame) / (next->frame - from.frame);
  return BonePose::interpolate(from.pose, next->pose, applyTweenEasing(from.easing, t));
}

}  // namespace engine
