/*
 * Converts a bone's pose to a matrix, applies keyframe values to a setup pose, and blends two
 * poses field by field.
 */
#include "engine/armature/BonePose.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine BonePose::toParentTransform() const {
  float radians = -rotation * std::numbers::pi_v<float> / 180;  // clockwise in a y-up space
  float c = std::cos(radians), s = std::sin(radians);
  // Rotation 90 at scale 1 gives c = 0 and s = −1, so the bone's x axis points down.
  return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

BonePose BonePose::compose(const BonePose& setup, const BonePose& delta) {
  return {setup.x + delta.x,
          setup.y + delta.y,
          setup.rotation + delta.rotation,
          setup.scaleX * delta.scaleX,
          setup.scaleY * delta.scaleY,
          delta.opacity,
          delta.display};
}

BonePose BonePose::interpolate(const BonePose& from, const BonePose& to, float t) {
  // Rotation is mixed as a plain number, not the shorter way round: halfway from 350 to 10 is 180.
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  return {mix(from.x, to.x),
          mix(from.y, to.y),
          mix(from.rotation, to.rotation),
          mix(from.scaleX, to.scaleX),
          mix(from.scaleY, to.scaleY),
          mix(from.opacity, to.opacity),
          t >= 1 ? to.display : from.display};
}

}  // namespace engine
