// The autoplayer between runs, on the baked screens: where it goes from each screen with and
// without energy, so that an autoplayed launch never stops on a menu. Endless runs cost energy and
// levels do not: it plays endless runs while it has energy and the levels when it has none.

#include "app/BloodTool.h"
#include "app/GameMode.h"
#include "app/LevelIndex.h"
#include "app/SignCalendar.h"
#include "menus/ChooseLevelLayer.h"
#include "menus/ChooseModLayer.h"
#include "menus/LoadLayer.h"
#include "menus/MainScene.h"
#include "menus/SortLayer.h"
#include "run/RunGlobals.h"
#include "run_ui/BoardAutoPlayer.h"
#include "run_ui/OverLayer.h"
#include "tests/game/support/HubFixture.h"

namespace {

class BoardAutoPlayerTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    const CalendarDate today = todayFromClock();  // signed in today: no sign-in board
    put(keys::year, today.year);
    put(keys::month, today.month);
    put(keys::day, today.day);
  }
  void TearDown() override {
    OverLayer_type = 0;
    level_index = 1;
    HubFixture::TearDown();
  }
  /// Energy held, with its countdown just restarted (none comes back during a case).
  void holdEnergy(int units) {
    put(keys::bloodNum, units);
    put(keys::preTime, getContentSec());
  }
  enum Screen { kModeMenu, kLevelMap, kReady, kRanking, kLostLevel, kWonLevel };
  void showScreen(Screen screen) {
    switch (screen) {
      case kModeMenu:
        show(ChooseModLayer::create());
        return;
      case kLevelMap:
        show(ChooseLevelLayer::create());
        return;
      case kReady:
        show(MainScene::create());
        return;
      case kRanking:
        show(SortLayer::create());
        return;
      case kLostLevel:
        showResults(OverLayer::kLevelLost);
        return;
      case kWonLevel:
        showResults(OverLayer::kLevelWon);
        return;
    }
  }
  void showResults(int kind) {
    Global::instance().runStars = 1;
    OverLayer_type = kind;
    engine::Ptr<OverLayer> results = OverLayer::create();
    ASSERT_TRUE(results);
    results->setNum(300, 900, false, false, false);
    show(results);
  }
  /// Lets the autoplayer answer the screen shown until it has left it; the screen it went to.
  std::string whereItGoes() {
    const engine::Node* start = director().getRunningScene()->getChildren().front().get();
    BoardAutoPlayer player;
    for (int frame = 0; frame < 1200 && !director().isChangingScene(); ++frame) {
      const engine::Scene* scene = director().getRunningScene();
      if (scene->getChildren().front().get() != start) break;
      player.beforeFrame();
      step();
    }
    step(40);  // through the fade
    if (auto* loading = shown<LoadLayer>())
      return loading->getLoadMode() == LoadMode::kIntoRun ? "run" : "loading";
    if (shown<ChooseModLayer>()) return "mode menu";
    if (shown<ChooseLevelLayer>()) return "level map";
    if (shown<MainScene>()) return "ready screen";
    if (shown<SortLayer>()) return "ranking";
    if (shown<OverLayer>()) return "results";
    return "?";
  }
};

TEST_F(BoardAutoPlayerTest, EachScreenLeadsOnTowardsTheNextRun) {
  struct Case {
    const char* what;
    int mode;  ///< gameMode when the screen is shown
    int energy;
    int level;  ///< the highest unlocked level, and the one played last
    Screen screen;
    const char* goesTo;
    int levelAfter;  ///< the level to be played next
    int energyAfter;
  };
  const int endless = GameMode::kEndless, level = GameMode::kLevel, full = BloodTool::kCap;
  const Case cases[] = {
      {"mode menu with energy: endless", level, 1, 2, kModeMenu, "ready screen", 2, 1},
      {"mode menu without: the levels", endless, 0, 2, kModeMenu, "level map", 2, 0},
      {"level map: the highest unlocked level", level, 0, 4, kLevelMap, "ready screen", 4, 0},
      {"level map past the last level: the last", level, 3, 30, kLevelMap, "ready screen", 24, 3},
      {"level map, energy full again: endless", level, full, 4, kLevelMap, "mode menu", 4, full},
      {"endless ready screen without energy", endless, 0, 2, kReady, "mode menu", 2, 0},
      {"endless ready screen with energy", endless, 2, 2, kReady, "run", 2, 1},
      {"level ready screen: levels are free", level, 0, 2, kReady, "run", 2, 0},
      {"a new record's ranking", endless, 0, 2, kRanking, "ready screen", 2, 0},
      {"a lost level: back to the map", level, 5, 3, kLostLevel, "level map", 3, 5},
      {"a won level with energy: the next one", level, 2, 3, kWonLevel, "run", 4, 1},
      {"a won level without: the map", level, 0, 3, kWonLevel, "level map", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::instance().gameMode = c.mode;
    Global::instance().levelIndex = c.level;
    put(keys::levelindex, c.level);
    readLevelIndex();
    holdEnergy(c.energy);
    showScreen(c.screen);
    EXPECT_EQ(whereItGoes(), c.goesTo);
    EXPECT_EQ(Global::instance().levelIndex, c.levelAfter);
    EXPECT_EQ(stored(keys::bloodNum), c.energyAfter);
    engine::Director::reset();
  }
}

}  // namespace
