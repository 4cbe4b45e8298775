/*
 * Writes a few values into Global and the save, dumps both as JSON and checks the values, types
 * and number of entries.
 */
#include "app/GameStateDump.h"

#include "app/SavedKeys.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using GameStateDumpTest = GameTestEnvironment;

TEST_F(GameStateDumpTest, ListsTheGlobalStateAndEverySavedKeyWithItsType) {
  Global::instance().levelIndex = 7;
  store().setBoolForKey("isMusic", true);
  store().setIntegerForKey("currentMoney", 1234);
  store().setIntegerForKey("someoneElsesKey", 5);
  nlohmann::json state = dumpGameState();
  Global::instance().levelIndex = 0;

  EXPECT_EQ(state["global"]["levelIndex"], 7);
  EXPECT_EQ(state["global"]["gameMode"], 1);
  // The scene pointer appears as a bool, false while no run exists.
  EXPECT_EQ(state["global"]["gameScene"], false);
  EXPECT_EQ(state["global"].size(), 11u);

  const nlohmann::json& saved = state["savedKeys"];
  EXPECT_EQ(saved["isMusic"], true);
  EXPECT_TRUE(saved["isSound"].is_boolean());  // never written: reads false, still a bool
  EXPECT_EQ(saved["currentMoney"], 1234);
  EXPECT_EQ(saved["pingXing24"], 0);
  EXPECT_EQ(saved["someoneElsesKey"], 5);
  // The one extra entry is someoneElsesKey, which is listed although it is not among
  // allSavedKeys().
  EXPECT_EQ(saved.size(), allSavedKeys().size() + 1);
}

}  // namespace
