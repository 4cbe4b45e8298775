/*
 * Maps normalised time to eased progress with pure functions that share no state. Each public
 * curve computes its formula and passes the result through pinned, which replaces it at and beyond
 * both ends. The InOut curves fit a slow-in half and its mirror image into the two halves of the
 * time.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Makes backIn dip to about -0.1 near t = 0.42 before it rises.
constexpr float kBackOvershoot = 1.70158f;

// Curves meet 0 and 1 exactly at the ends, whatever rounding does in between.
float pinned(float t, float value) {
  return t <= 0 ? 0 : t >= 1 ? 1 : value;
}

// A ball dropped at t = 0 that lands at t = 1 after three shrinking bounces.
float bounceTime(float t) {
  // 7.5625 is 2.75 squared, so this parabola reaches 1 at t = 1/2.75, about 0.364. The later
  // pieces are the same parabola shifted to shallower dips at 0.75, 0.9375 and 0.984375, and meet
  // at 1.
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

}  // namespace

float in(float t, float rate) {
  return pinned(t, std::pow(t, rate));
}

float out(float t, float rate) {
  return pinned(t, std::pow(t, 1 / rate));
}

float inOut(float t, float rate) {
  float u = t * 2;
  // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875: the second half mirrors the first.
  return pinned(t, u < 1 ? 0.5f * std::pow(u, rate) : 1 - 0.5f * std::pow(2 - u, rate));
}

float sineIn(float t) {
  return pinned(t, 1 - std::cos(t * kPi / 2));
}

float sineOut(float t) {
  return pinned(t, std::sin(t * kPi / 2));
}

float sineInOut(float t) {
  return pinned(t, -0.5f * (std::cos(kPi * t) - 1));
}

float backIn(float t) {
  const float o = kBackOvershoot;
  return pinned(t, t * t * ((o + 1) * t - o));
}

float backOut(float t) {
  const float o = kBackOvershoot;
  float u = t - 1;
  return pinned(t, u * u * ((o + 1) * u + o) + 1);
}

float backInOut(float t) {
  // The larger constant makes up for halving each half's height, so the overshoot stays at about
  // 0.1.
  const float o = kBackOvershoot * 1.525f;
  float u = t * 2;
  if (u < 1) return pinned(t, u * u * ((o + 1) * u - o) / 2);
  u -= 2;
  return pinned(t, u * u * ((o + 1) * u + o) / 2 + 1);
}

float bounceIn(float t) {
  return pinned(t, 1 - bounceTime(1 - t));
}

float bounceOut(float t) {
  return pinned(t, bounceTime(t));
}

float bounceInOut(float t) {
  float value = t < 0.5f ? (1 - bounceTime(1 - t * 2)) * 0.5f : bounceTime(t * 2 - 1) * 0.5f + 0.5f;
  return pinned(t, value);
}

float exponentialIn(float t) {
  // The formula alone gives 2^-10 at t = 0; pinned turns that into 0.
  return pinned(t, std::pow(2.0f, 10 * (t - 1)));
}

float exponentialOut(float t) {
  return pinned(t, 1 - std::pow(2.0f, -10 * t));
}

float elasticIn(float t, float period) {
  float s = period / 4;
  float u = t - 1;
  return pinned(t, -std::pow(2.0f, 10 * u) * std::sin((u - s) * kPi * 2 / period));
}

float elasticOut(float t, float period) {
  // A quarter-period shift puts the sine at -1 when t = 0, so the formula itself starts at 0. The
  // period must not be zero, as the next line divides by it.
  float s = period / 4;
  return pinned(t, std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1);
}

}  // namespace engine::easing
