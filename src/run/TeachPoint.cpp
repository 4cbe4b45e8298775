#include "run/TeachPoint.h"

#include "run/GameScene.h"
#include "run/Player.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/TeachScene.h"

using namespace engine;

Ptr<TeachPoint> TeachPoint::create() {
  return createWith<TeachPoint>();
}

bool TeachPoint::init() {
  if (!Node::init()) return false;
  scheduleUpdate();
  return true;
}

void TeachPoint::update(float) {
  Player* runner = Player::sharePlayer();
  if (!runner || !getParent()) return;
  GameUILayer* hud = GameScene::shareUILayer();
  // Container coordinates: this point's x within its map plus the map's x.
  const float x = getPositionX() + getParent()->getPositionX();
  if (x - runner->getPositionX() < kNearDistance) {
    runner->gotoTeach();
    if (hud) hud->gotoTeach();
  }
  const Rect area(x - 32, getPositionY(), 65, 50);
  if (!area.intersectsRect(runner->getRect())) return;
  unscheduleUpdate();
  reached = true;
  // Without its overlay a lesson could never end: the run then goes on untaught.
  Ptr<TeachScene> lesson = hud ? TeachScene::create(type) : nullptr;
  if (!lesson) {
    if (hud) hud->setIsTeaching(false);
    return;
  }
  runner->doPause();
  hud->addChild(lesson, kLessonZ);
}
