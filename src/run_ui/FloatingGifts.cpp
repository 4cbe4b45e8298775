#include "run_ui/FloatingGifts.h"

#include "engine/actions/Actions.h"
#include "run/Gift.h"

using namespace engine;

namespace {

constexpr int kDrinkEvery = 200;
constexpr int kPhoneEvery = 600;
constexpr int kFloatingZ = 1024;
constexpr float kEaseRate = 2;

/// `there` then back again, each half eased in and out, for ever.
Ptr<RepeatForever> toAndFro(Ptr<ActionInterval> there, Ptr<ActionInterval> back) {
  return RepeatForever::create(Sequence::create(EaseInOut::create(std::move(there), kEaseRate),
                                                EaseInOut::create(std::move(back), kEaseRate)));
}

}  // namespace

namespace floating_gifts {

bool isDrinkDue(int distance, int drinksFloated) {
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
  gift->runAction(Sequence::create(MoveBy::create(3.0f, {-2300, 0}), RemoveSelf::create()));
  gift->runAction(toAndFro(MoveBy::create(0.5f, {0, 100}), MoveBy::create(0.5f, {0, -100})));
  world.addChild(gift, kFloatingZ);
}

}  // namespace floating_gifts
