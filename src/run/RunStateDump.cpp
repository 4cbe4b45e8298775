#include "run/RunStateDump.h"

#include "app/Global.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Gift.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run/RunObjectLists.h"
#include "run_ui/GameUILayer.h"

namespace {

nlohmann::json runnerState(const Player& runner) {
  return {
      {"x", runner.getPositionX()},
      {"y", runner.getPositionY()},
      {"dropSpeed", runner.getDropSpeed()},
      {"jumpCount", runner.getJumpCount()},
      {"runnerState", runner.getRunnerState()},
      {"inDie", runner.isInDie()},
      {"isLevelPassed", runner.getLevelPassed()},
      {"isReliving", runner.getIsReliving()},
      {"flyTime", runner.getFlyTime()},
      {"flyDuration", runner.getFlyDuration()},
      {"rushFromButton", runner.getRushFromButton()},
      {"deathRushState", runner.getDeathRushState()},
      {"startBlessingState", runner.getStartBlessingState()},
      {"deathBlessingState", runner.getDeathBlessingState()},
      {"reliveRushState", runner.getReliveRushState()},
      {"shieldFromButton", runner.getShieldFromButton()},
      {"shieldFromItem", runner.getShieldFromItem()},
      {"isChangeIntoGold", isChangeIntoGold},
      {"goldTouchFrames", runner.getGoldTouchFrames()},
      {"jumpBonus", runner.getJumpBonus()},
  };
}

nlohmann::json hudState(const GameUILayer& ui) {
  const RunTally& tally = ui.getTally();
  return {
      {"score", tally.score},
      {"distance", tally.distance},
      {"stamina", ui.getStamina()},
      {"maxStamina", ui.getMaxStamina()},
      {"scoreRate", ui.getScoreRate()},
      {"bonusEnergy", ui.getBonusEnergy()},
      {"bonusEnergyMax", ui.getBonusEnergyMax()},
      {"bonusCount", ui.getBonusCount()},
      {"drinksFloated", ui.getDrinksFloated()},
      {"offerState", ui.getOfferState()},
      {"copperCount", tally.copperCount},
      {"silverCount", tally.silverCount},
      {"goldCount", tally.goldCount},
      {"badgeCount", tally.badgeCount},
      {"jumpsMade", tally.jumpsMade},
      {"hurtCount", tally.hurtCount},
      {"isTeaching", ui.getIsTeaching()},
      {"taskIndex", ui.getTasks().taskIndex},
      {"tasksDone", ui.getTasks().tasksDone},
      {"taskSeconds", ui.getTasks().taskSeconds},
      {"pillowThrows", ui.getPillows().pillowThrows},
      {"pillowLevel", ui.getPillows().pillowLevel},
  };
}

}  // namespace

nlohmann::json dumpRunState() {
  const GameLayer* world = GameScene::shareGameLayer();
  if (!Global::instance().isInRun || !world) return nullptr;
  nlohmann::json run = {
      {"cartoonState", world->getCartoonState()},
      {"mapCount", world->getMapCount()},
      {"containerX", world->getMap()->getPositionX()},
      {"mapMoveTime", mapMoveTime},
      {"inGold", world->getIsInGoldScene()},
      {"goldEntryMapCount", world->getGoldEntryMapCount()},
      {"enemyList", enemyList ? enemyList->size() : 0},
      {"chaserList", chaserList ? chaserList->size() : 0},
      {"trapList", trapList ? trapList->size() : 0},
      {"fireList", fireList ? fireList->size() : 0},
      {"itemsOnStage", Gift::countOnStage(*world)},
  };
  if (const Player* runner = world->getPlayer()) run["player"] = runnerState(*runner);
  if (const GameUILayer* ui = GameScene::shareUILayer()) run["hud"] = hudState(*ui);
  return run;
}
