/*
 * Builds a JSON snapshot of the run from the world, the object lists, the runner and the HUD.
 * dumpRunState first checks that a run is on, then writes the world's fields, merges the danger
 * counts in beside them, and nests the runner and the HUD as objects of their own.
 */
#include "run/RunStateDump.h"

#include "app/Global.h"
#include "run/Fire.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Gift.h"
#include "run/MissileRules.h"
#include "run/OtherEnemy.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run/RunObjectLists.h"
#include "run_ui/GameUILayer.h"

namespace {

// The gold flag is the one value here read from a global instead of the runner.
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
      {"goldTouchKnocks", runner.getGoldTouchKnocks()},
      {"lastHurtKind", runner.getLastHurtKind()},
      {"jumpBonus", runner.getJumpBonus()},
  };
}

// Members of `list` for which `test` holds (0 without a list).
template <class T, class Test>
int countIf(RunObjectList<T>* list, Test test) {
  // Counting goes through forEach, so it sees joined members only, while size() also includes
  // those waiting for a sweep. A missile added during a walk can therefore raise the fireList
  // number before it can show up in fireWarning.
  int count = 0;
  if (list) list->forEach([&](T& member) { count += test(member) ? 1 : 0; });
  return count;
}

// The moments of the world's dangers, for replays that wait on them (`until trapsSpent > 0`).
nlohmann::json dangerState(const GameLayer& world) {
  // These keys end up on the top level of the dump, so a new one must differ from the names
  // dumpRunState sets itself, or it would overwrite that value.
  return {
      {"fireWarning",
       countIf(fireList, [](Fire& f) { return f.getPhase() == run::kMissileWarning; })},
      {"trapsTriggered", countIf(trapList, [](OtherEnemy& o) { return o.isTriggered(); })},
      {"trapsSpent", countIf(trapList, [](OtherEnemy& o) { return o.isSpent(); })},
      {"chasersTriggered", countIf(chaserList, [](OtherEnemy& o) { return o.isTriggered(); })},
      {"itemsAttracted", Gift::countOnStage(world, true)},
  };
}

nlohmann::json hudState(const GameUILayer& ui) {
  // The score is a float and the tally's other counters are integers, so they also become
  // different JSON number types.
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
  // Returning nullptr yields a JSON null, which a reader can tell from an object with missing
  // keys. The flag alone is not enough, since everything below reads through the world pointer.
  if (!Global::instance().isInRun || !world) return nullptr;
  // Adding containerX to the player's x gives the screen x: a runner at 1420 with the container at
  // -1000 stands at 420.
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
  run.update(dangerState(*world));
  // Without a runner or a HUD the key is left out, not set to null, so a reader must test that it
  // exists.
  if (const Player* runner = world->getPlayer()) run["player"] = runnerState(*runner);
  if (const GameUILayer* ui = GameScene::shareUILayer()) run["hud"] = hudState(*ui);
  return run;
}
