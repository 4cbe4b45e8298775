/*
 * Follows a GameScene from its opening cartoon through the run to the results. The run's layers do
 * not exist until the cartoon is skipped, ends by itself or turns out to be unavailable. Tests
 * about the end of a run call callBack_splash() to get past the cartoon, hand the shared game
 * layer a RunTally and then finish through gameOver() or check(). Global, the saved keys and the
 * static pointers of GameScene are shared state, so values left by one run are visible to the
 * next.
 */
#include "run/GameScene.h"

#include "menus/LoadLayer.h"
#include "run/GameLayer.h"
#include "run/RunGlobals.h"
#include "run/RunObjectLists.h"
#include "run/TSprite.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using Kind = engine::AudioCall::Kind;

class GameSceneTest : public GameTestEnvironment {
 protected:
  void SetUp() override {
    GameTestEnvironment::SetUp();
    // The cartoon's data must be registered before a scene is created; without it the run starts
    // at once and there is no skip sprite to test.
    ASSERT_TRUE(
        engine::ArmatureDataManager::instance().addArmatureFileInfo("game/kaichang.ExportJson"));
    store().setBoolForKey("isSound", true);
  }
  engine::Ptr<GameScene> show() {
    engine::Ptr<GameScene> scene = GameScene::create();
    director().runWithScene(scene);
    frames(1);
    return scene;
  }
  // Finds the first direct child that is a TSprite, and gives null once the skip sprite has been
  // removed.
  static TSprite* skipSprite(GameScene* scene) {
    for (const auto& child : scene->getChildren())
      if (auto* skip = dynamic_cast<TSprite*>(child.get())) return skip;
    return nullptr;
  }
};

TEST_F(GameSceneTest, SetUpMarksTheRunAndPlaysTheCartoonUnderTheSkipSprite) {
  engine::Ptr<GameScene> scene = show();
  const Global& global = Global::instance();
  EXPECT_EQ(global.isInRun, 1);
  EXPECT_TRUE(global.needMenuMusic);
  EXPECT_EQ(global.gameScene, scene.get());
  EXPECT_EQ(GameScene::shareGameScene(), scene.get());
  EXPECT_NE(enemyList, nullptr);
  EXPECT_NE(chaserList, nullptr);
  EXPECT_NE(trapList, nullptr);
  EXPECT_NE(fireList, nullptr);

  engine::Node* cartoon = scene->getChildByTag(GameScene::kCartoonTag);
  ASSERT_NE(cartoon, nullptr);
  EXPECT_EQ(cartoon->getZOrder(), 10000);
  EXPECT_EQ(cartoon->getPosition(), engine::Vec2(640, 384));
  TSprite* skip = skipSprite(scene);
  ASSERT_NE(skip, nullptr);
  // One above the cartoon's 10000, so the invisible sprite lies over it.
  EXPECT_EQ(skip->getZOrder(), 10001);
  EXPECT_EQ(skip->getScale(), 100);
  EXPECT_EQ(skip->getOpacity(), 0);
  // The position is (640, 384), so the 4-point square starts at 638 and 382. With the scale of 100
  // it covers 400 points: x from 440 to 840 and y from 184 to 584.
  EXPECT_EQ(skip->getRect(), engine::Rect(638, 382, 4, 4));  // unscaled, around its position
  EXPECT_FALSE(scene->isStarted());
  EXPECT_EQ(GameScene::shareGameLayer(), nullptr);
}

TEST_F(GameSceneTest, ATouchOnTheScreenSkipsTheCartoon) {
  engine::Ptr<GameScene> scene = show();
  // 1000 lies right of the edge at 840 and 700 above the edge at 584.
  tap({1000, 700});  // beyond the skip sprite's 400-point square
  EXPECT_FALSE(scene->isStarted());
  tap({820, 200});  // inside it, near a corner
  EXPECT_TRUE(scene->isStarted());
  EXPECT_EQ(scene->getChildByTag(GameScene::kCartoonTag), nullptr);
  EXPECT_EQ(skipSprite(scene), nullptr);
  frames(30);  // the removed cartoon sends no late end: only the run's layers are left
  EXPECT_EQ(scene->getChildrenCount(), 4u);
  EXPECT_NE(GameScene::shareGameLayer(), nullptr);
  EXPECT_NE(GameScene::shareBackgroundLayer(), nullptr);
  EXPECT_NE(GameScene::shareFrontGroundLayer(), nullptr);
}

TEST_F(GameSceneTest, TheCartoonEndsByItselfAndTakesTheSkipSpriteAlong) {
  engine::Ptr<GameScene> scene = show();
  // Taken while the sprite still exists. After the cartoon has ended, the pointer serves only to
  // ask the dispatcher whether it is still registered.
  engine::TouchDelegate* skip = skipSprite(scene);
  frames(30);
  EXPECT_TRUE(scene->isStarted());
  EXPECT_EQ(scene->getChildByTag(GameScene::kCartoonTag), nullptr);
  EXPECT_EQ(skipSprite(scene), nullptr);
  EXPECT_FALSE(director().getTouchDispatcher().hasDelegate(skip));
  // More frames give a late second start the chance to show up as more than four children.
  frames(30);
  EXPECT_EQ(scene->getChildrenCount(), 4u);  // the run's layers, built once
}

TEST_F(GameSceneTest, WithoutItsCartoonTheRunStartsAtOnce) {
  // Takes away what SetUp registered, so the scene is created with no cartoon to play.
  engine::ArmatureDataManager::instance().removeAll();
  engine::Ptr<GameScene> scene = show();
  EXPECT_TRUE(scene->isStarted());
  EXPECT_EQ(skipSprite(scene), nullptr);
}

TEST_F(GameSceneTest, AFinishedRunLeavesNoPointerToItsScene) {
  // The returned pointer is dropped at once, so the test itself does not keep the scene alive
  // after it is replaced.
  show();
  director().replaceScene(engine::Scene::create());
  frames(1);
  EXPECT_EQ(GameScene::shareGameScene(), nullptr);
  EXPECT_EQ(GameScene::shareGameLayer(), nullptr);
  EXPECT_EQ(Global::instance().gameScene, nullptr);
  EXPECT_EQ(Global::instance().isInRun, 0);
}

// Gives the only child of the running scene, or null if there is no scene or it has another number
// of children. A started run has four layers and so gives null, while a loading scene gives its
// LoadLayer.
engine::Node* runningLayer() {
  engine::Scene* scene = engine::Director::instance().getRunningScene();
  return scene && scene->getChildrenCount() == 1 ? scene->getChildren()[0].get() : nullptr;
}

TEST_F(GameSceneTest, AnEndlessRunAddsItsDistanceToTheDailyCounterOnceAndOpensTheResults) {
  // A distance of 0 must leave the counter alone but still open the results.
  for (int distance : {0, 120}) {
    SCOPED_TRACE(distance);
    Global::instance().gameMode = 2;
    store().setIntegerForKey("task2", 5);
    engine::Ptr<GameScene> scene = show();
    scene->callBack_splash();
    // The layer is given a pointer to this tally, so it has to stay alive while the run is being
    // ended.
    RunTally tally;
    tally.distance = distance;
    GameScene::shareGameLayer()->setTally(&tally);
    scene->gameOver();
    scene->gameOver();  // a give-up in the same frame as another ending
    // With 120 points the counter goes from 5 to 125; counting both calls would make it 245.
    EXPECT_EQ(store().getIntegerForKey("task2"), 5 + distance);
    frames(1);
    auto* results = dynamic_cast<LoadLayer*>(runningLayer());
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->getLoadMode(), LoadMode::kToResults);
    // Read again after the change of scene, so that an addition made while the run is closed would
    // be noticed.
    EXPECT_EQ(store().getIntegerForKey("task2"), 5 + distance);
  }
}

TEST_F(GameSceneTest, ALostLevelStillReportsItsTargetsAndAPassedOneIsNotCountedTwice) {
  Global& global = Global::instance();
  global.gameMode = 1;
  global.levelIndex = 1;  // targets: more than 800 points, more than 30 gold coins
  RunTally tally;
  // 900 points meet the target of more than 800, while the coins stay at their starting value and
  // miss theirs. That leaves one star for the lost run.
  tally.score = 900;

  engine::Ptr<GameScene> lost = show();
  lost->callBack_splash();
  GameLayer* world = GameScene::shareGameLayer();
  world->setTally(&tally);
  lost->gameOver();
  EXPECT_TRUE(world->getTarget2Met());
  EXPECT_FALSE(world->getTarget3Met());
  EXPECT_EQ(global.runStars, 1);

  // Global outlives the first run, so its star has to be taken away before the second one is
  // counted.
  global.runStars = 0;
  engine::Ptr<GameScene> won = show();
  won->callBack_splash();
  world = GameScene::shareGameLayer();
  world->setTally(&tally);
  // Changed after setTally(): the layer looks at the tally through the pointer, so check() sees
  // 251.
  tally.distance = 251;  // level 1 is passed beyond 250
  world->check(kFrame);
  EXPECT_EQ(global.runStars, 2);  // the goal and the score target
  // check() has already counted the score target. Counting it again here would raise the stars
  // above 2.
  won->gameOver();
  EXPECT_EQ(global.runStars, 2);
}

// Passing the goal ends the run for the results of a won level, whatever kind of result the last
// run left behind.
TEST_F(GameSceneTest, PassingTheDistanceGoalLeadsToTheResultsOfAWonLevel) {
  Global& global = Global::instance();
  global.gameMode = 1;
  global.levelIndex = 1;
  // A value left over from another mode; passing the goal has to replace it with 1.
  OverLayer_type = 0;  // an endless run ended before
  RunTally tally;
  engine::Ptr<GameScene> run = show();
  run->callBack_splash();
  GameScene::shareGameLayer()->setTally(&tally);
  tally.distance = 251;
  GameScene::shareGameLayer()->check(kFrame);
  LoadLayer* loading = nullptr;
  // The results do not open in a known number of frames, so the loop waits for the first
  // LoadLayer. The limit turns a change of scene that never comes into a failed assertion and not
  // an endless loop.
  for (int frame = 0; frame < 600 && !loading; ++frame) {
    frames(1);
    loading = dynamic_cast<LoadLayer*>(runningLayer());
  }
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getLoadMode(), LoadMode::kToResults);
  EXPECT_EQ(OverLayer_type, 1);
}

}  // namespace
