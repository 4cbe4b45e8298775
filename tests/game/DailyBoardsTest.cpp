// The boards over the mode menu on the baked layouts: the sign-in gate, the daily task panel and
// the settings switches, driven by taps and frames like a player would.

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "app/SavedKeys.h"
#include "app/SceneWithLayer.h"
#include "app/TaskTemplateManager.h"
#include "engine/base/Clock.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "menus/AboutLayer.h"
#include "menus/HelpLayer.h"
#include "menus/OptionLayer.h"
#include "menus/SignLayer.h"
#include "menus/TaskLayer.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using Kind = engine::AudioCall::Kind;

// Runs the sign-in board, the daily task panel, and the settings, help and about panels on a bare
// layer that takes the mode menu's place. Tests write the save and the date, create a board, feed
// taps or keys through the dispatchers, let frames pass, and then read the save, the widgets or
// the recorded audio calls. The clock, the save and the layer are shared by the fixtures built on
// this one. The date and saved values have to be in place before a board is created, because
// boards take their state from them when they open.
class DailyBoardsTest : public GameTestEnvironment {
 protected:
  // The base fixture comes first, as the store and director used below belong to it. The clock is
  // replaced before any board exists, so each test starts at noon on 25 December 2026 unless it
  // sets another day.
  void SetUp() override {
    GameTestEnvironment::SetUp();
    engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
    clock = std::make_shared<engine::ManualClock>(localNoon(2026, 12, 25));
    engine::setClock(clock);
    store().setBoolForKey("isSound", true);
    store().setBoolForKey("isMusic", true);
    screen = engine::Layer::create();
    director().runWithScene(getSceneWithLayer(screen));
    frames(1);
  }
  // The clock is global to the engine, so the system clock goes back in; otherwise later tests
  // would run on this test's frozen date.
  void TearDown() override {
    engine::setClock(std::make_shared<engine::SystemClock>());
    GameTestEnvironment::TearDown();
  }

  // std::tm counts years from 1900 and months from 0, so 25 December 2026 goes in as 126, 11, 25.
  // Noon stays well away from midnight, so an hour's shift cannot change the date.
  static int64_t localNoon(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    date.tm_isdst = -1;
    return std::mktime(&date);
  }
  void setToday(int year, int month, int day) { clock->set(localNoon(year, month, day)); }
  // Writes the same four values that a claim leaves behind: the date of the last claim and the
  // length of the streak.
  void setLastClaim(int year, int month, int day, int streak) {
    store().setIntegerForKey("year", year);
    store().setIntegerForKey("month", month);
    store().setIntegerForKey("day", day);
    store().setIntegerForKey("continue", streak);
  }

  /// Builds the sign-in board as the mode menu does, and lets a frame pass.
  engine::Ptr<SignLayer> openSignIn() {
    engine::Ptr<SignLayer> board = SignLayer::create();
    EXPECT_TRUE(board);
    screen->addChild(board, 10000);
    frames(1);
    return board;
  }
  // A board that has closed itself no longer has the layer as its parent. The test's own Ptr keeps
  // the board alive after that, so it can still be asked.
  bool isOnScreen(engine::Node* board) const { return board->getParent() == screen.get(); }
  /// A key (or a controller button, `controller`) pressed and let go, and a frame.
  void pressKey(int key, bool controller = false) {
    // The flag is needed because the two number ranges overlap: 13 is both SDLK_RETURN and the
    // d-pad's left button, so the number alone does not say which is meant.
    if (controller) key = engine::KeyboardDispatcher::controllerButtonKey(key);
    director().getKeyboardDispatcher().queueKey(key, true);
    director().getKeyboardDispatcher().queueKey(key, false);
    frames(1);
  }
  // Taps are given in world coordinates, so the middle is worked out in the node's own space and
  // then converted. A 100 by 40 button has its middle at (50, 20) before the conversion.
  static engine::Vec2 centreOf(engine::Node* node) {
    engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
  }
  static bool stampShown(SignLayer& board, int day) {
    return board.getWidgetByName("img_sign_" + std::to_string(day))->isVisible();
  }
  /// The cycle's days whose cell is lit as the one a claim pays.
  static std::set<int> daysMarkedToday(SignLayer& board) {
    // Collects all lit cells instead of stopping at the first, so a test comparing with a set of
    // one day also notices two lit cells or none.
    std::set<int> marked;
    for (int day = 0; day < 7; ++day) {
      auto* cell = dynamic_cast<engine::ui::ImageView*>(
          board.getWidgetByName("img_day_" + std::to_string(day)));
      if (cell && cell->getPictureName() == "kit_cell_gold.png") marked.insert(day);
    }
    return marked;
  }
  /// A claim by tap on a fresh board of today; the board goes away soon after.
  void claimToday() {
    engine::Ptr<SignLayer> board = openSignIn();
    // A failed ASSERT leaves only this helper, not the test that called it, and it is allowed here
    // because the helper returns void.
    ASSERT_TRUE(isOnScreen(board.get()));
    tap(centreOf(board->getWidgetByName("btn_lingqu")));
    // The board goes away a while after the claim, not at once, so frames have to pass before its
    // parent is checked.
    frames(40);
    EXPECT_FALSE(isOnScreen(board.get()));
  }

  // The engine holds this same object, so setting or advancing it here changes the time that the
  // boards see.
  std::shared_ptr<engine::ManualClock> clock;
  // The parent of each board under test. A board's being on screen is judged by whether it is
  // still a child of this layer.
  engine::Ptr<engine::Layer> screen;
};

TEST_F(DailyBoardsTest, TheFirstClaimGivesCoinsAndTheBoardStaysAwayThatDay) {
  engine::Ptr<SignLayer> board = openSignIn();
  ASSERT_TRUE(isOnScreen(board.get()));
  // Stamps mark days already claimed, and with an empty save there are none, not even for today.
  for (int day = 0; day < 7; ++day) EXPECT_FALSE(stampShown(*board, day)) << day;
  tap(centreOf(board->getWidgetByName("btn_lingqu")));
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 500);
  EXPECT_EQ(store().getIntegerForKey("continue"), 1);
  EXPECT_EQ(store().getIntegerForKey("year"), 2026);
  EXPECT_EQ(store().getIntegerForKey("month"), 12);
  EXPECT_EQ(store().getIntegerForKey("day"), 25);
  // A tap sounds at the press and at the release, and claims once.
  EXPECT_EQ(audio->count(Kind::PlayEffect, FD_BINARY_DIR "/assets/music/menu.mp3"), 2u);
  frames(40);
  EXPECT_FALSE(isOnScreen(board.get()));

  // From noon to three in the afternoon, still the same date, so the claim stored above has to
  // keep the board away.
  clock->advance(3 * 3600);
  engine::Ptr<SignLayer> again = openSignIn();
  // The board is still created when there is nothing to claim; it reports that it is not waiting
  // and is off the layer after a frame.
  EXPECT_FALSE(again->isWaitingForClaim());
  EXPECT_FALSE(isOnScreen(again.get()));
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 500);
}

TEST_F(DailyBoardsTest, SevenDaysInARowThenTheCycleStartsAgain) {
  // The saved value each day pays into, matched by index with the amounts below. The eighth entry
  // repeats the first, as the cycle has seven days.
  const char* const keysOfDay[8] = {"currentMoney", "shopCount0", "currentDiamond", "currentMoney",
                                    "shopCount1",   "shopCount2", "currentDiamond", "currentMoney"};
  const int amounts[8] = {500, 2, 5, 2000, 2, 2, 10, 500};
  // 29 December to 5 January: the turn of the year keeps the streak.
  for (int day = 0; day < 8; ++day) {
    // Some values are paid into more than once, coins on days 0, 3 and 7, so the reward is
    // measured as a difference.
    const int before = store().getIntegerForKey(keysOfDay[day]);
    // Days 0 to 2 are 29 to 31 December; day 3 becomes 1 January and day 7 becomes 5 January.
    if (day < 3)
      setToday(2026, 12, 29 + day);
    else
      setToday(2027, 1, day - 2);
    engine::Ptr<SignLayer> board = openSignIn();
    ASSERT_TRUE(board->isWaitingForClaim()) << day;
    // Only the days already claimed in this cycle carry a stamp: on day 3 stamps 0 to 2 show, and
    // on day 7 (7 % 7 = 0) none do, because a new cycle has begun.
    for (int stamp = 0; stamp < 7; ++stamp)
      EXPECT_EQ(stampShown(*board, stamp), stamp < day % 7) << day << " " << stamp;
    EXPECT_EQ(daysMarkedToday(*board), std::set<int>{day % 7}) << day;
    tap(centreOf(board->getWidgetByName("btn_lingqu")));
    EXPECT_EQ(store().getIntegerForKey(keysOfDay[day]) - before, amounts[day]) << day;
    frames(40);
  }
  // Only the stamps start over after seven days; the stored streak counts on to 8.
  EXPECT_EQ(store().getIntegerForKey("continue"), 8);
}

TEST_F(DailyBoardsTest, TheTurnOfAMonthKeepsTheStreakAndAMissedDayRestartsIt) {
  // Three days claimed up to 31 January. The next day has a lower day number but a new month, and
  // must still count as following on.
  setLastClaim(2027, 1, 31, 3);
  setToday(2027, 2, 1);
  claimToday();
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 2000);  // cycle day 4
  EXPECT_EQ(store().getIntegerForKey("continue"), 4);

  setToday(2027, 2, 4);  // three days later
  engine::Ptr<SignLayer> board = openSignIn();
  // Opening the board is enough to drop the broken streak; no claim has been made yet.
  EXPECT_EQ(store().getIntegerForKey("continue"), 0);
  EXPECT_FALSE(stampShown(*board, 0));
  tap(centreOf(board->getWidgetByName("btn_lingqu")));
  // The 2000 from the earlier claim plus the first day's 500, not the fifth day's reward.
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 2500);
  EXPECT_EQ(store().getIntegerForKey("continue"), 1);
}

TEST_F(DailyBoardsTest, AClockSetBackBreaksTheStreakWithoutAReward) {
  setLastClaim(2026, 12, 25, 5);
  // A count other than 0, so that a daily reset would show.
  store().setIntegerForKey("task5", 4);
  // Five days before the stored claim, so today is neither the same day nor the next one.
  setToday(2026, 12, 20);
  engine::Ptr<SignLayer> board = openSignIn();
  EXPECT_FALSE(board->isWaitingForClaim());
  EXPECT_FALSE(isOnScreen(board.get()));
  EXPECT_EQ(store().getIntegerForKey("continue"), 0);
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 0);
  EXPECT_EQ(store().getIntegerForKey("task5"), 4);  // no daily reset
}

TEST_F(DailyBoardsTest, AnUnclaimedBoardComesBackAndRedrawsTheDay) {
  // Leftovers of an earlier day, one counter and one claimed flag, to show that opening the board
  // clears both kinds before any claim is made.
  store().setIntegerForKey("task1", 9);
  store().setBoolForKey("isGetTask2", true);
  engine::Ptr<SignLayer> board = openSignIn();
  EXPECT_EQ(store().getIntegerForKey("task1"), 0);
  EXPECT_FALSE(store().getBoolForKey("isGetTask2"));
  // The player runs under... nothing: the board is modal, a tap beside the button stays on it.
  tap({60, 60});
  // Time enough for a close to begin, had the tap beside the button started one.
  frames(5);
  EXPECT_TRUE(isOnScreen(board.get()));
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 0);

  // Closed without claiming; the same day's next menu shows it again and resets again.
  board->removeFromParent();
  store().setIntegerForKey("task1", 2);
  // The date is unchanged and no claim was stored, so the board has to wait again and clear the
  // new progress of 2 as well.
  clock->advance(61);
  engine::Ptr<SignLayer> again = openSignIn();
  EXPECT_TRUE(again->isWaitingForClaim());
  EXPECT_TRUE(isOnScreen(again.get()));
  EXPECT_EQ(store().getIntegerForKey("task1"), 0);
}

TEST_F(DailyBoardsTest, TheDailyDrawKeepsEachSlotInItsTier) {
  // The different task ids met in each slot over all the days.
  std::set<int> seen[3];
  for (int day = 0; day < 60; ++day) {
    // Each round moves a day and seven seconds on, so the draws differ in time of day as well as
    // in date.
    clock->set(localNoon(2026, 1, 1) + day * 86400 + day * 7);
    resetDailyTasks();
    const auto ids = unpackDailyTasks(store().getIntegerForKey("mrrw_type"));
    for (int slot = 0; slot < 3; ++slot) {
      // The slot fixes the remainder of the id: slot 0 takes ids such as 0 and 6, slot 1 takes 1
      // and 4, slot 2 takes 11.
      EXPECT_EQ(ids[slot] % 3, slot) << day;
      seen[slot].insert(ids[slot]);
    }
  }
  // Sixty draws have to reach exactly four ids in each slot, so a slot stuck on one task fails,
  // and so does one that draws from a wider set.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(seen[slot].size(), 4u) << slot;
}

// Opens the task panel with tasks picked by the test instead of drawn ones, so counts and rewards
// are known in advance.
class TaskPanelTest : public DailyBoardsTest {
 protected:
  // The ids are packed into one saved number before the panel is created. Each id should fit its
  // slot as in the daily draw, id % 3 equal to the slot: 6, 4 and 11 give 0, 1 and 2.
  engine::Ptr<TaskLayer> openTasks(int slot0, int slot1, int slot2) {
    store().setIntegerForKey("mrrw_type", packDailyTasks({slot0, slot1, slot2}));
    engine::Ptr<TaskLayer> panel = TaskLayer::create();
    EXPECT_TRUE(panel);
    screen->addChild(panel, 10001);
    frames(1);
    return panel;
  }
  static std::string countText(TaskLayer& panel, int slot) {
    return dynamic_cast<engine::ui::Label*>(panel.getWidgetByName("count" + std::to_string(slot)))
        ->getText();
  }
  static float barPercent(TaskLayer& panel, int slot) {
    return dynamic_cast<engine::ui::LoadingBar*>(
               panel.getWidgetByName("progressBar" + std::to_string(slot)))
        ->getPercent();
  }
  static engine::ui::Widget* getButton(TaskLayer& panel, int slot) {
    return panel.getWidgetByName("btn_get" + std::to_string(slot));
  }
};

TEST_F(TaskPanelTest, RowsShowProgressCappedAtTheTarget) {
  store().setIntegerForKey("task5", 20);    // props used
  store().setIntegerForKey("task2", 1499);  // endless metres
  store().setIntegerForKey("task4", 2);     // levels cleared
  // Each task reads its own counter: 6 counts endless metres up to 3000, 4 counts cleared levels
  // up to 7, and 11 counts used props up to 15.
  engine::Ptr<TaskLayer> panel = openTasks(6, 4, 11);
  EXPECT_EQ(countText(*panel, 0), "1499/3000");
  // 1499 of 3000 is 49.97 percent and is cut to 49, not rounded to 50.
  EXPECT_FLOAT_EQ(barPercent(*panel, 0), 49);
  EXPECT_EQ(countText(*panel, 1), "2/7");
  EXPECT_FLOAT_EQ(barPercent(*panel, 1), 28);
  // The 20 props used are shown as 15, the target, and the bar stops at 100.
  EXPECT_EQ(countText(*panel, 2), "15/15");
  EXPECT_FLOAT_EQ(barPercent(*panel, 2), 100);
  EXPECT_FALSE(getButton(*panel, 0)->isVisible());
  // Hiding the button is not enough on its own; it must not answer touches either, or a tap on its
  // place could claim an unfinished task.
  EXPECT_FALSE(getButton(*panel, 0)->isTouchEnabled());
  EXPECT_TRUE(panel->getWidgetByName("status0_0")->isVisible());
  EXPECT_TRUE(getButton(*panel, 2)->isVisible());
  EXPECT_TRUE(getButton(*panel, 2)->isTouchEnabled());
  // A finished but unclaimed row shows neither mark: the unfinished one (status2_0) is gone, the
  // claimed one (status2_1) comes after the claim, and the button stands between them.
  EXPECT_FALSE(panel->getWidgetByName("status2_0")->isVisible());
  EXPECT_FALSE(panel->getWidgetByName("status2_1")->isVisible());
  // Energy tasks show the energy icon, the others the second one; diamonds show their icon.
  EXPECT_TRUE(panel->getWidgetByName("icon0_0")->isVisible());
  EXPECT_FALSE(panel->getWidgetByName("icon0_1")->isVisible());
  EXPECT_TRUE(panel->getWidgetByName("bonusIcon2_1")->isVisible());
  EXPECT_FALSE(panel->getWidgetByName("bonusIcon2_0")->isVisible());
}

TEST(TaskProgressTest, WholePercentCappedAtAFullBar) {
  struct Case {
    int count, target, percent;
  };
  // 2999 of 3000 stays at 99, so a full bar means a finished task. A negative count gives 0. The
  // largest int has to reach 100 as well, though multiplying it by 100 as an int would overflow.
  const Case cases[] = {{1499, 3000, 49}, {2999, 3000, 99}, {3000, 3000, 100},   {20, 15, 100},
                        {0, 3, 0},        {-4, 3, 0},       {2147483647, 7, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(TaskLayer::progressPercent(c.count, c.target), c.percent)
        << c.count << "/" << c.target;
}

TEST_F(TaskPanelTest, AClaimPaysOnceAndStaysClaimed) {
  store().setIntegerForKey("task1", 3);
  store().setIntegerForKey("task5", 15);
  // Tasks 0 and 1 both count runs, so the saved 3 finishes the first (target 3) but not the second
  // (target 7).
  engine::Ptr<TaskLayer> panel = openTasks(0, 1, 11);
  EXPECT_TRUE(panel->getWidgetByName("icon0_1")->isVisible());
  // Taken before the claim, so that the second tap lands on the same spot even though the button
  // is gone by then.
  const engine::Vec2 button = centreOf(getButton(*panel, 2));
  tap(button);
  tap(button);
  // One payment of 9; a second claim by the second tap would make it 18.
  EXPECT_EQ(store().getIntegerForKey("currentDiamond"), 9);
  EXPECT_TRUE(store().getBoolForKey("isGetTask2"));
  EXPECT_TRUE(panel->getWidgetByName("status2_1")->isVisible());
  tap(centreOf(getButton(*panel, 0)));
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 500);
  panel->removeFromParent();

  // The same three ids are stored again, so only the saved claim flags can make the new panel
  // differ from the first.
  engine::Ptr<TaskLayer> reopened = openTasks(0, 1, 11);
  EXPECT_FALSE(getButton(*reopened, 2)->isVisible());
  EXPECT_TRUE(reopened->getWidgetByName("status2_1")->isVisible());
  EXPECT_FALSE(getButton(*reopened, 1)->isVisible());  // 3 of 7 runs
  // The slots are 0 to 2. Numbers just outside on either side must be ignored and pay nothing.
  reopened->ClickGetBtn(3);
  reopened->ClickGetBtn(-1);
  EXPECT_EQ(store().getIntegerForKey("currentDiamond"), 9);
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 500);
}

// Without a finger or a mouse: the arrows pass over the rows with nothing to claim, Enter or a
// controller's A claims the focused row once, and the focus then moves on.
TEST_F(TaskPanelTest, KeysWalkTheClaimButtonsAndClaimTheFocusedOne) {
  store().setIntegerForKey("task1", 3);   // slot 0 done, slot 1 (7 runs) not
  store().setIntegerForKey("task5", 15);  // slot 2 done
  engine::Ptr<TaskLayer> panel = openTasks(0, 1, 11);
  // Lets the opening slide finish before keys are sent.
  frames(15);
  pressKey(SDLK_DOWN);  // over the hidden slot 1
  pressKey(SDLK_RETURN);
  EXPECT_EQ(store().getIntegerForKey("currentDiamond"), 9);
  // Slot 0 is also ready and pays coins, so no coins yet shows that Enter claimed the row the
  // focus had moved to.
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 0);
  pressKey(SDLK_UP);  // from the close button over the claimed and the hidden rows
  pressKey(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 500);
  EXPECT_EQ(store().getIntegerForKey("currentDiamond"), 9);
  pressKey(SDL_CONTROLLER_BUTTON_A, true);  // nothing left to claim: the close button
  frames(25);
  EXPECT_FALSE(isOnScreen(panel.get()));
  // The last A closed the panel and did not claim slot 0 a second time.
  EXPECT_EQ(store().getIntegerForKey("currentMoney"), 500);
}

TEST_F(TaskPanelTest, SlotTwoAlwaysPaysDiamonds) {
  for (int day = 0; day < 20; ++day) {
    // More than a day at a time, so each round draws on a new date and at a slightly different
    // time.
    clock->advance(86400 + 13);
    resetDailyTasks();
    engine::Ptr<TaskLayer> panel = TaskLayer::create();
    ASSERT_TRUE(panel);
    // Reward type 1 is diamonds and 0 is coins. The tasks are read straight from the panel, so it
    // need not be added to the layer.
    EXPECT_EQ(panel->taskInSlot(2).rewardType, 1);
    EXPECT_EQ(panel->taskInSlot(0).rewardType, 0);
    EXPECT_EQ(panel->taskInSlot(1).rewardType, 0);
  }
}

TEST_F(DailyBoardsTest, EveryPanelClosesByItsButtonOrTheBackKeyOnce) {
  using Factory = engine::Ptr<engine::ui::TouchGroup> (*)();
  // The panels have different types, so each lambda wraps its own in a Ptr to the common base
  // TouchGroup. The lambdas capture nothing and so convert to the plain function pointer.
  const std::pair<const char*, Factory> panels[] = {
      {"settings", [] { return engine::Ptr<engine::ui::TouchGroup>(OptionLayer::create()); }},
      {"help", [] { return engine::Ptr<engine::ui::TouchGroup>(HelpLayer::create()); }},
      {"about", [] { return engine::Ptr<engine::ui::TouchGroup>(AboutLayer::create()); }},
      {"tasks", [] { return engine::Ptr<engine::ui::TouchGroup>(TaskLayer::create()); }},
  };
  for (const auto& [name, create] : panels) {
    // A closed panel is gone, so each way of closing gets a fresh one.
    for (bool byKey : {false, true}) {
      engine::Ptr<engine::ui::TouchGroup> panel = create();
      ASSERT_TRUE(panel) << name;
      screen->addChild(panel, 10001);
      frames(15);  // past the opening slide
      if (byKey) {
        director().getKeyboardDispatcher().queueKey(SDLK_ESCAPE, true);
        director().getKeyboardDispatcher().queueKey(SDLK_ESCAPE, false);
        frames(1);
      } else {
        tap(centreOf(panel->getWidgetByName("btn_close")));
      }
      // The press only starts the closing animation. The panel must still be there now and two
      // frames later, and gone after twenty more.
      EXPECT_TRUE(isOnScreen(panel.get())) << name << " closes with its animation";
      frames(2);
      EXPECT_TRUE(isOnScreen(panel.get())) << name;
      frames(20);
      EXPECT_FALSE(isOnScreen(panel.get())) << name << (byKey ? " by key" : " by button");
    }
  }
}

// Players without a finger or a mouse read the whole help page: Up and Down scroll it a few lines
// at a time and stop at its ends.
TEST_F(DailyBoardsTest, UpAndDownScrollTheHelpPageBetweenItsEnds) {
  engine::Ptr<HelpLayer> help = HelpLayer::create();
  ASSERT_TRUE(help);
  screen->addChild(help, 10001);
  frames(15);
  auto* page = dynamic_cast<engine::ui::ScrollView*>(help->getWidgetByName("scroll_help"));
  ASSERT_NE(page, nullptr);
  // How far the page can travel. The inner container's y runs from -range at the top of the text
  // to 0 at its end: a 1000 high text in a 400 high view gives -600 to 0.
  const float range = page->getInnerContainerSize().height - page->getContentSize().height;
  // A page that fits its view has nowhere to scroll, and the checks below would then prove
  // nothing.
  ASSERT_GT(range, 0);
  auto pageY = [page] { return page->getInnerContainer()->getPositionY(); };
  auto press = [this](int key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      director().getKeyboardDispatcher().queueKey(key, true);
      director().getKeyboardDispatcher().queueKey(key, false);
      frames(20);  // the scroll's glide is over
    }
  };
  EXPECT_FLOAT_EQ(pageY(), -range) << "the page opens at its top";
  press(SDLK_UP);
  EXPECT_FLOAT_EQ(pageY(), -range) << "nothing above the top";
  press(SDLK_DOWN);
  // One press moves the page by 15 percent of the range: with a range of 600, from -600 to -510.
  EXPECT_NEAR(pageY(), -range * 0.85f, 1);
  // The S key works as a second Down.
  press(SDLK_s);
  EXPECT_NEAR(pageY(), -range * 0.7f, 1);
  press(SDLK_UP);
  EXPECT_NEAR(pageY(), -range * 0.85f, 1);
  // From 85 percent away, ten steps of 15 percent would overshoot by far, so this reaches the stop
  // at the end.
  press(SDLK_DOWN, 10);
  EXPECT_NEAR(pageY(), 0, 0.5f) << "the last answer in view, and no further";
}

// Opens the settings panel with all four switches on, two set by the fixture below and two here,
// so each test starts from known knobs.
class SettingsTest : public DailyBoardsTest {
 protected:
  void SetUp() override {
    DailyBoardsTest::SetUp();
    // Written before the panel is created, which places its knobs by the saved values.
    store().setBoolForKey("isShowButton", true);
    store().setBoolForKey("reduceFlashes", true);
    panel = OptionLayer::create();
    ASSERT_TRUE(panel);
    screen->addChild(panel, 10001);
    frames(1);
  }
  /// A press (the switch answers it, not the release), held for `heldFrames`.
  void press(const char* area, int heldFrames = 1) {
    const engine::Vec2 at = centreOf(panel->getWidgetByName(area));
    director().getTouchDispatcher().queueTouch(engine::TouchPhase::Began, 1, at);
    frames(heldFrames);
    director().getTouchDispatcher().queueTouch(engine::TouchPhase::Ended, 1, at);
    frames(1);
  }
  // The bar follows the knob: 80 percent is on, 0 is off, and values between them appear only
  // while it slides.
  float percentOf(const char* bar) {
    return dynamic_cast<engine::ui::LoadingBar*>(panel->getWidgetByName(bar))->getPercent();
  }
  // Opened in SetUp and used by the helpers above; a test that opens its own panel has to read
  // that one directly.
  engine::Ptr<OptionLayer> panel;
};

TEST_F(SettingsTest, EachSwitchFlipsOncePerPressAndIgnoresPressesWhileItSlides) {
  struct Case {
    const char *area, *key, *bar;
  };
  const Case cases[] = {{"img_music", "isMusic", "progress_music"},
                        {"img_sound", "isSound", "progress_sound"},
                        {"img_showButton", "isShowButton", "progress_showButton"},
                        {"img_reduceFlashes", "reduceFlashes", "progress_reduceFlashes"}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(percentOf(c.bar), 80) << c.key;
    press(c.area);
    EXPECT_FALSE(store().getBoolForKey(c.key)) << c.key;
    press(c.area);  // two frames into the 0.2 s slide
    EXPECT_FALSE(store().getBoolForKey(c.key)) << c.key;
    const float midway = percentOf(c.bar);
    EXPECT_GT(midway, 0) << c.key;
    EXPECT_LT(midway, 80) << c.key;
    // Lets the slide end, after which the switch answers presses again.
    frames(15);
    EXPECT_FLOAT_EQ(percentOf(c.bar), 0) << c.key;
    press(c.area);
    // One press turns the switch back on, so the press ignored during the slide was dropped and
    // not kept for later.
    EXPECT_TRUE(store().getBoolForKey(c.key)) << c.key;
    frames(15);
    EXPECT_FLOAT_EQ(percentOf(c.bar), 80) << c.key;
  }
}

// The arrows (keys or a controller's d-pad) walk music, sounds, buttons, flashes and the close
// button, wrapping at the ends; Enter / A flips only the focused switch.
TEST_F(SettingsTest, KeysFlipTheFocusedSwitchAndReachTheCloseButton) {
  struct Move {
    int key;
    bool controller;
  };
  // The moves start from the music switch, where the focus is when the panel opens. In the third
  // row d-pad Down goes to sounds and Right on to buttons, so Right walks the same way as Down.
  struct Case {
    std::vector<Move> moves;
    const char* flipped;
  };
  const Case cases[] = {
      {{}, "isMusic"},
      {{{SDLK_DOWN, false}}, "isSound"},
      {{{SDL_CONTROLLER_BUTTON_DPAD_DOWN, true}, {SDLK_RIGHT, false}}, "isShowButton"},
      {{{SDLK_UP, false}, {SDL_CONTROLLER_BUTTON_DPAD_UP, true}}, "reduceFlashes"},  // over close
  };
  const char* const keys[] = {"isMusic", "isSound", "isShowButton", "reduceFlashes"};
  panel->removeFromParent();  // one panel listening at a time, as over the menu
  for (const Case& c : cases) {
    // With all four on before each row, a switch found off afterwards is one that this row
    // flipped.
    for (const char* key : keys) store().setBoolForKey(key, true);
    engine::Ptr<OptionLayer> reopened = OptionLayer::create();
    screen->addChild(reopened, 10002);
    frames(15);
    for (const Move& move : c.moves) pressKey(move.key, move.controller);
    pressKey(SDLK_RETURN);
    // Just the expected switch may be off; the other three have to be on still. Wrapping the name
    // in std::string compares the text and not the pointers.
    for (const char* key : keys)
      EXPECT_EQ(store().getBoolForKey(key), std::string(key) != c.flipped)
          << c.flipped << " " << key;
    reopened->removeFromParent();
  }
  for (const char* key : keys) store().setBoolForKey(key, true);
  // The panel from SetUp goes back on the layer for the last part, with the focus still on music.
  screen->addChild(panel, 10001);
  pressKey(SDLK_LEFT);  // from music back to the close button
  pressKey(SDL_CONTROLLER_BUTTON_A, true);
  frames(25);
  EXPECT_FALSE(isOnScreen(panel.get()));
  // The A press closed the panel without flipping a switch on the way.
  for (const char* key : keys) EXPECT_TRUE(store().getBoolForKey(key)) << key;
}

TEST_F(SettingsTest, MusicStopsAndStartsAtTheSwitch) {
  press("img_music");
  EXPECT_EQ(audio->count(Kind::StopMusic), 1u);
  EXPECT_EQ(audio->count(Kind::PlayMusic), 0u);
  // Without this wait the second press would fall into the slide and be ignored, and the music
  // would not start again.
  frames(15);
  press("img_music");
  EXPECT_EQ(audio->count(Kind::PlayMusic, FD_BINARY_DIR "/assets/music/uibgm.ogg"), 1u);
  press("img_sound");
  EXPECT_TRUE(audio->effectsPlayed().empty());  // the switches make no sound
}

TEST_F(SettingsTest, TheKnobsStartWhereTheSavedSettingsAre) {
  // The panel from SetUp is already built, so only one created after these writes can show them.
  store().setBoolForKey("isSound", false);
  store().setBoolForKey("reduceFlashes", false);
  engine::Ptr<OptionLayer> reopened = OptionLayer::create();
  screen->addChild(reopened, 10002);
  frames(1);
  // The fixture's percentOf reads the first panel, so the reopened one needs its own reader.
  auto percent = [&](const char* bar) {
    return dynamic_cast<engine::ui::LoadingBar*>(reopened->getWidgetByName(bar))->getPercent();
  };
  EXPECT_FLOAT_EQ(percent("progress_sound"), 0);
  // Music was left on; its knob at 80 shows that each knob follows its own setting.
  EXPECT_FLOAT_EQ(percent("progress_music"), 80);
  EXPECT_FLOAT_EQ(percent("progress_reduceFlashes"), 0);
}

// Help and about have one button each: Enter or a controller's A presses it.
TEST_F(DailyBoardsTest, EnterOrAClosesHelpAndAbout) {
  using Factory = engine::Ptr<engine::ui::TouchGroup> (*)();
  const std::pair<const char*, Factory> panels[] = {
      {"help", [] { return engine::Ptr<engine::ui::TouchGroup>(HelpLayer::create()); }},
      {"about", [] { return engine::Ptr<engine::ui::TouchGroup>(AboutLayer::create()); }},
  };
  for (const auto& [name, create] : panels) {
    for (bool controller : {false, true}) {
      engine::Ptr<engine::ui::TouchGroup> panel = create();
      ASSERT_TRUE(panel) << name;
      screen->addChild(panel, 10001);
      frames(15);
      // The two constants belong to different enum types; converting both to int gives the choice
      // one type, and the flag tells pressKey how to read the number.
      pressKey(controller ? int{SDL_CONTROLLER_BUTTON_A} : int{SDLK_RETURN}, controller);
      // Lets the closing animation finish, so the panel has left the layer before it is checked.
      frames(25);
      EXPECT_FALSE(isOnScreen(panel.get())) << name << (controller ? " by A" : " by Enter");
    }
  }
}

}  // namespace
