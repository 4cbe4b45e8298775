#include "menus/PlayerTouchScene.h"

#include "menus/MainTouchScene.h"
#include "menus/PlayerScene.h"

using namespace engine;

Ptr<PlayerTouchScene> PlayerTouchScene::create() {
  return createWith<PlayerTouchScene>();
}

bool PlayerTouchScene::init() {
  if (!TouchGroup::init()) return false;
  setTouchEnabled(true);
  return true;
}

bool PlayerTouchScene::onTouchBegan(Touch* touch) {
  const Vec2 at = touch->getLocation();
  const bool inside =
      at.x >= MainTouchScene::kLeft && at.x <= MainTouchScene::kLeft + MainTouchScene::kWidth &&
      at.y >= MainTouchScene::kBottom && at.y <= MainTouchScene::kBottom + MainTouchScene::kHeight;
  if (!inside || !playerScene) return false;
  beganX = at.x;
  return true;
}

void PlayerTouchScene::onTouchEnded(Touch* touch) {
  if (playerScene) {
    if (beganX - touch->getLocation().x > 0)
      playerScene->setLeftArrow();
    else
      playerScene->setRightArrow();
  }
  beganX = 0;
}
