#pragma once
// The power drinks and phones the HUD sends across an endless run: they come in from the right,
// swinging and bobbing, cross the screen in three seconds and are gone unless the runner takes
// them on the way.

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace floating_gifts {

constexpr int kDrink = 15;
constexpr int kPhone = 16;
constexpr engine::Vec2 kDrinkStart{1300, 450};
constexpr engine::Vec2 kPhoneStart{1400, 400};

/// Whether distance `distance` brings the next drink after `drinksFloated` of them.
bool isDrinkDue(int distance, int drinksFloated);
/// Whether distance `distance` brings a phone: every 600, unless a task already runs.
bool isPhoneDue(int distance, bool taskRunning);
/// Sends an item of `giftType` across `world` from `start`.
void floatIn(engine::Node& world, int giftType, engine::Vec2 start);

/// Where an item that floated in at `start` is `seconds` later (its lower-left corner): it
/// crosses at a steady pace and bobs 100 up and down again every second.
engine::Vec2 positionAt(engine::Vec2 start, float seconds);
/// How long ago an item that floated in at `start` did so, from its x now.
float secondsSince(engine::Vec2 start, float x);

}  // namespace floating_gifts
