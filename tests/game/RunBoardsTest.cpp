// The boards over a running run: the relive board and the tutorial's lessons.
#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "app/GameMode.h"
#include "app/LoadMode.h"
#include "menus/LoadLayer.h"
#include "run/TeachPoint.h"
#include "run_ui/ReliveBoard.h"
#include "run_ui/TeachScene.h"
#include "tests/game/support/RunHudFixture.h"

namespace {

using engine::ui::TouchEventType;

// Boards are looked up among the HUD's children each time they are needed, because answering one
// removes it and a kept pointer would dangle.
class RunBoardsTest : public RunHudFixture {
 protected:
  template <class Board>
  static Board* board() {
    // Only direct children are searched and the first match wins. Null means that no such board is
    // up, which many tests here expect.
    for (const auto& child : ui()->getChildren())
      if (auto* found = dynamic_cast<Board*>(child.get())) return found;
    return nullptr;
  }
  /// Freezes the runner and shows lesson `type`, as a reached teach point does.
  static TeachScene* showLesson(int type) {
    engine::Ptr<TeachScene> lesson = TeachScene::create(type);
    // An unknown lesson type returns here, before the HUD and the runner are stopped, so the run
    // is not left frozen with no lesson to end it.
    if (!lesson) return nullptr;
    ui()->gotoTeach();
    runner()->doPause();
    ui()->addChild(lesson, TeachPoint::kLessonZ);
    return lesson.get();
  }
  static void pressLesson(TeachScene* lesson) {
    // Calls the button's handler directly, without the touch dispatcher. A lesson answers when the
    // touch begins, unlike the relive board, which waits for its end.
    lesson->callBack(lesson->getLessonButton(), TouchEventType::Began);
    frames(1);
  }
};

TEST_F(RunBoardsTest, TheFirstReliveShowsPrice0AndLaterOnesPrice1) {
  startRun();
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    // The count has to be in the save before the board is created, since the visible price is
    // checked straight after creation with no frame in between.
    store().setIntegerForKey(keys::mianfeifuhuo_count, count);
    engine::Ptr<ReliveBoard> shown = ReliveBoard::create();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getWidgetByName("price0")->isVisible(), count == 0);
    EXPECT_EQ(shown->getWidgetByName("price1")->isVisible(), count != 0);
  }
}

TEST_F(RunBoardsTest, ARelivingRunnerRunsOnWithFullStaminaAndTheBoardShrinksAway) {
  for (int count : {0, 1}) {  // the relive works the same after the first one
    SCOPED_TRACE(count);
    store().setIntegerForKey(keys::mianfeifuhuo_count, count);
    startRun();
    // Stamina is set almost to nothing, so the full bar checked after the relive must come from
    // the relive itself.
    setStamina(1);
    runner()->doDie();
    ReliveBoard* shown = board<ReliveBoard>();
    ASSERT_NE(shown, nullptr);
    shown->callBack(shown->getWidgetByName("btn_fuhuo"), TouchEventType::Began);
    EXPECT_TRUE(runner()->isInDie()) << "touch-ended only";
    shown->callBack(shown->getWidgetByName("btn_fuhuo"), TouchEventType::Ended);
    // The first answer switches both buttons off, and a close that still arrives afterwards must
    // not end the run.
    EXPECT_FALSE(shown->getWidgetByName("btn_fuhuo")->isTouchEnabled()) << "answered";
    EXPECT_FALSE(shown->getWidgetByName("btn_close")->isTouchEnabled());
    shown->callBack(shown->getWidgetByName("btn_close"), TouchEventType::Ended);  // too late
    frames(1);
    EXPECT_FALSE(runner()->isInDie());
    EXPECT_EQ(ui()->getStamina(), ui()->getMaxStamina());
    // The stored count is 1 after either row: it goes from 0 to 1, and a 1 stays 1. It marks that
    // a relive was used and does not add them up.
    EXPECT_EQ(store().getIntegerForKey(keys::mianfeifuhuo_count), 1);
    // The runner is back after one frame, but the board needs some more to shrink before it is
    // removed.
    frames(15);
    EXPECT_EQ(board<ReliveBoard>(), nullptr);
    EXPECT_NE(GameScene::shareGameScene(), nullptr) << "giving up came after the answer";
    frames(90);         // past the relive's one-second rush
    runner()->doDie();  // every death offers it again
    EXPECT_NE(board<ReliveBoard>(), nullptr);
  }
}

TEST_F(RunBoardsTest, ReturnOrTheControllersARelivesTheBackKeyOrBGivesUp) {
  using engine::KeyboardDispatcher;
  const struct {
    int key;
    bool relives;
  } cases[] = {{SDLK_RETURN, true},
               {KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A), true},
               {SDLK_ESCAPE, false},
               {KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    startRun();
    runner()->doDie();
    ASSERT_NE(board<ReliveBoard>(), nullptr);
    key(c.key, true);
    frames(1);
    // Giving up ends the run, so runner() may be null here and has to be tested before it is asked
    // anything.
    EXPECT_EQ(runner() && !runner()->isInDie(), c.relives);
    EXPECT_EQ(GameScene::shareGameScene() == nullptr, !c.relives) << "the results replaced the run";
  }
  EXPECT_EQ(OverLayer_type, 0);
}

TEST_F(RunBoardsTest, TheReliveBoardTakesTheKeysTheRunWouldTake) {
  using engine::KeyboardDispatcher;
  const int pauseKeys[] = {SDLK_p,
                           KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_START)};
  for (int pause : pauseKeys) {
    SCOPED_TRACE(pause);
    startRun();
    runner()->doDie();
    ASSERT_NE(board<ReliveBoard>(), nullptr);
    // The press and the release each get a frame of their own, so a pause triggered by either of
    // them would show in the check below.
    key(pause, true);
    frames(1);
    key(pause, false);
    frames(1);
    EXPECT_FALSE(engine::Director::instance().isPaused()) << "no pause board over the relive board";
    EXPECT_NE(board<ReliveBoard>(), nullptr);
    key(SDLK_RETURN, true);  // the relive board still answers
    frames(1);
    EXPECT_FALSE(runner()->isInDie());
    // Waits for the board to shrink away, but for 120 frames at most, so a board that never leaves
    // fails the next assertion instead of hanging the test.
    for (int frame = 0; board<ReliveBoard>() && frame < 120; ++frame) frames(1);
    ASSERT_EQ(board<ReliveBoard>(), nullptr);
    key(pause, true);  // with the board gone the key pauses again
    frames(1);
    key(pause, false);
    frames(1);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    // The Director is shared by all rows, so it must run again before the next one starts its run.
    engine::Director::instance().resume();
  }
}

TEST_F(RunBoardsTest, ALessonIgnoresPressesInItsFirstHalfSecond) {
  startRun();
  TeachScene* lesson = showLesson(0);
  ASSERT_NE(lesson, nullptr);
  // mapMoveTime is 0 while the world stands still and 1 once it moves again, as the end of this
  // test checks.
  EXPECT_EQ(mapMoveTime, 0) << "the world is frozen";
  // pressLesson() steps one frame itself, so 29 frames and the early press make 30, and the next
  // single frame makes 31. At 60 frames a second that is about 0.517 s, just past the limit.
  frames(29);
  pressLesson(lesson);
  // The early press is dropped and not remembered: the lesson stays until it is pressed again.
  EXPECT_NE(board<TeachScene>(), nullptr);
  EXPECT_TRUE(ui()->getIsTeaching());
  frames(1);  // 31 frames: past half a second
  EXPECT_TRUE(lesson->isReady());
  pressLesson(lesson);
  frames(1);
  EXPECT_EQ(board<TeachScene>(), nullptr);
  EXPECT_FALSE(ui()->getIsTeaching());
  EXPECT_EQ(mapMoveTime, 1);
  EXPECT_GT(runner()->getJumpCount(), 0) << "the jump lesson jumps at the press";
}

TEST_F(RunBoardsTest, EachLessonAsksForItsButtonAndKeyAndEndsWithItsAction) {
  struct Case {
    int type;
    const char* hint;
    const char* button;
    int key;
    bool defends;
  } cases[] = {
      {0, "tips0", "btn_jump", SDLK_SPACE, false}, {1, "tips1", "btn_jump", SDLK_UP, false},
      {2, "tips2", "btn_jump", SDLK_w, false},     {3, "tips3", "btn_defense", SDLK_s, true},
      {4, "tips4", "btn_jump", SDLK_SPACE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    startRun();
    TeachScene* lesson = showLesson(c.type);
    ASSERT_NE(lesson, nullptr);
    EXPECT_TRUE(lesson->getWidgetByName(c.hint)->isVisible());
    EXPECT_EQ(lesson->getLessonButton(), lesson->getWidgetByName(c.button));
    EXPECT_TRUE(lesson->getLessonButton()->isVisible());
    for (int other = 0; other < TeachScene::kLessonCount; ++other) {
      if (other != c.type) {
        EXPECT_FALSE(lesson->getWidgetByName("tips" + std::to_string(other))->isVisible());
      }
    }
    frames(31);
    // The defence lesson is offered the jump key and the jump lessons the defence key. The lesson
    // must survive this, although its waiting time is over.
    key(c.defends ? SDLK_SPACE : SDLK_s, true);  // the other action's key does not answer
    frames(1);
    ASSERT_NE(board<TeachScene>(), nullptr);
    // No frame is stepped between the key and the checks: the right key closes the lesson and
    // starts its action at once.
    key(c.key, true);
    key(c.key, false);
    EXPECT_EQ(board<TeachScene>(), nullptr);
    EXPECT_EQ(runner()->isInDefence(), c.defends);
    EXPECT_EQ(runner()->getJumpCount() > 0, !c.defends);
  }
}

TEST_F(RunBoardsTest, TheLastLessonFinishesTheTutorialAsItShowsAndLeadsToTheModeMenu) {
  startRun();
  ASSERT_FALSE(store().getBoolForKey(keys::isTeached));
  TeachScene* lesson = showLesson(TeachScene::kLastLesson);
  ASSERT_NE(lesson, nullptr);
  EXPECT_TRUE(store().getBoolForKey(keys::isTeached)) << "written before any press";
  // The flag is set both in the save and in the copy held in memory.
  EXPECT_TRUE(Global::instance().isTeached);
  frames(31);
  pressLesson(lesson);
  frames(2);
  engine::Scene* next = director().getRunningScene();
  ASSERT_NE(next, nullptr);
  // The new scene is recognised by its first child; the cast gives null if that child is anything
  // but the loading layer.
  auto* loading = dynamic_cast<LoadLayer*>(next->getChildren().front().get());
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getLoadMode(), LoadMode::kToModeMenu);
}

TEST_F(RunBoardsTest, OnlyTheSixLessonsExist) {
  startRun();
  // Valid types run from 0 to 5, so these are the nearest numbers outside, and create() answers
  // them with null.
  EXPECT_FALSE(TeachScene::create(-1));
  EXPECT_FALSE(TeachScene::create(6));
}

TEST_F(RunBoardsTest, ANearTeachPointBlocksTheJumpButtonAndReachingItStartsTheLesson) {
  startRun();
  engine::Ptr<TeachPoint> point = TeachPoint::create();
  point->setType(3);
  // In the map the runner is on, 500 points ahead of it (the map's x is its place in the world).
  engine::TMXTiledMap* map = liveMaps().front();
  // The point's position is relative to its map, so the map's own x is taken off. With the runner
  // at 2300 and the map at 2000 the point gets 800, which is 2800 in the world and 500 ahead of
  // the runner.
  point->setPosition(runner()->getPositionX() + 500 - map->getPositionX(),
                     runner()->getPositionY());
  map->addChild(point, 1020);
  frames(1);
  // The lock starts while the point is still ahead, before any lesson is up, so a jump cannot
  // carry the runner over it.
  EXPECT_TRUE(ui()->getIsTeaching());
  const int jumps = runner()->getJumpCount();
  key(SDLK_SPACE, true);
  key(SDLK_SPACE, false);
  EXPECT_EQ(runner()->getJumpCount(), jumps) << "only the pause button reacts";
  // The runner covers the distance by running; the limit of 120 frames turns a missed point into a
  // failed assertion.
  for (int i = 0; i < 120 && !board<TeachScene>(); ++i) frames(1);
  TeachScene* lesson = board<TeachScene>();
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(lesson->getType(), 3);
  EXPECT_EQ(lesson->getZOrder(), TeachPoint::kLessonZ);
  EXPECT_TRUE(point->isReached());
  EXPECT_EQ(mapMoveTime, 0);
}

}  // namespace
