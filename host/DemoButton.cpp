/*
 * A sprite that counts taps: each one advances the colour and restarts a short pulse. It listens
 * for touches from onEnter to onExit, and a flag keeps registration and removal in step. A tap
 * needs both the press and the release to fall inside the rectangle.
 */
#include "host/DemoButton.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace host {
namespace {

constexpr engine::Color3B kTapColours[] = {
    {255, 255, 255}, {255, 214, 102}, {120, 220, 140}, {120, 180, 255}};
constexpr int kPulseTag = 7;

}  // namespace

engine::Ptr<DemoButton> DemoButton::create(engine::Ptr<engine::Texture> texture) {
  engine::Ptr<DemoButton> button(new DemoButton());
  if (!button->initWithTexture(std::move(texture))) return nullptr;
  return button;
}

DemoButton::~DemoButton() {
  unregister();
}

void DemoButton::onEnter() {
  Sprite::onEnter();
  engine::Director::instance().getTouchDispatcher().addTargetedDelegate(this, 0, true);
  registered_ = true;
}

void DemoButton::onExit() {
  unregister();
  Sprite::onExit();
}

void DemoButton::unregister() {
  // Both onExit and the destructor come here; the flag makes the second call do nothing.
  if (!registered_) return;
  registered_ = false;
  if (engine::Director::hasInstance())
    engine::Director::instance().getTouchDispatcher().removeDelegate(this);
}

bool DemoButton::contains(engine::Vec2 worldPoint) const {
  const engine::Vec2 local = convertToNodeSpace(worldPoint);
  const engine::Size size = getContentSize();
  return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

bool DemoButton::onTouchBegan(engine::Touch* touch) {
  return isVisible() && contains(touch->getLocation());
}

void DemoButton::onTouchEnded(engine::Touch* touch) {
  if (!contains(touch->getLocation())) return;  // slid off: no tap
  ++taps_;
  // Four colours: the first tap picks index 1, the fourth wraps to index 0, white.
  setColor(kTapColours[taps_ % std::size(kTapColours)]);
  // A tap during a pulse would otherwise leave two actions driving the scale; the reset makes each
  // pulse start from 1.
  stopActionByTag(kPulseTag);
  setScale(1);
  auto pulse = engine::Sequence::create(engine::ScaleTo::create(0.08f, 1.25f),
                                        engine::ScaleTo::create(0.12f, 1.0f));
  pulse->setTag(kPulseTag);
  runAction(pulse);
}

}  // namespace host
