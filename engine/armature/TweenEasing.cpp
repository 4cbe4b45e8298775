/*
 * Finds easing curves by their exact, case-sensitive names and evaluates them on a progress value.
 */
#include "engine/armature/TweenEasing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {
// A new curve needs a row here: the array's size follows the enum, and a missing row would leave
// an empty name that matches as Linear.
constexpr std::array<std::pair<std::string_view, TweenEasing>, kTweenEasingCount> kNames{{
    {"linear", TweenEasing::Linear},
    {"none", TweenEasing::None},
    {"sineIn", TweenEasing::SineIn},
    {"sineOut", TweenEasing::SineOut},
    {"sineInOut", TweenEasing::SineInOut},
    {"quadIn", TweenEasing::QuadIn},
    {"quadOut", TweenEasing::QuadOut},
    {"quadInOut", TweenEasing::QuadInOut},
    {"backOut", TweenEasing::BackOut},
}};
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

std::optional<TweenEasing> tweenEasingFromName(std::string_view name) {
  for (const auto& [text, easing] : kNames) {
    if (text == name) return easing;
  }
  return std::nullopt;
}

float applyTweenEasing(TweenEasing easing, float t) {
  // Returning the ends directly keeps them free of rounding, and lets None jump to 1 when t gets
  // there.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (easing) {
    case TweenEasing::Linear:
      return t;
    case TweenEasing::None:
      return 0;
    case TweenEasing::SineIn:
      return 1 - std::cos(t * kPi / 2);
    case TweenEasing::SineOut:
      return std::sin(t * kPi / 2);
    case TweenEasing::SineInOut:
      return 0.5f * (1 - std::cos(t * kPi));
    case TweenEasing::QuadIn:
      return t * t;
    case TweenEasing::QuadOut:
      return t * (2 - t);
    case TweenEasing::QuadInOut:
      // The two halves meet at t = 0.5, where both give 0.5.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case TweenEasing::BackOut: {
      // At t = 0.5, u is −0.5 and the result about 1.088, already past the target.
      float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
  }
  // Reached only by a value outside the enumerators, which then acts as linear.
  return t;
}

}  // namespace engine
