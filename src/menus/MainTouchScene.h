#pragma once
// The swipe over the character picture on the ready screen: a finger that moves left shows the
// previous character; one that moves right, or just taps, shows the next.

#include "engine/ui/TouchGroup.h"

class MainScene;

class MainTouchScene : public engine::ui::TouchGroup {
 public:
  /// The picture's area on screen, edges included.
  static constexpr float kLeft = 870, kBottom = 374, kWidth = 250, kHeight = 340;

  static engine::Ptr<MainTouchScene> create();
  bool init() override;
  /// The ready screen the swipes switch (it owns this layer).
  void setReadyScreen(MainScene* screen) { readyScreen = screen; }

  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;

 protected:
  /// Whether a touch in the area starts a swipe now.
  virtual bool takesSwipes() const;
  /// A finished swipe: `left` when the finger moved left.
  virtual void swipe(bool left);

 private:
  MainScene* readyScreen = nullptr;
  float beganX = 0;
};
