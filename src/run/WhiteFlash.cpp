#include "run/WhiteFlash.h"

#include <algorithm>

#include "app/ReduceFlashes.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace run {
namespace {
constexpr float kEnterIn = 0.1f, kEnterHold = 0.1f, kEnterOut = 0.1f;
constexpr float kLeaveIn = 0.1f, kLeaveHold = 0.95f, kLeaveOut = 0.1f;
constexpr float kVictoryIn = 0.3f;
constexpr float kFlashScale = 100;  // a 16-point frame grown past the screen's edges
}  // namespace

WhiteFlashPlan whiteFlashPlan(float kind, bool reduced) {
  WhiteFlashPlan plan;
  if (kind == 1) {
    plan = {kEnterIn, kEnterHold, kEnterOut};
  } else if (kind == 2) {
    plan = {kLeaveIn, kLeaveHold, kLeaveOut};
  } else {
    plan = {kVictoryIn, std::max(kind, 0.0f), 0};
    plan.stays = true;
    plan.bonusStage = false;
  }
  // The world acts when the white is at its fullest, before it fades.
  plan.doneAt = plan.in + plan.hold;
  if (reduced) {
    // A brief, half-white blink: no white hold, the same moment for the world.
    const FlashTiming timing = flashTiming(plan.in, plan.out, true);
    plan.in = timing.in;
    plan.out = timing.out;
    plan.peak = timing.peak;
    plan.hold = 0;
  }
  return plan;
}

Ptr<Sprite> createWhiteFlash() {
  Ptr<Sprite> flash = Sprite::createWithSpriteFrameName("whiteGrid.png");
  if (!flash) return nullptr;
  flash->setAnchorPoint({0.5f, 0.5f});
  flash->setPosition(640, 384);
  flash->setScale(kFlashScale);
  flash->setOpacity(0);
  return flash;
}

Ptr<Action> whiteFlashActions(const WhiteFlashPlan& plan) {
  Ptr<FiniteTimeAction> up = FadeTo::create(plan.in, plan.peak);
  if (plan.stays) return up;
  return Sequence::create(up, DelayTime::create(plan.hold), FadeTo::create(plan.out, 0),
                          RemoveSelf::create());
}

}  // namespace run
