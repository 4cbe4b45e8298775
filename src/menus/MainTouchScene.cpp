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
  if (!inside || !readyScreen || readyScreen->isLeaving()) return false;
  beganX = at.x;
  return true;
}

void MainTouchScene::onTouchEnded(Touch* touch) {
  if (readyScreen) {
    if (beganX - touch->getLocation().x > 0)
      readyScreen->setLeftArrow();
    else
      readyScreen->setRightArrow();
  }
  beganX = 0;
}
