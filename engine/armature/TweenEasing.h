#pragma once
// The easing curves of armature keyframes and of whole movement passes.

#include <optional>
#include <string_view>

namespace engine {

/// The numeric values are those accepted by ArmatureAnimation::play's `easing` argument.
enum class TweenEasing {
  Linear = 0,
  None = 1,  ///< holds the first value until the next keyframe
  SineIn,
  SineOut,
  SineInOut,
  QuadIn,
  QuadOut,
  QuadInOut,
  BackOut,
};
constexpr int kTweenEasingCount = static_cast<int>(TweenEasing::BackOut) + 1;

/// The curve named as in armature files ("linear", "sineInOut", ...), or nothing.
std::optional<TweenEasing> tweenEasingFromName(std::string_view name);

/// Maps progress t in [0, 1] along the curve. Exact at both ends (BackOut overshoots between).
float applyTweenEasing(TweenEasing easing, float t);

}  // namespace engine
