#include "run/RunStateDump.h"

#include "app/Global.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Gift.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run/RunObjectLists.h"

nlohmann::json dumpRunState() {
  const GameLayer* world = GameScene::shareGameLayer();
  if (!Global::instance().isInRun || !world) return nullptr;
  nlohmann::json run = {
      {"cartoonState", world->getCartoonState()},      {"mapCount", world->getMapCount()},
      {"containerX", world->getMap()->getPositionX()}, {"mapMoveTime", mapMoveTime},
      {"inGold", world->getIsInGoldScene()},
      {"enemyList", enemyList ? enemyList->size() : 0},
      {"chaserList", chaserList ? chaserList->size() : 0},
      {"trapList", trapList ? trapList->size() : 0},
      {"fireList", fireList ? fireList->size() : 0},
      {"itemsOnStage", Gift::countOnStage(*world)},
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
