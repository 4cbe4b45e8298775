/*
 * Drives the pause board of a live run: a pause callback on the GameScene adds the board as a
 * child, and taps on its buttons or queued keys send control back to the run or out through the
 * loading screen. The fixture keeps the run in a member, so each test can look up boards among its
 * children. The shared audio recorder is cleared before the step under test, so the counts cover
 * that step alone.
 */
#include "run_ui/PauseBoard.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "app/LoadMode.h"
#include "app/SavedKeys.h"
#include "engine/input/KeyboardDispatcher.h"
#include "menus/LoadLayer.h"
#include "run/GameScene.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using Kind = engine::AudioCall::Kind;

class PauseBoardTest : public GameTestEnvironment {
 protected:
  void SetUp() override {
    GameTestEnvironment::SetUp();
    engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
    // A fatal assertion here ends SetUp before the scene is made, and GoogleTest then skips the
    // test body, so no test runs with a null run.
    ASSERT_TRUE(
        engine::ArmatureDataManager::instance().addArmatureFileInfo("cartoon/kaichang.ExportJson"));
    store().setBoolForKey(keys::isSound, true);
    run = GameScene::create();
    director().runWithScene(run);
    frames(1);
  }
  void TearDown() override {
    run = nullptr;
    GameTestEnvironment::TearDown();
  }
  // Looks only at the direct children of the run. The raw pointers it returns are valid only while
  // the scene still holds those boards.
  std::vector<PauseBoard*> boards() const {
    std::vector<PauseBoard*> found;
    for (const auto& child : run->getChildren())
      if (auto* board = dynamic_cast<PauseBoard*>(child.get())) found.push_back(board);
    return found;
  }
  // Uses EXPECT because ASSERT needs a function that returns void. A missing board comes back as
  // null, which each caller must check for itself.
  PauseBoard* openBoard() {
    run->pauseCallBack(nullptr);
    EXPECT_EQ(boards().size(), 1u);
    return boards().empty() ? nullptr : boards()[0];
  }
  // Taps the middle of the button through touch input instead of calling its handler; a 100 by 40
  // button is hit at local (50, 20). A failed ASSERT leaves only this helper, not the calling
  // test.
  static void press(PauseBoard* board, const char* name) {
    engine::ui::Widget* button = board->getWidgetByName(name);
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
  }
  LoadLayer* loadingShown() const {
    engine::Scene* scene = director().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<LoadLayer*>(scene->getChildren()[0].get());
  }

  engine::Ptr<GameScene> run;
};

TEST_F(PauseBoardTest, OpeningPausesTheEngineAndPausingAgainDoesNothing) {
  // Starts from a different interval, so the 1/60 checked below can only have been set by opening
  // the board.
  director().setAnimationInterval(1.0 / 30);
  audio->clear();
  PauseBoard* board = openBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getZOrder(), GameScene::kPauseBoardZ);
  EXPECT_TRUE(director().isPaused());
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
  EXPECT_EQ(audio->count(Kind::PlayEffect, FD_BINARY_DIR "/assets/music/menu.mp3"), 1u);
  EXPECT_EQ(audio->count(Kind::PauseMusic), 1u);
  audio->clear();
  run->pauseCallBack(nullptr);
  EXPECT_EQ(boards().size(), 1u);
  EXPECT_TRUE(audio->calls().empty());
}

TEST_F(PauseBoardTest, ContinuingResumesTheRunAndTheMusicOnlyWhenMusicIsOn) {
  for (bool music : {true, false}) {
    SCOPED_TRACE(music);
    store().setBoolForKey(keys::isMusic, music);
    PauseBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    // Opening the board has already made audio calls; they are dropped so that only the button's
    // own calls are counted.
    audio->clear();
    press(board, "Button1");
    // Checked before the ten frames below: the run resumes at the press and does not wait for the
    // board to vanish.
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(audio->count(Kind::PlayEffect, FD_BINARY_DIR "/assets/music/jiemiananniu.ogg"), 1u);
    EXPECT_EQ(audio->count(Kind::ResumeMusic), music ? 1u : 0u);
    frames(10);  // it shrinks away and is gone; the run goes on in its scene
    EXPECT_TRUE(boards().empty());
    EXPECT_EQ(director().getRunningScene(), run.get());
  }
}

TEST_F(PauseBoardTest, TheOtherButtonsLeaveTheRunThroughTheLoadingScreen) {
  struct Case {
    const char* button;
    int mode;
  } cases[] = {{"Button2", LoadMode::kToReadyScreen}, {"Button3", LoadMode::kToModeMenu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each button leaves the run for good, so every case needs a new scene, shown for a frame
    // before it is paused.
    run = GameScene::create();
    director().replaceScene(run);
    frames(1);
    PauseBoard* board = openBoard();
    ASSERT_NE(board, nullptr);
    press(board, c.button);
    EXPECT_FALSE(director().isPaused());
    frames(1);
    ASSERT_NE(loadingShown(), nullptr);
    EXPECT_EQ(loadingShown()->getLoadMode(), c.mode);
  }
}

TEST_F(PauseBoardTest, ReturnTheBackKeyAndTheControllersAAndBContinueAndOnlyOnePressCounts) {
  using engine::KeyboardDispatcher;
  // The list must have one element type, so the SDL key constants are cast to int to match the
  // controller keys.
  for (int key : {int(SDLK_RETURN), int(SDLK_ESCAPE),
                  KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A),
                  KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B)}) {
    SCOPED_TRACE(key);
    ASSERT_NE(openBoard(), nullptr);
    audio->clear();
    // Press, release and second press all arrive within one frame. Handling both presses would
    // play the button sound twice and break the count of one below.
    director().getKeyboardDispatcher().queueKey(key, true);
    director().getKeyboardDispatcher().queueKey(key, false);
    director().getKeyboardDispatcher().queueKey(key, true);
    frames(1);
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(audio->count(Kind::PlayEffect, FD_BINARY_DIR "/assets/music/jiemiananniu.ogg"), 1u);
    frames(10);
    EXPECT_TRUE(boards().empty());
  }
}

}  // namespace
