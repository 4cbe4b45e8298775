#include "app/GameApp.h"

#include "app/HostBridge.h"
#include "engine/scene/Scene.h"
#include "menus/StartScene.h"
#include "run/GameScene.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using Kind = engine::AudioCall::Kind;

/// A host whose sound preference the test picks.
class FixedHost : public HostBridge {
 public:
  explicit FixedHost(int sound) : sound_(sound) {}
  int getSound() override { return sound_; }
  void quitGame() override {}

 private:
  int sound_;
};

class GameAppTest : public GameTestEnvironment {
 protected:
  void TearDown() override {
    setHostBridge(nullptr);
    GameTestEnvironment::TearDown();
  }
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
  engine::Scene* first = director().getRunningScene();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->getChildrenCount(), 1u);
  EXPECT_NE(dynamic_cast<StartScene*>(first->getChildren()[0].get()), nullptr);
}

TEST_F(GameAppTest, AFreshInstallationIsWrittenOnceAndThePlayersChangesStay) {
  launch(2);
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 1000);
  EXPECT_EQ(store().getIntegerForKey("bloodNum"), 10);
  EXPECT_FALSE(Global::instance().isTeached);
  store().setIntegerForKey("currentMoney", 40);
  store().setIntegerForKey("equipLevel_0_1", 6);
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

// STAND-IN(pause board): during a run the background only plays the pause sound and pauses the
// music. The frame loop and the run go on, coming back resumes nothing (the music stays paused),
// and every background does it again. The board will pause the run.
TEST_F(GameAppTest, DuringARunTheBackgroundOnlyPausesTheMusicAndTheRunGoesOn) {
  launch(1);
  ASSERT_TRUE(
      engine::ArmatureDataManager::instance().addArmatureFileInfo("game/kaichang.ExportJson"));
  engine::Ptr<GameScene> run = GameScene::create();
  director().replaceScene(run);
  frames(1);
  ASSERT_FALSE(run->isStarted());
  for (int time = 1; time <= 2; ++time) {
    SCOPED_TRACE(::testing::Message() << "background number " << time);
    audio->clear();
    app.applicationDidEnterBackground();
    EXPECT_EQ(audio->count(Kind::PlayEffect, FD_FIXTURES "/music/menu.mp3"), 1u);
    EXPECT_EQ(audio->count(Kind::PauseMusic), 1u);
    EXPECT_TRUE(director().isAnimating());
    EXPECT_FALSE(director().isPaused());
    audio->clear();
    app.applicationWillEnterForeground();
    EXPECT_TRUE(audio->calls().empty());
  }
  frames(30);  // unseen, the opening cartoon plays to its end and the run starts
  EXPECT_TRUE(run->isStarted());
}

}  // namespace
