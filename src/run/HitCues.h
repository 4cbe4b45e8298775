#pragma once
// What tells the player at a glance, at full speed, what just happened to the runner: a hit makes
// its figure blink red, the gold touch makes it shimmer golden for as long as it lasts, and a
// shield that takes a hit pops as it fades.

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace run {

/// The two colours the runner's figure shimmers between during the gold touch.
inline constexpr engine::Color3B kGoldenTint{255, 206, 84};
inline constexpr engine::Color3B kPaleGoldenTint{255, 240, 190};
/// The red of a hit's blink.
inline constexpr engine::Color3B kHurtTint{255, 72, 72};
/// How long a hit's two blinks take, and one shimmer of the gold touch.
inline constexpr float kHurtBlinkSeconds = 0.32f;
inline constexpr float kShimmerSeconds = 0.5f;

/// The gold touch: `figure` shimmers golden until `endGoldenShimmer` (a shimmer running already
/// starts again).
void shimmerGolden(engine::Node& figure);
void endGoldenShimmer(engine::Node& figure);

/// A hit: `figure` blinks red twice, then shows its colour again: white, or the golden shimmer
/// when `golden`. A blink still running is replaced.
void blinkHurt(engine::Node& figure, bool golden);

/// A spent shield: it swells by a third at once while it fades out over a second, then goes.
void popShield(engine::Node& shield);

}  // namespace run
