/*
 * Decides when a drink or phone is due, floats it across the world, and computes the same flight
 * as formulas. `floatIn` runs the motion as actions, while `positionAt` and `secondsSince` work it
 * out from the shared constants, so a change to the motion must be made in both.
 */
#include "run_ui/FloatingGifts.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/actions/Easing.h"
#include "run/Gift.h"

using namespace engine;

namespace {

constexpr int kDrinkEvery = 200;
constexpr int kPhoneEvery = 600;
constexpr int kFloatingZ = 1024;
constexpr float kEaseRate = 2;
constexpr float kCrossingSeconds = 3;
constexpr Vec2 kCrossing{-2300, 0};
constexpr float kBobSeconds = 0.5f;  ///< up, then as long down again
constexpr float kBobHeight = 100;

/// `there` then back again, each half eased in and out, for ever.
Ptr<RepeatForever> toAndFro(Ptr<ActionInterval> there, Ptr<ActionInterval> back) {
  // The halves must cancel, as 20 and -20 degrees do, or the gift would drift further each round.
  return RepeatForever::create(Sequence::create(EaseInOut::create(std::move(there), kEaseRate),
                                                EaseInOut::create(std::move(back), kEaseRate)));
}

}  // namespace

namespace floating_gifts {

bool isDrinkDue(int distance, int drinksFloated) {
  // With one drink floated the step is 400, so 400 and 800 are due but 600 is not. Distance 0 is
  // always due.
  return distance % (kDrinkEvery * (drinksFloated + 1)) == 0;
}

bool isPhoneDue(int distance, bool taskRunning) {
  return distance % kPhoneEvery == 0 && !taskRunning;
}

void floatIn(Node& world, int giftType, Vec2 start) {
  Ptr<Gift> gift = Gift::create(giftType);
  if (!gift) return;
  gift->setAnchorPoint({0, 0});
  gift->setPosition(start);
  gift->runAction(toAndFro(RotateBy::create(0.3f, 20), RotateBy::create(0.3f, -20)));
  gift->runAction(
      Sequence::create(MoveBy::create(kCrossingSeconds, kCrossing), RemoveSelf::create()));
  gift->runAction(toAndFro(MoveBy::create(kBobSeconds, {0, kBobHeight}),
                           MoveBy::create(kBobSeconds, {0, -kBobHeight})));
  world.addChild(gift, kFloatingZ);
}

Vec2 positionAt(Vec2 start, float seconds) {
  const float x = start.x + kCrossing.x * seconds / kCrossingSeconds;
  // At 1.5 seconds the phase is 1, the top of the bob: 1150 left of the start and 100 above it.
  const float phase = std::fmod(seconds, 2 * kBobSeconds) / kBobSeconds;  // 0…2: up, then down
  const float rise =
      phase < 1 ? easing::inOut(phase, kEaseRate) : 1 - easing::inOut(phase - 1, kEaseRate);
  return {x, start.y + kBobHeight * rise};
}

float secondsSince(Vec2 start, float x) {
  // Inverts the x part of `positionAt`: 1150 left of the start gives 1.5 seconds, and an x right
  // of it a negative time.
  return (x - start.x) / kCrossing.x * kCrossingSeconds;
}

}  // namespace floating_gifts
