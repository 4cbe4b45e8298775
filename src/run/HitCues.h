#pragma once
// What tells the player at a glance, at full speed, what just happened to the runner: a hit makes
// its figure blink red, the gold touch makes the figure itself shimmer golden for as long as it
// lasts (it has no effect sprite of its own: what it knocks away shows by its own fall), and a
// shield that takes a hit bursts.

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace run {

/// The two colours the runner's figure shimmers between during the gold touch (both clearly
/// golden: a paler one read as the runner's own colours half of the time).
inline constexpr engine::Color3B kGoldenTint{255, 190, 50};
inline constexpr engine::Color3B kPaleGoldenTint{255, 222, 120};
/// The ring bursting where a shield breaks.
inline constexpr engine::Color3B kShieldRingTint{255, 255, 255};  // the ring's own gold
/// Rings burst over the objects and the runner.
inline constexpr int kRingZ = 1024;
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

/// A spent shield bursts: a ring flies out from behind the runner's figure (`figureZ`) past the
/// shield while the shield swells by a half and all but vanishes in a quarter of a second (a
/// shield still seen looks up), the last of it fading within the second; then it goes.
void popShield(engine::Node& shield, int figureZ);

/// A ring of `colour` bursting out from `at` in `parent` (about a third of a second, `scale` times
/// its own size, at `z`), then gone.
void burstRing(engine::Node& parent, engine::Vec2 at, engine::Color3B colour, float scale = 1,
               int z = kRingZ);

}  // namespace run
