// The bonus stage of an endless run on the baked assets: the switch in and out behind the white
// flashes, the jump to a fresh bonus map, the bosses in turn, the screen cleared for it, the keys
// and the autoplayer on its tap target, and the flash that ends a won level.

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <cmath>

#include "app/GameStateDump.h"
#include "app/ReduceFlashes.h"
#include "engine/input/KeyboardDispatcher.h"
#include "presentation/SideResources.h"
#include "run/BackgroundLayer.h"
#include "run/BonusStageRules.h"
#include "run/Boss.h"
#include "run/MissileRules.h"
#include "run/RunStateDump.h"
#include "run/WhiteFlash.h"
#include "run_ui/AutoPlayer.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/OverLayer.h"
#include "tests/game/support/ObjectWorldFixture.h"

namespace {

using engine::ui::TouchEventType;
using engine::ui::Widget;

constexpr const char* kBonusMap = "map/map0Pass0.tmx";

class BonusStageTest : public ObjectWorldFixture {
 protected:
  void SetUp() override {
    ObjectWorldFixture::SetUp();
    // The bosses' figures (not the opening cartoon: the run starts at once without it).
    for (const std::string& file : runResources().armatures)
      if (file.rfind("boss/", 0) == 0)
        engine::ArmatureDataManager::instance().addArmatureFileInfo(file);
    Global::instance().nextBossIndex = 0;
  }
  void TearDown() override {
    Global::instance().nextBossIndex = 0;
    ObjectWorldFixture::TearDown();
  }

  static GameUILayer* ui() { return GameScene::shareUILayer(); }
  static Widget* hudWidget(const char* name) { return ui()->getWidgetByName(name); }
  static engine::Node* flash() { return world()->getChildByTag(GameLayer::kFlashTag); }
  /// Index of the boss on show, −1 for none (and −2 for more than one).
  static int bossOnShow() {
    int shown = -1;
    for (int i = 0; i < Boss::kFigureCount; ++i)
      if (world()->getBoss(i) && world()->getBoss(i)->isVisible()) shown = shown == -1 ? i : -2;
    return shown;
  }
  /// Steps until the player may tap in the bonus stage (at most `limit` frames).
  static int untilTapTargetShows(int limit = 200) {
    int count = 0;
    while (!hudWidget("btn_screen")->isVisible() && count < limit) {
      frames(1);
      ++count;
    }
    return count;
  }
  /// The live maps made from `file`.
  static std::vector<engine::TMXTiledMap*> mapsNamed(const std::string& file) {
    std::vector<engine::TMXTiledMap*> found;
    for (engine::TMXTiledMap* map : liveMaps())
      if (map->getName() == file) found.push_back(map);
    return found;
  }
  /// Puts a recorder on "btn_screen" in place of its handler: the events that reach it.
  static std::vector<TouchEventType>& recordScreenTaps() {
    static std::vector<TouchEventType> events;
    events.clear();
    hudWidget("btn_screen")->addTouchEventListener([](engine::Ref*, TouchEventType type) {
      events.push_back(type);
    });
    return events;
  }
};

TEST_F(BonusStageTest, ABonusBarFillingWhileTheRunnerIsDeadStartsNothing) {
  startRun();
  Global::instance().isTeached = true;
  runner()->doDie();
  ui()->unschedule("runOver");
  ui()->addEnergy(5000);
  ASSERT_EQ(ui()->getBonusEnergy(), 0) << "the bar was full and emptied";
  frames(30);
  EXPECT_FALSE(world()->getIsInGoldScene());
  EXPECT_EQ(flash(), nullptr);
  EXPECT_EQ(bossOnShow(), -1);
  EXPECT_EQ(GameScene::shareBackgroundLayer()->getCurrentSet(), 1);
  EXPECT_FALSE(hudWidget("btn_screen")->isVisible());
  Global::instance().isTeached = false;
}

// The entry flash is at its whitest after 0.2 s; the world then jumps so that a bonus map begins
// at the left edge, whether or not a map was made while the flash came up.
TEST_F(BonusStageTest, EveryBonusStageStartsOnAFreshBonusMapAtTheLeftEdge) {
  struct Case {
    const char* name;
    float pointsBeforeNextMap;  ///< how far the world is from making its next map
    int mapsMadeDuringFlash;
  } cases[] = {
      {"no map made during the flash", 2000, 0},
      {"a map made during the flash", 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startRun();
    frames(200);
    // The world and the runner move on together to that point.
    engine::Node* container = world()->getMap();
    const float x = static_cast<float>((1 - world()->getMapCount()) * GameLayer::kMapWidth) +
                    c.pointsBeforeNextMap;
    runner()->setPositionX(runner()->getPositionX() - (x - container->getPositionX()));
    container->setPositionX(x);
    world()->changeInGold();
    ASSERT_TRUE(world()->getIsInGoldScene());
    const int entryMaps = world()->getGoldEntryMapCount();
    // Step to the frame of the jump: the container moves by far more than a scroll step.
    float before = container->getPositionX();
    int frame = 0, mapsBeforeJump = 0;
    while (std::fabs(container->getPositionX() - before) < 100 && frame < 60) {
      before = container->getPositionX();
      mapsBeforeJump = world()->getMapCount();
      frames(1);
      ++frame;
    }
    EXPECT_NEAR(frame * kFrame, 0.2, 2 * kFrame);
    EXPECT_EQ(mapsBeforeJump, entryMaps + c.mapsMadeDuringFlash);
    const std::vector<engine::TMXTiledMap*> bonus = mapsNamed(kBonusMap);
    ASSERT_FALSE(bonus.empty());
    engine::TMXTiledMap* first = bonus.front();
    EXPECT_EQ(first->getPositionX(), static_cast<float>(entryMaps * GameLayer::kMapWidth))
        << "the first map made in the stage";
    const float screenX = first->getPositionX() + container->getPositionX();
    EXPECT_LE(screenX, 0);
    EXPECT_GT(screenX, -30) << "no more than this frame's scroll past the left edge";
    // The runner on foot starts 150 behind its place on the screen.
    EXPECT_NEAR(runner()->getPositionX() + container->getPositionX(), 270, 30);
  }
}

TEST_F(BonusStageTest, TheStageOpensWithTheRunnerOnItsFeetUnlessARushRunsOn) {
  struct Case {
    const char* before;
    std::function<void()> act;
    bool rushing;  ///< still rushing in the party room
  } cases[] = {
      {"running on the floor", [] {}, false},
      {"high in a double jump",
       [] {
         runner()->doJump();
         frames(8);
         runner()->doJump();
         frames(8);
       },
       false},
      {"rushing for four seconds", [] { runner()->doFly(4); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    startRun();
    frames(200);
    c.act();
    world()->changeInGold();
    // From the world's jump under the flash until the taps begin, the highest the runner gets.
    engine::Node* container = world()->getMap();
    float before = container->getPositionX();
    for (int frame = 0; std::fabs(container->getPositionX() - before) < 100 && frame < 60;
         ++frame) {
      before = container->getPositionX();
      frames(1);
    }
    float highest = runner()->getPositionY();
    for (int frame = 0; !hudWidget("btn_screen")->isVisible() && frame < 200; ++frame) {
      frames(1);
      highest = std::max(highest, runner()->getPositionY());
    }
    EXPECT_EQ(runner()->isInFly(), c.rushing);
    if (c.rushing) continue;
    EXPECT_EQ(highest, run::kBonusFloorY);
    EXPECT_EQ(runner()->getJumpCount(), 0);
  }
}

TEST(BonusStageRules, TheJumpAndTheRunnersPlace) {
  struct Case {
    int goldEntryMapCount, mapCount;
    float containerX;
  } cases[] = {
      {7, 7, -7 * 2560.0f},  // the next map, made next frame, begins at the left edge
      {7, 8, -7 * 2560.0f},  // the map made during the flash begins there
      {0, 2, -1 * 2560.0f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(run::worldJumpX(c.goldEntryMapCount, c.mapCount), c.containerX)
        << c.goldEntryMapCount << " " << c.mapCount;
  EXPECT_EQ(run::runnerXAfterJump(-5120, true), 420 + 5120);
  EXPECT_EQ(run::runnerXAfterJump(-5120, false), 270 + 5120);
}

TEST(BossFigures, EachIndexHasItsFigureAndOthersLeaveTheNodeEmpty) {
  struct Case {
    int index;
    const char* armature;
  } cases[] = {{0, "Boss_hestrafel"}, {1, "Boss_grumwald"}, {2, "Boss_zorbleck"},
               {3, "Boss_trimbaud"},  {4, nullptr},         {-1, nullptr}};
  for (const Case& c : cases) {
    const char* name = Boss::armatureName(c.index);
    EXPECT_EQ(name == nullptr, c.armature == nullptr) << c.index;
    if (name && c.armature) {
      EXPECT_STREQ(name, c.armature);
    }
  }
  EXPECT_EQ(run::bossAfter(3), 0);
  EXPECT_EQ(run::bossAfter(1), 2);
  EXPECT_EQ(run::bossAfter(4), 4) << "an index outside the four stays";
}

TEST_F(BonusStageTest, ABossRunsInPlaceFacingTheRunnerAndOtherIndexesAreEmpty) {
  for (int index : {-1, 0, 1, 2, 3, 4}) {
    SCOPED_TRACE(index);
    engine::Ptr<Boss> boss = Boss::create();
    ASSERT_NE(boss, nullptr);
    boss->createBoss(index);
    if (index < 0 || index > 3) {
      EXPECT_EQ(boss->getChildrenCount(), 0u);
      EXPECT_EQ(boss->getArmature(), nullptr);
      continue;
    }
    ASSERT_EQ(boss->getChildrenCount(), 1u);
    engine::Armature* figure = boss->getArmature();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getArmatureData().name, Boss::armatureName(index));
    EXPECT_EQ(figure->getPosition(), engine::Vec2(880, 130));
    EXPECT_EQ(figure->getScaleX(), -1);
    EXPECT_EQ(figure->getZOrder(), 2);
    EXPECT_EQ(figure->getAnimation()->getCurrentMovementID(), "pao");
  }
}

// One boss a stage, in turn over the whole process: a new run goes on where the last one left.
TEST_F(BonusStageTest, BossesTakeTurnsAcrossRunsOfOneProcess) {
  Global::instance().isTeached = true;
  std::vector<int> shown;
  for (int stage = 0; stage < 5; ++stage) {
    showRun();
    // The tutorial is done, but the fixture's maps are the teach maps.
    Global::instance().isTeached = false;
    untilRunning();
    Global::instance().isTeached = true;
    frames(60);
    for (int i = 0; i < Boss::kFigureCount; ++i) {
      ASSERT_NE(world()->getBoss(i), nullptr);
      EXPECT_EQ(world()->getBoss(i)->getParent(), world());
    }
    EXPECT_EQ(bossOnShow(), -1) << "hidden until their stage";
    ui()->addEnergy(4001);  // the bar is full
    ASSERT_LT(untilTapTargetShows(), 200);
    shown.push_back(bossOnShow());
    // Hidden for the whole run so far, it still runs in place once shown.
    const Boss* boss = world()->getBoss(Global::instance().nextBossIndex);
    ASSERT_NE(boss->getArmature(), nullptr);
    EXPECT_EQ(boss->getArmature()->getAnimation()->getCurrentMovementID(), Boss::kMovement);
    EXPECT_TRUE(boss->getArmature()->getAnimation()->isPlaying()) << "a loop never completes";
    // The countdown of 7 runs out at its eighth tick, and the boss leaves.
    frames(8 * 61 + 2);
    EXPECT_FALSE(world()->getIsInGoldScene());
    EXPECT_EQ(bossOnShow(), -1);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(Global::instance().nextBossIndex, 1);
  Global::instance().isTeached = false;
}

TEST_F(BonusStageTest, TheEntryFlashClearsTheScreenAndMissilesWaitingInTheStageAreRemoved) {
  startRun();
  mapMoveTime = 0;
  addMap({{"enemy", 11, 700, 128},   // a stool on screen
          {"enemy", 22, 1400, 128},  // a trap beyond the right edge
          {"fire", 1, 3000, 300}},   // a missile still waiting for its launch point
         atScreenX(0));
  ASSERT_EQ(fireList->size(), 1u);
  Enemy* stool = members(enemyList)[0];
  world()->changeInGold();
  EXPECT_TRUE(stool->isInDie());
  EXPECT_EQ(trapList->size(), 1u) << "not on screen: spared";
  frames(2);
  EXPECT_TRUE(fireList->empty());
  // Missiles of the maps made in the stage go as soon as they are made.
  ASSERT_LT(untilTapTargetShows(), 200);
  addMap({{"fire", 2, 500, 300}}, atScreenX(1400));
  EXPECT_EQ(fireList->size(), 1u);
  frames(1);
  EXPECT_TRUE(fireList->empty());
  EXPECT_TRUE(missiles().empty());
}

TEST_F(BonusStageTest, AMissileLeavingTheStageTakesItsBlinkingWarningLineWithIt) {
  struct Case {
    const char* how;
    std::function<void()> remove;
  };
  const Case cases[] = {
      {"screen clearing", [] { world()->clearEnemyInScreen(); }},
      {"the bonus stage", [] { world()->changeInGold(); }},  // last: the run stays in the stage
  };
  startRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    addMap({{"fire", 1, 0, 300}}, atScreenX(1400));
    engine::Ptr<Fire> missile(members(fireList)[0]);
    for (int frame = 0; frame < 60 && missile->getPhase() != run::kMissileWarning; ++frame)
      frames(1);
    ASSERT_EQ(missile->getPhase(), run::kMissileWarning);
    frames(10);
    ASSERT_EQ(warningLines(), 1);
    c.remove();
    frames(2);
    EXPECT_TRUE(fireList->empty());
    EXPECT_EQ(warningLines(), 0) << "a line with nothing coming";
    frames(70);  // past the blink's end: nothing of the line's steps runs on a gone missile
    EXPECT_EQ(warningLines(), 0);
  }
}

TEST_F(BonusStageTest, TheStageSwitchesTheHudAndTheScenery) {
  startRun();
  Global::instance().isTeached = true;
  const int mapsBefore = world()->getMapCount();
  ui()->addEnergy(4001);
  EXPECT_TRUE(world()->getIsInGoldScene());
  EXPECT_FALSE(hudWidget("btn_jump")->isVisible());
  EXPECT_FALSE(hudWidget("btn_att")->isVisible());
  ASSERT_LT(untilTapTargetShows(), 200);
  EXPECT_EQ(GameScene::shareBackgroundLayer()->getCurrentSet(), 4);
  EXPECT_TRUE(hudWidget("btn_screen")->isTouchEnabled());
  EXPECT_TRUE(hudWidget("timePanel0")->isVisible());
  EXPECT_TRUE(hudWidget("hand0")->isVisible());
  EXPECT_TRUE(hudWidget("img_power_1")->isVisible());
  EXPECT_FALSE(hudWidget("img_power_0")->isVisible());
  EXPECT_EQ(ui()->getBonusSeconds(), 7);
  const nlohmann::json during = dumpRunState();
  EXPECT_EQ(during["inGold"], true);
  EXPECT_EQ(during["goldEntryMapCount"], mapsBefore);

  world()->changeOutGold();
  EXPECT_FALSE(world()->getIsInGoldScene());
  EXPECT_FALSE(hudWidget("btn_screen")->isVisible());
  EXPECT_FALSE(hudWidget("btn_screen")->isTouchEnabled());
  EXPECT_FALSE(hudWidget("timePanel0")->isVisible());
  EXPECT_FALSE(hudWidget("hand0")->isVisible());
  EXPECT_TRUE(hudWidget("img_power_0")->isVisible());
  EXPECT_FALSE(hudWidget("btn_jump")->isVisible()) << "the buttons come back behind the flash";
  frames(80);
  EXPECT_TRUE(hudWidget("btn_jump")->isVisible());
  EXPECT_TRUE(hudWidget("btn_att")->isVisible());
  EXPECT_EQ(GameScene::shareBackgroundLayer()->getCurrentSet(), Global::instance().sceneSet);
  EXPECT_EQ(dumpRunState()["inGold"], false);
  EXPECT_EQ(dumpGameState()["global"]["nextBossIndex"], 1);
  Global::instance().isTeached = false;
}

TEST(WhiteFlashPlan, KindsAndTheReducedFlashes) {
  struct Case {
    float kind;
    bool reduced;
    run::WhiteFlashPlan expected;
  } cases[] = {
      {1, false, {0.1f, 0.1f, 0.1f, 255, false, 0.2f, true}},
      {2, false, {0.1f, 0.95f, 0.1f, 255, false, 1.05f, true}},
      {0, false, {0.3f, 0, 0, 255, true, 0.3f, false}},
      {0.5f, false, {0.3f, 0.5f, 0, 255, true, 0.8f, false}},
      // Reduced: half white, no white hold, a fifth of a second at most; the world acts at the
      // same moment.
      {1, true, {0.1f, 0, 0.1f, 128, false, 0.2f, true}},
      {2, true, {0.1f, 0, 0.1f, 128, false, 1.05f, true}},
      {0, true, {0.2f, 0, 0, 128, true, 0.3f, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.reduced ? " reduced" : ""));
    const run::WhiteFlashPlan p = run::whiteFlashPlan(c.kind, c.reduced);
    EXPECT_NEAR(p.in, c.expected.in, 1e-6);
    EXPECT_NEAR(p.hold, c.expected.hold, 1e-6);
    EXPECT_NEAR(p.out, c.expected.out, 1e-6);
    EXPECT_EQ(p.peak, c.expected.peak);
    EXPECT_EQ(p.stays, c.expected.stays);
    EXPECT_NEAR(p.doneAt, c.expected.doneAt, 1e-6);
    EXPECT_EQ(p.bonusStage, c.expected.bonusStage);
  }
}

// The flash on screen: how white it gets and when it has gone, with and without the setting.
TEST_F(BonusStageTest, TheEntryFlashIsSoftenedByTheReduceFlashesSetting) {
  struct Case {
    bool reduced;
    int peak;
    int goneByFrame;
  } cases[] = {{false, 255, 19}, {true, 128, 13}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reduced);
    setReducesFlashes(c.reduced);
    startRun();
    world()->changeInGold();
    ASSERT_NE(flash(), nullptr);
    EXPECT_EQ(flash()->getZOrder(), GameLayer::kFlashZ);
    int peak = 0, frame = 0;
    while (flash() && frame < 60) {
      peak = std::max<int>(peak, flash()->getOpacity());
      frames(1);
      ++frame;
    }
    EXPECT_EQ(peak, c.peak);
    EXPECT_LE(frame, c.goneByFrame);
  }
}

// The jump key and the controller's A throw a pillow while the stage's tap target shows; a key
// held into the end of the stage lifts what it pressed, so no jump is counted that was never made.
TEST_F(BonusStageTest, TheJumpKeyThrowsInTheStageAndItsReleaseLiftsWhatItPressed) {
  startRun();
  ui()->setIsTeaching(false);  // the tutorial's first lesson came near before the fixture's floor
  Global::instance().isTeached = true;
  engine::KeyboardDispatcher& keys = director().getKeyboardDispatcher();
  for (int keycode : {static_cast<int>(SDLK_SPACE),
                      engine::KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A)}) {
    SCOPED_TRACE(keycode);
    ui()->addEnergy(100000);
    ASSERT_LT(untilTapTargetShows(), 200);
    const int jumps = ui()->getTally().jumpsMade;
    const int throws = ui()->getPillows().pillowThrows;
    keys.queueKey(keycode, true);
    frames(1);
    keys.queueKey(keycode, false);
    frames(1);
    EXPECT_EQ(ui()->getPillows().pillowThrows, throws + 1) << "a pillow for a press and release";
    keys.queueKey(keycode, true);
    frames(1);
    world()->changeOutGold();
    frames(80);
    ASSERT_TRUE(hudWidget("btn_jump")->isVisible());
    keys.queueKey(keycode, false);
    frames(1);
    EXPECT_EQ(ui()->getTally().jumpsMade, jumps);
    // Back on foot the key jumps again.
    keys.queueKey(keycode, true);
    frames(1);
    keys.queueKey(keycode, false);
    frames(1);
    EXPECT_EQ(ui()->getTally().jumpsMade, jumps + 1);
    frames(90);
  }
  Global::instance().isTeached = false;
}

TEST_F(BonusStageTest, TheAutoplayerPeltsTheBossTenTimesASecond) {
  startRun();
  AutoPlayer autoplayer;
  world()->changeInGold();
  for (int frame = 0; frame < 60; ++frame) {
    autoplayer.beforeFrame();
    frames(1);
  }
  EXPECT_EQ(autoplayer.pillowTaps(), 0) << "nothing to tap before the stage is the player's";
  ASSERT_LT(untilTapTargetShows(), 200);
  std::vector<TouchEventType>& taps = recordScreenTaps();
  for (int frame = 0; frame < 60; ++frame) {
    autoplayer.beforeFrame();
    frames(1);
  }
  EXPECT_EQ(autoplayer.pillowTaps(), 10);
  EXPECT_EQ(std::count(taps.begin(), taps.end(), TouchEventType::Ended), 10)
      << "every tap lands on the tap target";
  EXPECT_EQ(autoplayer.jumpsPressed(), 0);
}

TEST_F(BonusStageTest, TheVictoryFlashEndsAWonLevelAsWon) {
  Global& global = Global::instance();
  global.gameMode = GameMode::kLevel;
  global.levelIndex = 1;                   // won beyond 250
  OverLayer_type = OverLayer::kLevelLost;  // left by an earlier run
  startRun();
  RunTally tally;
  tally.distance = 251;
  world()->setTally(&tally);
  frames(2);  // the goal check, then the one-shot victory step
  ASSERT_TRUE(world()->isGoalPassed());
  ASSERT_NE(flash(), nullptr) << "the screen whitens";
  frames(14);
  EXPECT_NE(dynamic_cast<GameScene*>(director().getRunningScene()), nullptr)
      << "the run is still on screen while the flash comes up";
  frames(6);
  EXPECT_EQ(OverLayer_type, OverLayer::kLevelWon);
  frames(2);
  EXPECT_EQ(loadingScreenMode(), LoadMode::kToResults);
  OverLayer_type = 0;
}

}  // namespace
