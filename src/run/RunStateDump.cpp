#include "run/RunStateDump.h"

#include "app/Global.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Player.h"
#include "run/RunGlobals.h"

nlohmann::json dumpRunState() {
  const GameLayer* world = GameScene::shareGameLayer();
  if (!Global::instance().isInRun || !world) return nullptr;
  nlohmann::json run = {
      {"cartoonState", world->getCartoonState()},      {"mapCount", world->getMapCount()},
      {"containerX", world->getMap()->getPositionX()}, {"mapMoveTime", mapMoveTime},
      {"inGold", world->getIsInGoldScene()},
  };
  if (const Player* runner = world->getPlayer()) {
    run["player"] = {
        {"x", runner->getPositionX()},         {"y", runner->getPositionY()},
        {"dropSpeed", runner->getDropSpeed()}, {"jumpCount", runner->getJumpCount()},
        {"inDie", runner->isInDie()},
    };
  }
  return run;
}
