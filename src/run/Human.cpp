#include "run/Human.h"

#include <algorithm>
#include <cmath>

#include "app/ReduceFlashes.h"
#include "engine/actions/Actions.h"
#include "presentation/FrameAnimations.h"

using namespace engine;

namespace {

// A squash or stretch of about 15 % over 4–6 frames gives the body weight without blurring it.
constexpr float kLandingSquash = 0.15f, kTakeOffStretch = -0.14f;
constexpr int kLandingFrames = 6, kTakeOffFrames = 5;
constexpr float kWidening = 0.6f;  // the body keeps most of its volume: wider as it gets lower
constexpr float kPi = 3.14159265f;
constexpr int kEffectZ = 20;
// A fall ends below the screen: its puff shows at the bottom of the hole instead.
constexpr float kLowestVisibleFeet = 20;

}  // namespace

bool Human::init() {
  if (!Sprite::init()) return false;
  dropSpeed = 0;
  canAddSpeed = true;
  return true;
}

void Human::onLoad() {
  squash(kLandingSquash, kLandingFrames);
  kickUpDust(getPosition(), 1.0f);
}

void Human::stretchForTakeOff() {
  squash(kTakeOffStretch, kTakeOffFrames);
}

float Human::getSquash() const {
  if (squashFrames == 0) return 0;
  return squashAmount * std::sin(kPi * static_cast<float>(squashFrame) / squashFrames);
}

void Human::squash(float amount, int frames) {
  if (squashFrames == 0) {
    restScaleX = getScaleX();
    restScaleY = getScaleY();
  }
  squashAmount = amount;
  squashFrames = frames;
  squashFrame = 0;
  schedule("squash", [this](float) { stepSquash(); });
}

void Human::stepSquash() {
  ++squashFrame;
  if (squashFrame >= squashFrames) {
    squashFrames = 0;
    setScaleX(restScaleX);
    setScaleY(restScaleY);
    unschedule("squash");
    return;
  }
  const float s = getSquash();
  setScaleX(restScaleX * (1 + s * kWidening));
  setScaleY(restScaleY * (1 - s));
}

void Human::kickUpDust(Vec2 at, float scale) {
  Node* parent = getParent();
  if (!parent) return;
  // Two puffs rolling out from under the feet, one each way.
  for (float side : {-1.0f, 1.0f}) {
    Ptr<Sprite> dust = Sprite::create();
    dust->setPosition(at + Vec2{side * 18, 6});
    dust->setAnchorPoint({0.5f, 0});
    dust->setScaleX(-side * scale * 0.8f);
    dust->setScaleY(scale * 0.8f);
    dust->runAction(getAnimate("runEffect_0%d.png", 3, 0.07f));
    dust->runAction(Sequence::create(MoveBy::create(0.21f, {side * 46, 4}), RemoveSelf::create()));
    parent->addChild(dust, getZOrder() + 1);
  }
}

void Human::showDeath() {
  Node* parent = getParent();
  if (!parent) return;
  const Vec2 at{getPositionX(), std::max(getPositionY(), kLowestVisibleFeet)};
  Ptr<Sprite> puff = Sprite::create();
  puff->setPosition(at + Vec2{0, 90});
  puff->setScale(1.5f);
  puff->runAction(Sequence::create(getAnimate("blast_%02d.png", 3, 0.08f), RemoveSelf::create()));
  parent->addChild(puff, kEffectZ);
  kickUpDust(at, 1.4f);
  // A short shake of the world around the runner: a few points each way, back where it was.
  const Vec2 rest = parent->getPosition();
  if (!reducesFlashes()) {
    parent->runAction(
        Sequence::create(MoveBy::create(0.04f, {7, -5}), MoveBy::create(0.04f, {-12, 8}),
                         MoveBy::create(0.04f, {9, -6}), MoveBy::create(0.04f, {-6, 4}),
                         MoveTo::create(0.04f, rest)));
  }
  if (Node* tail = findByName("tail")) {
    tail->stopAllActions();
    tail->runAction(FadeOut::create(0.2f));
  }
}
