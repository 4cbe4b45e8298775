/*
 * Builds one JSON object from the in-memory globals and the stored keys, for inspection only: it
 * sets no global and writes no key.
 */
#include "app/GameStateDump.h"

#include "app/Global.h"
#include "app/SavedKeys.h"
#include "engine/storage/KeyValueStore.h"

namespace {

nlohmann::json globalState() {
  const Global& g = Global::instance();
  // The scene pointer is reduced to whether one is set.
  return {
      {"gameScene", g.gameScene != nullptr},
      {"levelIndex", g.levelIndex},
      {"gameMode", g.gameMode},
      {"isInRun", g.isInRun},
      {"runStars", g.runStars},
      {"needMenuMusic", g.needMenuMusic},
      {"isTeached", g.isTeached},
      {"isReadyScreenBusy", g.isReadyScreenBusy},
      {"currentRole", g.currentRole},
      {"sceneSet", g.sceneSet},
      {"nextBossIndex", g.nextBossIndex},
  };
}

nlohmann::json savedKeys() {
  const auto& store = engine::KeyValueStore::instance();
  nlohmann::json keys = nlohmann::json::object();
  // Raw entries go in first so that unknown keys are kept; the loop below then overwrites known
  // keys with typed reads.
  for (const auto& [name, value] : store.entries()) keys[name] = value;
  for (const SavedKey& key : allSavedKeys()) {
    if (key.isBool)
      keys[key.name] = store.getBoolForKey(key.name);
    else
      keys[key.name] = store.getIntegerForKey(key.name);
  }
  return keys;
}

}  // namespace

nlohmann::json dumpGameState() {
  return {{"global", globalState()}, {"savedKeys", savedKeys()}};
}
