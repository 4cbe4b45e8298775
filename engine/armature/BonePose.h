#pragma once
// The local pose of one bone: where it sits in its parent's space and what it shows.

#include "engine/base/Affine.h"

namespace engine {

struct BonePose {
  float x = 0, y = 0;
  float rotation = 0;  ///< degrees, clockwise
  float scaleX = 1, scaleY = 1;
  float opacity = 255;  ///< 0–255
  int display = 0;      ///< index into the bone's displays, −1 for none

  /// Scale, then rotate, then translate (as a node does, without anchor).
  Affine toParentTransform() const;
  /// The setup pose `setup` changed by the keyframe values `delta` (position and rotation added,
  /// scale multiplied, opacity and display taken as they are).
  static BonePose compose(const BonePose& setup, const BonePose& delta);
  /// The pose a fraction `t` of the way from `from` to `to`; the display holds until t reaches 1.
  static BonePose interpolate(const BonePose& from, const BonePose& to, float t);
};

}  // namespace engine
