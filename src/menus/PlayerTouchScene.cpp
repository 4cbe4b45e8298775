/*
 * Turns a swipe into the attached PlayerScene's arrow step, doing nothing until setPlayerScene has
 * given it one.
 */
#include "menus/PlayerTouchScene.h"

#include "menus/PlayerScene.h"

using namespace engine;

Ptr<PlayerTouchScene> PlayerTouchScene::create() {
  return createWith<PlayerTouchScene>();
}

void PlayerTouchScene::swipe(bool left) {
  if (!playerScene) return;
  if (left)
    playerScene->setLeftArrow();
  else
    playerScene->setRightArrow();
}
