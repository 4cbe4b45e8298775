#pragma once
// The swipe over the character picture on the character screen: a finger that moves left shows
// the previous character; one that moves right, or just taps, shows the next. Same area as the
// ready screen's (MainTouchScene).

#include "engine/ui/TouchGroup.h"

class PlayerScene;

class PlayerTouchScene : public engine::ui::TouchGroup {
 public:
  static engine::Ptr<PlayerTouchScene> create();
  bool init() override;
  void setPlayerScene(PlayerScene* screen) { playerScene = screen; }

  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;

 private:
  PlayerScene* playerScene = nullptr;
  float beganX = 0;
};
