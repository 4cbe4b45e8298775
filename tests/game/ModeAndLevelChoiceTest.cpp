// The mode menu and the level map on the baked layouts: where their buttons and keys lead, the
// stars and locks of the map, the level that is not offered yet and the scroll limit.

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <algorithm>
#include <cstdlib>

#include "app/HostBridge.h"
#include "app/LevelIndex.h"
#include "app/SignCalendar.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "menus/ChooseLevelLayer.h"
#include "menus/ChooseModLayer.h"
#include "menus/LevelChoice.h"
#include "menus/MainScene.h"
#include "menus/MenuHint.h"
#include "menus/OptionLayer.h"
#include "menus/PlayerScene.h"
#include "menus/PopupBoard.h"
#include "menus/ShopLayer.h"
#include "menus/SignLayer.h"
#include "menus/TaskLayer.h"
#include "menus/TuoluoScene.h"
#include "tests/game/support/HubFixture.h"

namespace {

using Kind = engine::AudioCall::Kind;

// Counts requests to leave the game instead of ending the program, so a test can press the back
// key and then read `quits`.
class CountingBridge : public HostBridge {
 public:
  int getSound() override { return 2; }
  void quitGame() override { ++quits; }
  int quits = 0;
};

class ModeAndLevelChoiceTest : public HubFixture {
 protected:
  // Today is signed already, so the menu shows no sign-in board (the gate has its own test).
  void SetUp() override {
    HubFixture::SetUp();
    // Must be in the store before a test creates its menu, because the menu decides from this date
    // whether the sign-in board goes up.
    signToday();
  }
  // Writes the date as three separate values, so a test can make today unsigned again by
  // overwriting just one of them.
  static void signToday() {
    const CalendarDate today = todayFromClock();
    put("year", today.year);
    put("month", today.month);
    put("day", today.day);
  }
  void TearDown() override {
    // The bridge is set globally, so it is taken away here: a later test would otherwise send its
    // quit requests to this test's counter. Doing it in TearDown covers a failed test too.
    setHostBridge(nullptr);
    HubFixture::TearDown();
  }
  // Total of button clicks recorded so far. To judge a single tap, compare it with a count taken
  // just before that tap.
  size_t buttonSounds() const {
    return audio->count(Kind::PlayEffect, FD_BINARY_DIR "/assets/music/jiemiananniu.ogg");
  }
  // Level and star number are simply run together in the widget's name, with stars counted from 0:
  // level 2, star 0 is "Star20". A missing widget or one that is no image gives "<missing>", so
  // the comparison fails with a readable text instead of a null access.
  std::string starPicture(ChooseLevelLayer* map, int level, int k) {
    auto* star = dynamic_cast<engine::ui::ImageView*>(
        widget(map, "Star" + std::to_string(level) + std::to_string(k)));
    return star ? star->getPictureName() : "<missing>";
  }
};

TEST_F(ModeAndLevelChoiceTest, TheModeButtonsSetTheModeAndLeadOn) {
  // The level card sets mode 1 and leads to the map, the other sets mode 2 and goes straight to
  // MainScene. The two scene checks below are opposites, so a row fails if the wrong screen comes
  // up.
  struct Case {
    const char* button;
    int mode;
    bool toLevelMap;
  } cases[] = {{"btn_mod_chuangguan", 1, true}, {"btn_mod_jinji", 2, false}};
  for (const Case& c : cases) {
    ChooseModLayer* menu = show(ChooseModLayer::create());
    tapWidget(menu, c.button);
    step();
    EXPECT_EQ(Global::instance().gameMode, c.mode);
    EXPECT_EQ(shown<ChooseLevelLayer>() != nullptr, c.toLevelMap) << c.button;
    EXPECT_EQ(shown<MainScene>() != nullptr, !c.toLevelMap) << c.button;
    // Drops the scene this case ended in, so the next card is tapped on a fresh menu and cannot
    // pass on a leftover screen.
    engine::Director::reset();
  }
}

TEST_F(ModeAndLevelChoiceTest, AModeButtonStopsTakingTouchesAfterItsFirstRelease) {
  ChooseModLayer* menu = show(ChooseModLayer::create());
  auto* level = dynamic_cast<engine::ui::Button*>(widget(menu, "btn_mod_chuangguan"));
  // Calls the handler directly rather than tapping, because a button that no longer takes touches
  // could not deliver the second release tested below.
  menu->callBack(level, engine::ui::TouchEventType::Ended);
  EXPECT_FALSE(level->isTouchEnabled());
  EXPECT_FALSE(widget(menu, "btn_mod_jinji")->isTouchEnabled());
  // A second release already under way when the first one left changes nothing.
  Global::instance().gameMode = 1;
  // This card would set mode 2, as the test above shows, so a mode still at 1 proves that the late
  // release was ignored.
  menu->callBack(widget(menu, "btn_mod_jinji"), engine::ui::TouchEventType::Ended);
  EXPECT_EQ(Global::instance().gameMode, 1);
}

TEST_F(ModeAndLevelChoiceTest, KeysMoveTheFocusPressItAndAskToLeave) {
  auto bridge = std::make_shared<CountingBridge>();
  setHostBridge(bridge);
  ChooseModLayer* menu = show(ChooseModLayer::create());
  EXPECT_EQ(menu->getFocus(), 0);
  press(SDLK_ESCAPE);
  EXPECT_EQ(bridge->quits, 1) << "the back key offers to leave the game";
  EXPECT_NE(shown<ChooseModLayer>(), nullptr);
  // Focus 0 is the level card and 1 the card beside it, so Return here must choose mode 2 and lead
  // to MainScene without the map.
  press(SDLK_RIGHT);
  EXPECT_EQ(menu->getFocus(), 1);
  press(SDLK_RETURN);
  step();
  EXPECT_NE(shown<MainScene>(), nullptr);
  EXPECT_EQ(Global::instance().gameMode, 2);
}

// Keys reach every door: the focus walks the two cards, the bottom row (shop, tasks, settings,
// help, about) and the side column (skills, characters), wrapping at the ends.
TEST_F(ModeAndLevelChoiceTest, KeysReachEveryDoorAndAControllerWorksTheBoardsBehindThem) {
  auto bridge = std::make_shared<CountingBridge>();
  setHostBridge(bridge);
  // Controller buttons arrive as key codes of their own, so the same press() helper serves both
  // the keyboard and the controller.
  const int padB = engine::KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B);
  ChooseModLayer* menu = show(ChooseModLayer::create());
  struct Case {
    int rights;
    const char* door;
  };
  // Steps from focus 0, negative ones to the left. The ring has nine places: cards 0 and 1, bottom
  // row 2 to 6, side column 7 and 8. Three to the right is the tasks door at 3; three to the left
  // goes 8, 7, 6 and ends on about.
  const Case cases[] = {{3, "btn_task"}, {4, "btn_set"}, {-3, "btn_about"}};
  for (const Case& c : cases) {
    while (menu->getFocus() != 0) press(SDLK_LEFT);
    for (int i = 0; i < std::abs(c.rights); ++i) press(c.rights > 0 ? SDLK_RIGHT : SDLK_LEFT);
    press(engine::KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A));
    EXPECT_TRUE(popup::isBoardOpenOn(menu)) << c.door;
    press(SDLK_RIGHT);  // the board has the keys: the menu's focus stays
    // The waits before and after B give the board time to come in and to go away, so the check
    // sees it settled.
    for (int i = 0; i < 30; ++i) step();
    press(padB);  // the controller's B closes the board, and only the board
    for (int i = 0; i < 30; ++i) step();
    EXPECT_FALSE(popup::isBoardOpenOn(menu)) << c.door;
    // If B reached the menu as well as the board, it would count a quit here, as it does further
    // down with no board open.
    EXPECT_EQ(bridge->quits, 0) << c.door;
  }
  // Still on the about door of the last case. Had the Right pressed under the board moved the
  // menu's focus, this would be 7.
  EXPECT_EQ(menu->getFocus(), 6);
  // From 6 the five steps go 7, 8, 0, 1, 2, and 2 is the shop.
  for (int i = 0; i < 5; ++i) press(SDLK_DOWN);  // on over both cards to the shop's door
  press(SDLK_RETURN);
  EXPECT_NE(menu->getChildByTag(ShopLayer::kTag), nullptr);
  // Taken away by hand so that the next B reaches the menu and not the shop.
  menu->removeChildByTag(ShopLayer::kTag);
  press(padB);
  step();
  EXPECT_EQ(bridge->quits, 1) << "B on the menu offers to leave, like Escape";
  press(SDLK_UP);
  press(SDLK_UP);  // from the shop back to the level card
  press(engine::KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A));
  step();
  EXPECT_NE(shown<ChooseLevelLayer>(), nullptr);
}

TEST_F(ModeAndLevelChoiceTest, TheCharacterAndSkillDoorsOpenTheirScreensAndTheGiftTheShop) {
  ChooseModLayer* menu = show(ChooseModLayer::create());
  tapWidget(menu, "btn_gift");
  EXPECT_NE(menu->getChildByTag(ShopLayer::kTag), nullptr);
  // The shop opens as a child of the menu, not as a new scene, so it has to go before the next
  // door can be tapped.
  menu->removeChildByTag(ShopLayer::kTag);
  tapWidget(menu, "btn_role");
  step();
  EXPECT_NE(shown<PlayerScene>(), nullptr);
  // The character door replaced the scene, so the skill door needs a new menu; the old pointer
  // must not be used any more.
  menu = show(ChooseModLayer::create());
  tapWidget(menu, "btn_skill");
  step();
  EXPECT_NE(shown<TuoluoScene>(), nullptr);
}

TEST_F(ModeAndLevelChoiceTest, ANewDaysSignInHoldsTheMenuUntilClaimed) {
  // No calendar day is 0, so the stored date cannot match today, and the sign-in that SetUp
  // arranged is undone.
  put("day", 0);
  ChooseModLayer* menu = show(ChooseModLayer::create());
  SignLayer* sign = nullptr;
  for (const auto& child : menu->getChildren())
    if (auto* board = dynamic_cast<SignLayer*>(child.get())) sign = board;
  ASSERT_NE(sign, nullptr);
  tapWidget(menu, "btn_mod_jinji");  // under the board: the tap stays on it
  press(SDLK_RIGHT);
  step();
  EXPECT_EQ(menu->getFocus(), 0);
  EXPECT_NE(shown<ChooseModLayer>(), nullptr);
  press(SDLK_RETURN);  // claims
  // Only the remainder is checked, so the reward may change in steps of 500 without breaking this
  // test.
  EXPECT_EQ(store().getIntegerForKey("currentMoney") % 500, 0);
  EXPECT_EQ(store().getIntegerForKey("continue"), 1);
  for (int i = 0; i < 40; ++i) step();
  // The same tap that the board held back above now gets through, which shows that the board was
  // what stopped it.
  tapWidget(menu, "btn_mod_jinji");
  step();
  EXPECT_NE(shown<MainScene>(), nullptr);
}

TEST_F(ModeAndLevelChoiceTest, TheDoorsOpenTheirBoardsOverTheMenu) {
  ChooseModLayer* menu = show(ChooseModLayer::create());
  tapWidget(menu, "btn_set");
  tapWidget(menu, "btn_task");  // under the settings panel: stays shut
  int boards = 0;
  for (const auto& child : menu->getChildren()) {
    // Adds 1 for a match and 0 otherwise. Counting, rather than noting that one was found, also
    // catches a panel opened twice.
    boards += dynamic_cast<OptionLayer*>(child.get()) != nullptr;
    EXPECT_EQ(dynamic_cast<TaskLayer*>(child.get()), nullptr);
  }
  EXPECT_EQ(boards, 1);
}

TEST_F(ModeAndLevelChoiceTest, OnAFirstRunOnlyLevelOneIsOpenWithThreeEmptyStars) {
  ChooseLevelLayer* map = show(ChooseLevelLayer::create());
  EXPECT_EQ(level_index, 1);
  for (int level = 1; level <= LevelChoice::kLevelButtons; ++level)
    EXPECT_EQ(map->getLevelButton(level)->isBright(), level == 1) << level;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(starPicture(map, 1, k), "chooseLevel_starBg.png");
  // The light belongs to open levels only, so it must be off on level 2 and on at level 1.
  EXPECT_FALSE(widget(map, "Light2")->isVisible());
  EXPECT_TRUE(widget(map, "Light1")->isVisible());
}

TEST_F(ModeAndLevelChoiceTest, EachLevelShowsTheStarsItEarned) {
  put("levelindex", 5);
  // One level for each possible result. Level 2 with two stars must show pictures 0 and 1 filled
  // and picture 2 empty; level 4 is open but has earned none.
  const int stars[] = {3, 2, 1, 0};
  for (int level = 1; level <= 4; ++level)
    put("pingXing" + std::to_string(level), stars[level - 1]);
  ChooseLevelLayer* map = show(ChooseLevelLayer::create());
  for (int level = 1; level <= 4; ++level)
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(starPicture(map, level, k),
                k < stars[level - 1] ? "chooseLevel_star.png" : "chooseLevel_starBg.png")
          << "level " << level << " star " << k;
}

TEST_F(ModeAndLevelChoiceTest, AnOpenLevelLeadsToItsReadyScreenALockedOneOnlyClicks) {
  put("levelindex", 3);
  ChooseLevelLayer* map = show(ChooseLevelLayer::create());
  const size_t before = buttonSounds();
  tap(centreOf(map->getLevelButton(4)));
  step(2);
  EXPECT_EQ(buttonSounds(), before + 1);
  EXPECT_NE(shown<ChooseLevelLayer>(), nullptr);
  // This is the level picked for playing, not the highest open one kept in the store as
  // "levelindex". It stays 0 until an open level is tapped.
  EXPECT_EQ(Global::instance().levelIndex, 0);

  tap(centreOf(map->getLevelButton(3)));
  step(2);
  EXPECT_EQ(Global::instance().levelIndex, 3);
  EXPECT_NE(shown<MainScene>(), nullptr);
}

TEST_F(ModeAndLevelChoiceTest, TheTwentyFifthLevelIsComingSoonAndNeverStartsARun) {
  put("levelindex", 25);  // level 24 won
  ChooseLevelLayer* map = show(ChooseLevelLayer::create());
  step(30);  // the map has scrolled to the end
  // The button looks open like the others; only the tap below shows that it answers with a hint
  // instead of a run.
  EXPECT_TRUE(map->getLevelButton(25)->isBright());
  tap(centreOf(map->getLevelButton(25)));
  step(2);
  EXPECT_NE(shown<ChooseLevelLayer>(), nullptr);
  EXPECT_EQ(Global::instance().levelIndex, 0);
  EXPECT_NE(MenuHint::shownOn(map), "");
  // Enter plays the last level there is, not the one that is not offered.
  press(SDLK_RETURN);
  step();
  EXPECT_EQ(Global::instance().levelIndex, 24);
  EXPECT_NE(shown<MainScene>(), nullptr);
}

TEST_F(ModeAndLevelChoiceTest, TheMapOpensOnThePageOfTheHighestUnlockedLevel) {
  struct Case {
    int highest;
  } cases[] = {{1}, {7}, {14}, {22}};
  for (const Case& c : cases) {
    put("levelindex", c.highest);
    ChooseLevelLayer* map = show(ChooseLevelLayer::create());
    step(20);
    const float x = map->getLevelButton(c.highest)->getPositionX();
    EXPECT_EQ(map->getCurrentPage(), LevelChoice::pageAt(x, 1600, 4)) << c.highest;
    // A check that does not lean on pageAt: wherever the page begins, the button itself must lie
    // within the screen's width.
    const engine::Vec2 onScreen = centreOf(map->getLevelButton(c.highest));
    EXPECT_GT(onScreen.x, 0) << c.highest;
    EXPECT_LT(onScreen.x, 1280) << c.highest;
    engine::Director::reset();
  }
}

TEST_F(ModeAndLevelChoiceTest, TheMapSpringsBackToTheHighestUnlockedLevel) {
  put("levelindex", 6);
  ChooseLevelLayer* map = show(ChooseLevelLayer::create());
  step(20);
  engine::Node* inner = map->getScrollView()->getInnerContainer();
  // Scrolling right makes the container's x more negative, so the limit is the button's x negated.
  // With the button at x 2000 the limit is -2000, and a drag to -2900 must come back to it.
  const float limit = -map->getLevelButton(6)->getPositionX();
  inner->setPositionX(limit - 900);  // dragged far to the right of the map
  // A single frame is enough, as the container is put back at once and does not glide.
  step();
  EXPECT_FLOAT_EQ(inner->getPositionX(), limit);
  // The right arrow pages on only as far as the limit lets it.
  press(SDLK_RIGHT);
  step(30);
  // "At least", because further right means a smaller x. The half unit allows for rounding at the
  // end of the scroll.
  EXPECT_GE(inner->getPositionX(), limit - 0.5f);
}

TEST_F(ModeAndLevelChoiceTest, ArrowsTurnThePagesAndEscapeGoesBackToTheModeMenu) {
  put("levelindex", 25);
  ChooseLevelLayer* map = show(ChooseLevelLayer::create());
  // The map opens on the page of the highest unlocked level, so it is moved to the start before
  // the pages are counted.
  map->getScrollView()->jumpToPercentHorizontal(0);
  step();
  EXPECT_EQ(map->getCurrentPage(), 0);
  press(SDLK_RIGHT);
  step(30);
  EXPECT_EQ(map->getCurrentPage(), 1);
  press(SDLK_LEFT);
  step(30);
  EXPECT_EQ(map->getCurrentPage(), 0);
  press(SDLK_ESCAPE);
  step();
  EXPECT_NE(shown<ChooseModLayer>(), nullptr);
}

// Every open level can be played by keys: Up / Down walk them one by one with the map following,
// Left / Right turn the pages and put the focus on the page's last open level, Enter plays.
TEST_F(ModeAndLevelChoiceTest, KeysWalkTheOpenLevelsAndPlayAnyOfThem) {
  put("levelindex", 25);
  ChooseLevelLayer* map = show(ChooseLevelLayer::create());
  step(20);
  // Finds the level by comparing the focused widget with the level buttons. 0 means that the focus
  // is on something else, such as the bar.
  auto focusedLevel = [map] {
    for (int level = 1; level <= 25; ++level)
      if (map->getLevelButton(level) == map->getKeyFocus().focused()) return level;
    return 0;
  };
  EXPECT_EQ(focusedLevel(), 24) << "the level to play next (25 is still to come)";
  map->getScrollView()->jumpToPercentHorizontal(0);
  step();
  press(SDLK_RIGHT);
  step(30);
  EXPECT_EQ(map->getCurrentPage(), 1);
  // Which level ends the page depends on the layout, so the test keeps the number it finds and
  // checks only that it lies between the ends.
  const int lastOnPageTwo = focusedLevel();
  EXPECT_GT(lastOnPageTwo, 1);
  EXPECT_LT(lastOnPageTwo, 24);
  // The next level after the page's last lies on the following page, so this one step must also
  // turn the map. Pages count from 0, hence 2.
  press(SDLK_DOWN);
  step(30);
  EXPECT_EQ(focusedLevel(), lastOnPageTwo + 1);
  EXPECT_EQ(map->getCurrentPage(), 2) << "the map follows the focus";
  press(SDLK_LEFT);
  step(30);
  press(SDLK_LEFT);
  step(30);
  EXPECT_EQ(map->getCurrentPage(), 0);
  while (focusedLevel() > 1) press(SDLK_UP);
  press(SDLK_UP);
  EXPECT_EQ(map->getKeyFocus().focused()->getName(), "btn_addGold") << "on round to the bar";
  // The way round works in both directions: down from the bar comes back to level 1, which A then
  // plays.
  press(engine::KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  EXPECT_EQ(focusedLevel(), 1);
  press(engine::KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A));
  step(2);
  EXPECT_NE(shown<MainScene>(), nullptr);
  EXPECT_EQ(Global::instance().levelIndex, 1);
}

}  // namespace
