/*
 * Starts the game through GameApp with a host whose sound answer the test picks, then checks the
 * saved keys, the director and the recorded audio calls. A test that needs an existing player
 * writes the save before launch(), because start-up reads it. The later tests send the app to the
 * background or ask it to pause, either in the menu that start-up shows or in a GameScene put in
 * its place. They clear the audio recorder after launch(), so that calls made during start-up are
 * not counted.
 */
#include "app/GameApp.h"

#include "app/HostBridge.h"
#include "app/Sound.h"
#include "engine/scene/Scene.h"
#include "menus/StartScene.h"
#include "run/GameScene.h"
#include "run_ui/PauseBoard.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using Kind = engine::AudioCall::Kind;

/// A host whose sound preference the test picks.
class FixedHost : public HostBridge {
 public:
  // The number is handed on as it is, so a case can also use values such as -5.
  explicit FixedHost(int sound) : sound_(sound) {}
  int getSound() override { return sound_; }
  void quitGame() override {}

 private:
  int sound_;
};

class GameAppTest : public GameTestEnvironment {
 protected:
  void TearDown() override {
    // The bridge is set through a free function and not held by the fixture, so without this call
    // the next test would begin with this test's host.
    setHostBridge(nullptr);
    GameTestEnvironment::TearDown();
  }
  // May be called more than once in a test; the save carries over from one call to the next.
  // ASSERT_TRUE only leaves this helper, so after a failed start the calling test still runs on.
  void launch(int hostSound) {
    setHostBridge(std::make_shared<FixedHost>(hostSound));
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    frames(1);
  }
  GameApp app;
};

TEST_F(GameAppTest, StartUpFixesDisplayAndAudioAndShowsTheFirstScene) {
  store().setBoolForKey("isFirstPlay", true);  // an existing save …
  store().setBoolForKey("isTeached", true);    // … of a player past the tutorial
  launch(2);
  EXPECT_TRUE(Global::instance().isTeached);
  EXPECT_EQ(director().getVisibleSize(), engine::Size(1280, 768));
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
  EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getBackgroundMusicVolume(), 0.4f);
  EXPECT_FLOAT_EQ(engine::AudioEngine::instance().getEffectsVolume(), 1.0f);
  // One preload is expected per entry of gameSounds(), so a sound left out or loaded twice changes
  // the count.
  EXPECT_EQ(audio->count(Kind::PreloadEffect), gameSounds().size());
  engine::Scene* first = director().getRunningScene();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<StartScene*>(first->getChildren()[0].get()), nullptr);
}

TEST_F(GameAppTest, AFreshInstallationIsWrittenOnceAndThePlayersChangesStay) {
  // Nothing has been written to the save, so this launch counts as a fresh installation and fills
  // in the starting values.
  launch(2);
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 1000);
  EXPECT_EQ(store().getIntegerForKey("bloodNum"), 10);
  EXPECT_FALSE(Global::instance().isTeached);
  store().setIntegerForKey("currentMoney", 40);
  store().setIntegerForKey("equipLevel_0_1", 6);
  // The second launch meets the same save. Writing the starting values again would turn the 40
  // back into 1000.
  launch(2);
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 40);
  EXPECT_EQ(store().getIntegerForKey("equipLevel_0_1"), 6);
}

TEST_F(GameAppTest, TheHostsSoundPreferenceIsAppliedOnEveryLaunch) {
  struct Case {
    int preference;
    bool music, sound;
  } cases[] = {{0, false, false}, {1, true, true}, {2, false, true}, {-5, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preference);
    // The keys are set again in each round because a launch may overwrite them: after preference 1
    // isMusic is true, and the case for 2 would then wrongly find music on.
    store().setBoolForKey("isFirstPlay", true);
    store().setBoolForKey("isMusic", false);  // the player's own choice in the settings
    store().setBoolForKey("isSound", true);
    launch(c.preference);
    EXPECT_EQ(store().getBoolForKey("isMusic"), c.music);
    EXPECT_EQ(store().getBoolForKey("isSound"), c.sound);
  }
}

TEST_F(GameAppTest, InAMenuTheBackgroundStopsTheLoopAndTheMusic) {
  launch(1);
  audio->clear();
  app.applicationDidEnterBackground();
  EXPECT_FALSE(director().isAnimating());
  EXPECT_EQ(audio->count(Kind::PauseMusic), 1u);
  app.applicationWillEnterForeground();
  EXPECT_TRUE(director().isAnimating());
  EXPECT_EQ(audio->count(Kind::ResumeMusic), 1u);
}

// During a run the background opens the pause board, which pauses the run while the frame loop
// goes on; coming back leaves the board up, and another background adds no second board.
TEST_F(GameAppTest, DuringARunTheBackgroundOpensOnePauseBoardAndTheForegroundLeavesItUp) {
  launch(1);
  // The run needs the built assets. This root is also why the effect is looked up below under its
  // full path.
  engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
  ASSERT_TRUE(
      engine::ArmatureDataManager::instance().addArmatureFileInfo("cartoon/kaichang.ExportJson"));
  engine::Ptr<GameScene> run = GameScene::create();
  director().replaceScene(run);
  frames(1);
  // Counts the direct children of the scene that are pause boards, so a second board would show as
  // 2.
  auto boards = [&run] {
    int count = 0;
    for (const auto& child : run->getChildren())
      count += dynamic_cast<PauseBoard*>(child.get()) != nullptr;
    return count;
  };
  audio->clear();
  app.applicationDidEnterBackground();
  EXPECT_EQ(audio->count(Kind::PlayEffect, FD_BINARY_DIR "/assets/music/menu.mp3"), 1u);
  EXPECT_EQ(audio->count(Kind::PauseMusic), 1u);
  EXPECT_TRUE(director().isAnimating());
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(boards(), 1);
  audio->clear();
  app.applicationWillEnterForeground();
  // Unlike in a menu, no music is resumed here, since the board is still up and the run still
  // paused.
  EXPECT_TRUE(audio->calls().empty());
  EXPECT_TRUE(director().isPaused());
  app.applicationDidEnterBackground();
  EXPECT_TRUE(audio->calls().empty());
  EXPECT_EQ(boards(), 1);
  frames(60);  // paused, the opening cartoon does not move on
  EXPECT_FALSE(run->isStarted());
}

// Focus lost or a controller unplugged: a run pauses on its board, a menu carries on untouched.
TEST_F(GameAppTest, APauseRequestPausesARunAndLeavesAMenuAlone) {
  launch(1);
  audio->clear();
  app.applicationShouldPause();
  EXPECT_TRUE(director().isAnimating());
  EXPECT_FALSE(director().isPaused());
  EXPECT_TRUE(audio->calls().empty());

  engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
  ASSERT_TRUE(
      engine::ArmatureDataManager::instance().addArmatureFileInfo("cartoon/kaichang.ExportJson"));
  engine::Ptr<GameScene> run = GameScene::create();
  director().replaceScene(run);
  frames(1);
  app.applicationShouldPause();
  // The second request finds the board already open, so it must neither add a board nor pause the
  // music again.
  app.applicationShouldPause();
  EXPECT_TRUE(director().isPaused());
  int boards = 0;
  for (const auto& child : run->getChildren())
    boards += dynamic_cast<PauseBoard*>(child.get()) != nullptr;
  EXPECT_EQ(boards, 1);
  // The recorder was last cleared before the run was created, so only this kind of call is
  // counted.
  EXPECT_EQ(audio->count(Kind::PauseMusic), 1u);
}

}  // namespace
