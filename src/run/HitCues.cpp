#include "run/HitCues.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace run {
namespace {

constexpr int kHurtBlinkTag = 0x4B17;
constexpr int kShimmerTag = 0x5417;

Ptr<TintTo> tintTo(float seconds, Color3B colour) {
  return TintTo::create(seconds, colour.r, colour.g, colour.b);
}

}  // namespace

void shimmerGolden(Node& figure) {
  figure.stopActionByTag(kShimmerTag);
  Ptr<Action> shimmer = RepeatForever::create(Sequence::create(
      tintTo(kShimmerSeconds / 2, kGoldenTint), tintTo(kShimmerSeconds / 2, kPaleGoldenTint)));
  shimmer->setTag(kShimmerTag);
  figure.runAction(shimmer);
}

void endGoldenShimmer(Node& figure) {
  figure.stopActionByTag(kShimmerTag);
  if (!figure.getActionByTag(kHurtBlinkTag)) figure.setColor(Color3B::white());
}

void blinkHurt(Node& figure, bool golden) {
  figure.stopActionByTag(kHurtBlinkTag);
  figure.stopActionByTag(kShimmerTag);  // the blink's colours win while it lasts
  const float step = kHurtBlinkSeconds / 4;
  const Color3B rest = golden ? kGoldenTint : Color3B::white();
  Node* target = &figure;
  Ptr<Action> blink =
      Sequence::create(tintTo(step, kHurtTint), tintTo(step, rest), tintTo(step, kHurtTint),
                       tintTo(step, rest), CallFunc::create([target, golden] {
                         if (golden) shimmerGolden(*target);
                       }));
  blink->setTag(kHurtBlinkTag);
  figure.runAction(blink);
}

void popShield(Node& shield) {
  shield.runAction(Sequence::create(
      Spawn::create(EaseOut::create(ScaleBy::create(0.2f, 1.35f), 2.0f), FadeOut::create(1.0f)),
      RemoveSelf::create()));
}

}  // namespace run
