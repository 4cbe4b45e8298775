#pragma once
// The swipe over the character picture on the character screen: the ready screen's swipe (same
// area, same rule) switching the character screen's character instead.

#include "menus/MainTouchScene.h"

class PlayerScene;

class PlayerTouchScene : public MainTouchScene {
 public:
  static engine::Ptr<PlayerTouchScene> create();
  void setPlayerScene(PlayerScene* screen) { playerScene = screen; }

 protected:
  bool takesSwipes() const override { return playerScene != nullptr; }
  void swipe(bool left) override;

 private:
  PlayerScene* playerScene = nullptr;
};
