/*
 * Shows hits and the gold touch by running timed actions on the nodes passed in. The shimmer and
 * the hurt blink both write a figure's colour, so each carries a tag by which it can be found and
 * stopped. No state is kept here beyond those running actions.
 */
#include "run/HitCues.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "presentation/FrameAnimations.h"

using namespace engine;

namespace run {
namespace {

constexpr int kHurtBlinkTag = 0x4B17;
constexpr int kShimmerTag = 0x5417;
constexpr int kRingZ = 1024;  // over the objects and the runner
constexpr float kRingFrameSeconds = 0.06f;

Ptr<TintTo> tintTo(float seconds, Color3B colour) {
  return TintTo::create(seconds, colour.r, colour.g, colour.b);
}

}  // namespace

void shimmerGolden(Node& figure) {
  figure.stopActionByTag(kShimmerTag);
  // Each tint takes 0.25 s, half of kShimmerSeconds, and the pair repeats until it is stopped by
  // its tag.
  Ptr<Action> shimmer = RepeatForever::create(Sequence::create(
      tintTo(kShimmerSeconds / 2, kGoldenTint), tintTo(kShimmerSeconds / 2, kPaleGoldenTint)));
  shimmer->setTag(kShimmerTag);
  figure.runAction(shimmer);
}

void endGoldenShimmer(Node& figure) {
  figure.stopActionByTag(kShimmerTag);
  // A running blink is still writing the colour, so the reset to white is left out.
  if (!figure.getActionByTag(kHurtBlinkTag)) figure.setColor(Color3B::white());
}

void blinkHurt(Node& figure, bool golden) {
  figure.stopActionByTag(kHurtBlinkTag);
  figure.stopActionByTag(kShimmerTag);  // the blink's colours win while it lasts
  // Four tints share the 0.32 s, 0.08 s each: red, rest, red, rest.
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

void popShield(Node& shield, int figureZ) {
  constexpr float kPastTheShield = 1.6f;
  constexpr uint8_t kFaint = 40;  // what is left of it after the burst, fading for the rest
  if (Node* parent = shield.getParent())
    burstRing(*parent, shield.getPosition(), kShieldRingTint, kPastTheShield, figureZ - 1);
  // Spawn lasts as long as its longer branch, 0.25 + 0.75 = 1 s, so RemoveSelf waits for the fade
  // although the swelling ends at 0.25 s.
  shield.runAction(Sequence::create(
      Spawn::create(EaseOut::create(ScaleBy::create(0.25f, 1.5f), 2.0f),
                    Sequence::create(FadeTo::create(0.25f, kFaint), FadeOut::create(0.75f))),
      RemoveSelf::create()));
}

void burstRing(Node& parent, Vec2 at, Color3B colour, float scale, int z) {
  Ptr<Sprite> ring = Sprite::create();
  ring->setPosition(at);
  ring->setColor(colour);
  ring->setScale(scale);
  // Five frames at 0.06 s give 0.3 s before the ring removes itself.
  ring->runAction(
      Sequence::create(getAnimate("quan%d.png", 5, kRingFrameSeconds), RemoveSelf::create()));
  parent.addChild(ring, z);
}

}  // namespace run
