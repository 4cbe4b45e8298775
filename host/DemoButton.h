#pragma once
// The demo's touchable sprite: a touch that begins and ends on it counts as a tap, to which it
// answers with a pulse and its next colour.

#include "engine/input/TouchDelegate.h"
#include "engine/scene/Sprite.h"

namespace host {

class DemoButton : public engine::Sprite, public engine::TouchDelegate {
 public:
  static engine::Ptr<DemoButton> create(engine::Ptr<engine::Texture> texture);
  ~DemoButton() override;

  int tapCount() const { return taps_; }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  engine::Node* touchOrderNode() override { return this; }

 private:
  bool contains(engine::Vec2 worldPoint) const;
  void unregister();

  int taps_ = 0;
  bool registered_ = false;
};

}  // namespace host
