/*
 * Puts up the results board of a finished run with chosen numbers and checks what it pays, stores
 * and shows, and where its buttons, its keys and the autoplayer lead. A test writes the store and
 * the globals first and then calls results(), which creates the board, hands it the numbers and
 * runs one frame; coins, records and opened levels are stored by then. After the count-up the
 * score and coin panels appear as OverWin children of the board, and closing them brings up the
 * buttons. Store and globals carry over between boards within a test, so loops write the values
 * they depend on again for each case.
 */
#include "run_ui/OverLayer.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>

#include "app/BloodTool.h"
#include "app/LevelIndex.h"
#include "app/SavedKeys.h"
#include "app/SceneWithLayer.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelAtlas.h"
#include "menus/LoadLayer.h"
#include "run/RunGlobals.h"
#include "run_ui/BoardAutoPlayer.h"
#include "run_ui/BoardStateDump.h"
#include "run_ui/OverWin.h"
#include "run_ui/ReliveBoard.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

using engine::ui::TouchEventType;

// Gives the tests a store with first-run values and role 1, plus helpers to show the board, wait
// for its panels and tap its widgets.
class OverLayerTest : public GameTestEnvironment {
 protected:
  void SetUp() override {
    GameTestEnvironment::SetUp();
    engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
    // Comes before the test body, so a test sets only the values it cares about, and those win
    // over the first-run ones.
    writeFirstRunValues(store());
    Global::instance().currentRole = 1;
  }
  void TearDown() override {
    // These are globals that outlive the test, so they go back to their starting values for the
    // next one.
    OverLayer_type = 0;
    level_index = 1;
    Global::instance().currentRole = 1;
    GameTestEnvironment::TearDown();
  }
  /// The results of a run of `kind`, shown and handed its numbers.
  OverLayer* results(int kind, int distance, int score, bool doubleCoins = false,
                     bool target2 = false, bool target3 = false) {
    // create() takes no argument, so the board can learn its kind only from this global, which
    // must be set first.
    OverLayer_type = kind;
    engine::Ptr<OverLayer> layer = OverLayer::create();
    // ASSERT cannot be used in a function that returns a value. The failure is noted here, null
    // goes back, and the callers stop on it with their own ASSERT.
    EXPECT_TRUE(layer);
    if (!layer) return nullptr;
    // The numbers go in before the scene runs, so the first frame already counts up from them.
    layer->setNum(distance, score, doubleCoins, target2, target3);
    director().runWithScene(getSceneWithLayer(layer));
    frames(1);
    // The raw pointer stays valid only while the scene holds the board. After a change of scene it
    // may be compared but not used.
    return layer.get();
  }
  static int saved(const std::string& key) { return store().getIntegerForKey(key); }
  /// `keycode` pressed and released `times` times before one frame.
  static void press(int keycode, int times = 1) {
    for (int i = 0; i < times; ++i) {
      director().getKeyboardDispatcher().queueKey(keycode, true);
      director().getKeyboardDispatcher().queueKey(keycode, false);
    }
    frames(1);
  }
  // A missing widget or one of another type gives "(no label)", so the comparison fails with a
  // clear text instead of a null access.
  static std::string text(engine::ui::TouchGroup* layer, const char* name) {
    auto* label = dynamic_cast<engine::ui::LabelAtlas*>(layer->getWidgetByName(name));
    return label ? label->getText() : "(no label)";
  }
  // The panel now shown, or null if there is none. Ask again after closing one, since the coin
  // panel may have taken the place of the score panel.
  static OverWin* panels(OverLayer* layer) {
    for (const auto& child : layer->getChildren())
      if (auto* win = dynamic_cast<OverWin*>(child.get())) return win;
    return nullptr;
  }
  // Taps the middle of the widget in world coordinates, so the touch takes the player's way
  // through whatever lies on top, unlike a direct callBack(). The ASSERT leaves only this helper;
  // the calling test runs on.
  static void release(engine::ui::TouchGroup* layer, const char* name) {
    engine::ui::Widget* button = layer->getWidgetByName(name);
    ASSERT_NE(button, nullptr) << name;
    const engine::Size size = button->getContentSize();
    tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
  }
  /// Counts up, then closes the panels as a player would.
  void closePanels(OverLayer* layer) {
    // The limit of 600 frames turns a panel that does not come into a failure instead of an
    // endless loop.
    for (int i = 0; i < 600 && !panels(layer); ++i) frames(1);
    ASSERT_NE(panels(layer), nullptr);
    frames(40);  // the score panel has grown in
    release(panels(layer), "btn_fenshu");
    frames(40);
    // The coin panel follows only when coins were earned, so its absence is no error.
    if (panels(layer)) release(panels(layer), "btn_jinbi");
    // Time for the last panel to go and for the buttons to grow to full size, which they need
    // before they can be tapped.
    frames(20);
  }
};

TEST_F(OverLayerTest, AnEndlessRunPaysByCharacterBlessingAndCoinSkill) {
  // The first two rows differ only in the blessing, which doubles 11 coins to 22. The third
  // changes character, character level and coin skill together and gives 15.
  struct Case {
    int role, roleLevel, coinSkill;
    bool blessing7;
    int coins;
  } cases[] = {{1, 1, 0, false, 11}, {1, 1, 0, true, 22}, {3, 4, 2, false, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.role << " " << c.blessing7);
    // At level 3 this skill makes 1000 points count as 1150, and the total becomes 3137. The state
    // dump test, which leaves the skill alone, gets 2815 for the same run.
    store().setIntegerForKey(keys::skillLevel(5), 3);
    store().setIntegerForKey(keys::skillLevel(7), c.coinSkill);
    store().setIntegerForKey(keys::contentLevel(c.role), c.roleLevel);
    store().setIntegerForKey(keys::currentMoney, 40);
    // Set back for each case, because the one before has stored 3137 and an equal total would
    // prove nothing.
    store().setIntegerForKey(keys::bestScore, 0);
    Global::instance().currentRole = c.role;
    OverLayer* layer = results(OverLayer::kEndless, 500, 1000, c.blessing7);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPerformanceScore(), 1150);
    EXPECT_EQ(layer->getTotalScore(), 3137);
    EXPECT_EQ(layer->getCoinsEarned(), c.coins);
    // With 40 coins to begin with, the purse must hold 51, 62 and 55. The coins are added to it,
    // not written over it.
    EXPECT_EQ(saved(keys::currentMoney), 40 + c.coins);
    EXPECT_EQ(saved(keys::bestScore), 3137);
    EXPECT_EQ(saved(keys::bestLenth), 500);
    EXPECT_EQ(Global::instance().isInRun, 0);
  }
}

TEST_F(OverLayerTest, TheNumbersCountUpThenTheScoreAndCoinPanelsLeadToTheButtons) {
  store().setIntegerForKey(keys::skillLevel(5), 3);
  OverLayer* layer = results(OverLayer::kEndless, 500, 1000);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(text(layer, "ResultScoreJuLi"), "26");  // 0 + 500 / 20 + 1 on the first frame
  EXPECT_EQ(panels(layer), nullptr);
  engine::ui::Widget* goOn = layer->getWidgetByName("ResultBtnJiXu");
  ASSERT_NE(goOn, nullptr);
  // A scale of 0 keeps the button out of sight and out of reach until the panels are closed.
  EXPECT_EQ(goOn->getScale(), 0);
  for (int i = 0; i < 600 && !panels(layer); ++i) frames(1);
  ASSERT_NE(panels(layer), nullptr);
  EXPECT_TRUE(layer->getBonusShown());
  EXPECT_EQ(text(layer, "ResultCurScore"), "3137");
  frames(40);
  EXPECT_EQ(text(panels(layer), "label_fenshu"), "3137");
  release(panels(layer), "btn_fenshu");
  frames(40);
  ASSERT_NE(panels(layer), nullptr) << "coins were earned: their panel comes next";
  EXPECT_EQ(text(panels(layer), "label_jinbi"), "11");
  // Closing the first panel is not enough: the button stays away while the coin panel is still to
  // be answered.
  EXPECT_EQ(goOn->getScale(), 0);
  release(panels(layer), "btn_jinbi");
  frames(20);
  EXPECT_EQ(panels(layer), nullptr);
  EXPECT_FLOAT_EQ(goOn->getScale(), 1);
  EXPECT_EQ(text(layer, "ResultshoujiScore"), "11");
}

TEST_F(OverLayerTest, WithoutCoinsTheCoinPanelIsSkipped) {
  // A run this short earns no coin at all, so closing the score panel must lead straight to the
  // buttons.
  OverLayer* layer = results(OverLayer::kEndless, 40, 99);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getCoinsEarned(), 0);
  for (int i = 0; i < 600 && !panels(layer); ++i) frames(1);
  ASSERT_NE(panels(layer), nullptr);
  frames(40);
  release(panels(layer), "btn_fenshu");
  frames(20);
  EXPECT_EQ(panels(layer), nullptr);
  EXPECT_FLOAT_EQ(layer->getWidgetByName("ResultBtnJiXu")->getScale(), 1);
}

TEST_F(OverLayerTest, AWonLevelPaysItsFirstPassOnceAndKeepsItsBestStars) {
  // A first pass pays 600 for three stars and 300 for two or one. Once the flag is set a win pays
  // 100 whatever the stars, and the stored stars can only rise.
  struct Case {
    int stars, storedStars, firstPass, coins, starsAfter;
  } cases[] = {
      {3, 0, 0, 600, 3}, {2, 0, 0, 300, 2}, {1, 0, 0, 300, 1},
      {3, 1, 1, 100, 3},  // a later pass pays 100, even with more stars than before
      {2, 3, 1, 100, 3},  // two stars after three keep three
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " over " << c.storedStars);
    Global::instance().levelIndex = 7;
    Global::instance().runStars = c.stars;
    store().setIntegerForKey(keys::pingXing(7), c.storedStars);
    store().setIntegerForKey(keys::isFirstPassLevel(7), c.firstPass);
    store().setIntegerForKey(keys::currentMoney, 5);
    OverLayer* layer = results(OverLayer::kLevelWon, 800, 2000);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCoinsEarned(), c.coins);
    // The purse begins at 5, so it ends at 605, 305 or 105.
    EXPECT_EQ(saved(keys::currentMoney), 5 + c.coins);
    EXPECT_EQ(saved(keys::isFirstPassLevel(7)), 1);
    EXPECT_EQ(saved(keys::pingXing(7)), c.starsAfter);
    for (int star = 0; star < 3; ++star) {
      auto* shown = layer->getWidgetByName("SuccessStar" + std::to_string(star));
      ASSERT_NE(shown, nullptr);
      // The board shows the stars of this run, not the stored best: in the last row two are lit
      // although three stay saved.
      EXPECT_EQ(shown->isBright(), star < c.stars) << star;
    }
  }
}

TEST_F(OverLayerTest, OnlyWinningTheHighestOpenLevelOpensTheNext) {
  // Winning 5 with 5 open opens 6. Winning 4 again with 5 open changes nothing, and 24 stays 24.
  struct Case {
    int played, highest, highestAfter;
  } cases[] = {{5, 5, 6}, {4, 5, 5}, {24, 24, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.played);
    // The highest open level is kept both in this global and in the store. Both are set here and
    // both are checked below, as they must not drift apart.
    level_index = c.highest;
    store().setIntegerForKey(keys::levelindex, c.highest);
    Global::instance().levelIndex = c.played;
    Global::instance().runStars = 1;
    ASSERT_NE(results(OverLayer::kLevelWon, 800, 2000), nullptr);
    EXPECT_EQ(level_index, c.highestAfter);
    EXPECT_EQ(saved(keys::levelindex), c.highestAfter);
  }
}

TEST_F(OverLayerTest, AWonLevelShowsItsTargetsWithTheirChecks) {
  Global::instance().levelIndex = 1;
  Global::instance().runStars = 2;
  // The last two arguments are the second and third target: missed and met. They belong to the
  // marks Gou0 and Gou1, so the numbering is shifted by two.
  OverLayer* layer = results(OverLayer::kLevelWon, 300, 900, false, false, true);
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->getWidgetByName("Gou0")->isVisible());
  EXPECT_TRUE(layer->getWidgetByName("Gou1")->isVisible());
  // The targets are plain text labels, not the LabelAtlas that text() looks for, so they are
  // fetched by hand.
  auto* first = dynamic_cast<engine::ui::Label*>(layer->getWidgetByName("TaskContent0"));
  auto* second = dynamic_cast<engine::ui::Label*>(layer->getWidgetByName("TaskContent1"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->getText(), "获取800表现分");
  EXPECT_EQ(second->getText(), "收集30枚金币");
  // The three groups share one layout, so a won level must show its own and hide the other two.
  EXPECT_TRUE(layer->getWidgetByName("SuccessGroup")->isVisible());
  EXPECT_FALSE(layer->getWidgetByName("ResultGroup")->isVisible());
  EXPECT_FALSE(layer->getWidgetByName("FailGroup")->isVisible());
}

TEST_F(OverLayerTest, ALostLevelShowsItsNumbersAtOnceAndPaysAndRecordsNothing) {
  Global::instance().levelIndex = 3;
  store().setIntegerForKey(keys::currentMoney, 70);
  // Both bests are far below this run's 1000 points and 400 distance, so any recording would
  // replace the 10 and be noticed.
  store().setIntegerForKey(keys::bestScore, 10);
  store().setIntegerForKey(keys::bestLenth, 10);
  OverLayer* layer = results(OverLayer::kLevelLost, 400, 1000, false, true, false);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(text(layer, "FailCurScore"), "0");
  EXPECT_EQ(text(layer, "FailScoreBiaoxian"), "1000");
  EXPECT_EQ(text(layer, "FailScoreJuLi"), "400");
  EXPECT_TRUE(layer->getWidgetByName("FailGou0")->isVisible());
  EXPECT_FALSE(layer->getWidgetByName("FailGou1")->isVisible());
  EXPECT_EQ(layer->getCoinsEarned(), 0);
  EXPECT_EQ(saved(keys::currentMoney), 70);
  EXPECT_EQ(saved(keys::bestScore), 10);
  EXPECT_EQ(saved(keys::bestLenth), 10);
  // Ample time for a count-up or a panel to begin. Neither may happen after a lost level.
  frames(300);
  EXPECT_EQ(panels(layer), nullptr);
  EXPECT_EQ(text(layer, "FailCurScore"), "0");
}

TEST_F(OverLayerTest, OnlyAnEndlessBestAbove500CountsAsARecordForTheRanking) {
  // Distance and score are picked to reach the named total. A record needs both conditions,
  // beating the stored best and lying above 500, and the rows break them one at a time.
  struct Case {
    int storedBest, distance, score, total;
    bool record;
  } cases[] = {
      {0, 2, 185, 400, false},    // a new best of 400 is no ranking record
      {0, 2, 278, 600, true},     // one of 600 is
      {700, 2, 278, 600, false},  // 600 that does not beat the best is not
      {0, 0, 233, 500, false},    // above 500, not at it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    store().setIntegerForKey(keys::bestScore, c.storedBest);
    OverLayer* layer = results(OverLayer::kEndless, c.distance, c.score);
    ASSERT_NE(layer, nullptr);
    // Checked before the record itself, so a change in scoring shows up as a wrong total and not
    // as a puzzling record result.
    ASSERT_EQ(layer->getTotalScore(), c.total);
    EXPECT_EQ(layer->getIsNewRecord(), c.record) << layer->getTotalScore();
    engine::ui::Widget* badge = layer->getWidgetByName("ResultNewRecord");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible()) << "not before the final numbers";
    closePanels(layer);
    EXPECT_EQ(badge->isVisible(), c.record);
  }
}

// Everything is paid when the results appear: the way out works during the panels too.
TEST_F(OverLayerTest, TheWayOutWorksWhileAPanelIsShown) {
  OverLayer* layer = results(OverLayer::kEndless, 500, 1000);
  ASSERT_NE(layer, nullptr);
  for (int i = 0; i < 600 && !panels(layer); ++i) frames(1);
  ASSERT_NE(panels(layer), nullptr);
  frames(40);
  // This button belongs to the board beneath, not to the panel, so the tap has to get past the
  // panel.
  release(layer, "ButtonBack");
  frames(2);
  // getSceneWithLayer made the board the scene's first child, so another first child means that
  // the scene has changed. The old pointer is only compared, since the board may be gone.
  EXPECT_NE(director().getRunningScene()->getChildren()[0].get(), layer);
}

TEST_F(OverLayerTest, LeavingAWonLevelGivesTheEnergyUnitBackOnce) {
  Global::instance().levelIndex = 2;
  Global::instance().runStars = 3;
  store().setIntegerForKey(keys::bloodNum, 4);
  store().setIntegerForKey(keys::preTime, getContentSec());  // no unit comes back by itself
  OverLayer* layer = results(OverLayer::kLevelWon, 300, 900);
  ASSERT_NE(layer, nullptr);
  engine::Ref* back = layer->getWidgetByName("ButtonBack");
  // The handler is called directly to send a Began by itself; a tap would bring the Ended along.
  layer->callBack(back, TouchEventType::Began);
  EXPECT_EQ(saved(keys::bloodNum), 4);  // touch-ended only
  layer->callBack(back, TouchEventType::Ended);
  // A second way out, with no frame in between, so the board is still there to hear it. The unit
  // must not come back twice: 4 becomes 5, not 6.
  layer->callBack(layer->getWidgetByName("SuccessBtnAgain"), TouchEventType::Ended);
  EXPECT_EQ(saved(keys::bloodNum), 5);
}

TEST_F(OverLayerTest, GoingOnSpendsAnEnergyUnitAndStartsTheNextLevel) {
  Global::instance().levelIndex = 2;
  Global::instance().runStars = 1;
  // One unit is just enough: going on takes it to 0 and still starts the run.
  store().setIntegerForKey(keys::bloodNum, 1);
  store().setIntegerForKey(keys::task1, 2);
  OverLayer* layer = results(OverLayer::kLevelWon, 300, 900);
  ASSERT_NE(layer, nullptr);
  closePanels(layer);
  engine::ui::Widget* goOn = layer->getWidgetByName("SuccessBtnJiXu");
  // Stops here if the button has not grown in, since a tap on it would then tell nothing about
  // energy or levels.
  ASSERT_FLOAT_EQ(goOn->getScale(), 1);
  release(layer, "SuccessBtnJiXu");
  EXPECT_EQ(saved(keys::bloodNum), 0);
  EXPECT_EQ(saved(keys::task1), 3);
  EXPECT_EQ(Global::instance().levelIndex, 3);
  frames(2);
  auto* loading = dynamic_cast<LoadLayer*>(director().getRunningScene()->getChildren()[0].get());
  ASSERT_NE(loading, nullptr);
  // The loading screen serves more than one purpose, so finding it is not enough; its mode must
  // say that it leads into a run.
  EXPECT_EQ(loading->getLoadMode(), LoadMode::kIntoRun);
}

TEST_F(OverLayerTest, WithoutEnergyGoingOnChangesNothing) {
  store().setIntegerForKey(keys::bloodNum, 0);
  // Going on raises this count, as the test before shows with 2 turning into 3. Still 2 here means
  // that nothing was started.
  store().setIntegerForKey(keys::task1, 2);
  OverLayer* layer = results(OverLayer::kEndless, 300, 900);
  ASSERT_NE(layer, nullptr);
  closePanels(layer);
  release(layer, "ResultBtnJiXu");
  frames(2);
  EXPECT_EQ(saved(keys::task1), 2);
  EXPECT_EQ(director().getRunningScene()->getChildren()[0].get(), layer);
}

// The way on and its cost pop up together after the panels, except after the last level.
TEST_F(OverLayerTest, AfterTheLastLevelThereIsNoNextToGoOnTo) {
  // 23 is the last level with a next one and 24 has none, so the pair marks the exact border.
  for (int level : {23, 24}) {
    SCOPED_TRACE(level);
    Global::instance().levelIndex = level;
    Global::instance().runStars = 1;
    OverLayer* layer = results(OverLayer::kLevelWon, 300, 900);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getWidgetByName("SuccessBtnJiXuCostGroup")->getScale(), 0);
    closePanels(layer);
    // The expected final scale of both the button and its cost: 1 after level 23, 0 after level
    // 24. Playing again is offered in either case.
    const float next = level < 24 ? 1 : 0;
    EXPECT_FLOAT_EQ(layer->getWidgetByName("SuccessBtnAgain")->getScale(), 1);
    EXPECT_FLOAT_EQ(layer->getWidgetByName("SuccessBtnJiXu")->getScale(), next);
    EXPECT_FLOAT_EQ(layer->getWidgetByName("SuccessBtnJiXuCostGroup")->getScale(), next);
  }
}

TEST_F(OverLayerTest, TheStateDumpNamesTheTopBoardAndTheResultsNumbers) {
  // With no board up the entry is null, so a reader of the dump has to expect that.
  EXPECT_EQ(dumpBoards()["results"], nullptr);
  OverLayer* layer = results(OverLayer::kEndless, 500, 1000);
  ASSERT_NE(layer, nullptr);
  nlohmann::json state = dumpBoards();
  EXPECT_EQ(state["board"], "OverLayer");
  EXPECT_EQ(state["results"]["OverLayer_type"], 0);
  EXPECT_EQ(state["results"]["distance"], 500);
  EXPECT_EQ(state["results"]["totalScore"], 2815);
  EXPECT_EQ(state["results"]["coinsEarned"], 10);
  // The number on show after one frame of counting, 500 / 20 + 1, while "distance" above already
  // holds the full 500.
  EXPECT_EQ(state["results"]["shownDistance"], 26);
  for (int i = 0; i < 600 && !panels(layer); ++i) frames(1);
  // The panel on top gives the board name, yet the results beneath it stay in the dump.
  EXPECT_EQ(dumpBoards()["board"], "OverWin");
  EXPECT_EQ(dumpBoards()["results"]["bonusShown"], true);
}

// Keys do what the buttons do: Return (or a controller's A) closes the panel shown and then goes
// on; the back key (or B) leaves at any moment.
TEST_F(OverLayerTest, ReturnClosesThePanelsThenGoesOnAndTheBackKeyLeaves) {
  using engine::KeyboardDispatcher;
  const int a = KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A);
  const int b = KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B);
  for (int yes : {int(SDLK_RETURN), a}) {
    SCOPED_TRACE(yes);
    store().setIntegerForKey(keys::bloodNum, 1);
    // Starts the recovery clock now, so the single unit cannot be joined by another while the
    // frames run.
    store().setIntegerForKey(keys::preTime, getContentSec());
    OverLayer* layer = results(OverLayer::kEndless, 500, 1000);
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 600 && !panels(layer); ++i) frames(1);
    // Forgets the sounds made so far, so the count below covers only the closing of the panel.
    audio->clear();
    press(yes, 2);  // a second press before the panel has gone closes nothing more
    EXPECT_EQ(audio->count(engine::AudioCall::Kind::PlayEffect,
                           FD_BINARY_DIR "/assets/music/jiemiananniu.ogg"),
              1u);
    frames(2);
    ASSERT_NE(panels(layer), nullptr);
    EXPECT_EQ(panels(layer)->getKind(), OverWin::kCoinPanel) << "the score panel closed";
    press(yes);
    frames(3);
    press(yes);  // the way on is still popping up: not yet
    EXPECT_EQ(panels(layer), nullptr);
    EXPECT_EQ(director().getRunningScene()->getChildren()[0].get(), layer);
    // The press came too early and cost nothing. The unit is still there for the press that
    // counts.
    EXPECT_EQ(store().getIntegerForKey(keys::bloodNum), 1);
    frames(30);
    press(yes);
    frames(2);
    auto* loading = dynamic_cast<LoadLayer*>(director().getRunningScene()->getChildren()[0].get());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getLoadMode(), LoadMode::kIntoRun);
    EXPECT_EQ(store().getIntegerForKey(keys::bloodNum), 0);
  }
  for (int no : {int(SDLK_ESCAPE), b}) {
    SCOPED_TRACE(no);
    // A lost level shows no panels, so the back key can be tried without waiting for any.
    OverLayer* layer = results(OverLayer::kLevelLost, 500, 1000);
    ASSERT_NE(layer, nullptr);
    press(no);
    frames(2);
    EXPECT_NE(director().getRunningScene()->getChildren()[0].get(), layer);
  }
}

// The autoplayer closes the panels and goes on to the next run while energy lasts, else back to
// the ready screen.
TEST_F(OverLayerTest, TheAutoplayerGoesOnWhileEnergyLastsElseToTheReadyScreen) {
  // With one unit the player goes on and spends it; with none it has to leave by another way. The
  // store ends at 0 in both cases.
  for (int energy : {1, 0}) {
    SCOPED_TRACE(energy);
    store().setIntegerForKey(keys::bloodNum, energy);
    store().setIntegerForKey(keys::preTime, getContentSec());
    OverLayer* layer = results(OverLayer::kEndless, 500, 1000);
    ASSERT_NE(layer, nullptr);
    BoardAutoPlayer player;
    // Ends when another layer has taken the board's place, or after 2000 frames if the player gets
    // stuck, and then the checks below fail.
    for (int i = 0; i < 2000 && director().getRunningScene()->getChildren()[0].get() == layer;
         ++i) {
      // The player acts before the frame, so that frame can already handle what it did.
      player.beforeFrame();
      frames(1);
    }
    engine::Node* next = director().getRunningScene()->getChildren()[0].get();
    auto* loading = dynamic_cast<LoadLayer*>(next);
    // The null check comes first because the screen reached without energy need not be a loading
    // screen.
    EXPECT_EQ(loading != nullptr && loading->getLoadMode() == LoadMode::kIntoRun, energy == 1);
    EXPECT_EQ(store().getIntegerForKey(keys::bloodNum), 0);
    EXPECT_EQ(player.runsFinished(), 1);
  }
}

// Three relives in a run, then it gives up.
TEST_F(OverLayerTest, TheAutoplayerRelivesThreeTimesThenGivesUp) {
  director().runWithScene(engine::Scene::create());
  frames(1);
  // One player for all four deaths, since it keeps the count of relives. A new one per board would
  // relive without end.
  BoardAutoPlayer player;
  std::vector<bool> relived;
  for (int death = 0; death < 4; ++death) {
    // This Ptr keeps the board alive after it has left the scene, so its parent can still be asked
    // for below.
    engine::Ptr<ReliveBoard> board = ReliveBoard::create();
    ASSERT_TRUE(board);
    director().getRunningScene()->addChild(board);
    for (int i = 0; i < 200 && !board->isAnswered(); ++i) {
      player.beforeFrame();
      frames(1);
    }
    frames(15);  // a relived board shrinks away
    // A relived board takes itself out of the scene, while one that was given up stays. Having no
    // parent therefore tells the two answers apart.
    relived.push_back(board->getParent() == nullptr);
    if (board->getParent()) board->removeFromParent();
  }
  // Deaths one to three are relived, and the fourth board is answered by giving up.
  EXPECT_EQ(relived, (std::vector<bool>{true, true, true, false}));
}

}  // namespace
