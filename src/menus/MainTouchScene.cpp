/*
 * Remembers where a touch on the character picture began and, on release, calls one of the ready
 * screen's arrow methods according to the direction moved.
 */
#include "menus/MainTouchScene.h"

#include "menus/MainScene.h"

using namespace engine;

Ptr<MainTouchScene> MainTouchScene::create() {
  return createWith<MainTouchScene>();
}

bool MainTouchScene::init() {
  if (!TouchGroup::init()) return false;
  setTouchEnabled(true);
  return true;
}

bool MainTouchScene::onTouchBegan(Touch* touch) {
  const Vec2 at = touch->getLocation();
  const bool inside =
      at.x >= kLeft && at.x <= kLeft + kWidth && at.y >= kBottom && at.y <= kBottom + kHeight;
  if (!inside || !takesSwipes()) return false;
  beganX = at.x;
  return true;
}

void MainTouchScene::onTouchEnded(Touch* touch) {
  // Begun at 1000 and released at 940, the difference is 60: left. A tap gives 0, which counts as
  // right.
  swipe(beganX - touch->getLocation().x > 0);
  beganX = 0;
}

bool MainTouchScene::takesSwipes() const {
  return readyScreen && !readyScreen->isLeaving();
}

void MainTouchScene::swipe(bool left) {
  if (!readyScreen) return;
  if (left)
    readyScreen->setLeftArrow();
  else
    readyScreen->setRightArrow();
}
