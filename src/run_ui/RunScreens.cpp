// The run's side of the screen seam (app/Screens.h): the boards shown over a running run.

#include "app/Screens.h"
#include "run/GameScene.h"

void openPauseBoard() {
  if (GameScene* run = GameScene::shareGameScene()) run->pauseCallBack(nullptr);
}
