#pragma once
// STAND-IN(HUD): the run's controls in the HUD's place: a tap anywhere, Space or Up is the jump
// button (pressed and released).

#include "engine/scene/Layer.h"

class RunInputLayer : public engine::Layer {
 public:
  static engine::Ptr<RunInputLayer> create();
  bool init() override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;
  void onTouchCancelled(engine::Touch* touch) override;
  void onExit() override;

 private:
  void onKey(int keycode, bool pressed);
};
