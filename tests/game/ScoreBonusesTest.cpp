// The endless run's extra score: temporary tasks started by phones (jumps within a time, defences,
// no hurt for a time) and their growing rewards, the pillows of the bonus stage with their bar and
// level, the score pop-ups, and the drinks and phones that float across the screen.

#include <set>

#include <SDL_keycode.h>
#include "app/GameMode.h"
#include "app/SavedKeys.h"

#include "engine/base/Clock.h"
#include "engine/input/KeyboardDispatcher.h"
#include "run_ui/FloatingGifts.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/PillowThrow.h"
#include "tests/game/support/ObjectWorldFixture.h"

namespace {

using engine::ui::LabelAtlas;

// Runs one counter through its first 31 throws and looks at it at chosen ones. The throw that
// fills the bar is still paid at the old level, with a bonus of ten times its points, while the
// level has already gone up: throw 6 earns 110 and 1100 and leaves level 1. The next levels fill
// at throws 16 (6 + 10) and 30 (16 + 14).
TEST(PillowThrowCount, ThrowsFillTheBarToATenfoldBonusAndTheNextLevel) {
  struct Row {
    int throwNumber;  // counted over the whole run
    int points, bonus, percent, levelAfter;
  };
  // Level 0 pays 110 a throw and fills at the sixth, level 1 120 at the tenth, level 2 130 at the
  // fourteenth.
  const Row rows[] = {
      {1, 110, 0, 18, 0},    {5, 110, 0, 91, 0},    {6, 110, 1100, 0, 1}, {7, 120, 0, 10, 1},
      {15, 120, 0, 90, 1},   {16, 120, 1200, 0, 2}, {17, 130, 0, 7, 2},   {29, 130, 0, 93, 2},
      {30, 130, 1300, 0, 3}, {31, 140, 0, 5, 3},
  };
  // A single counter serves every row, so the rows must stand in rising order of throwNumber; a
  // row that went back would find no throw to make and would compare an empty result.
  PillowThrow pillows;
  int thrown = 0;
  for (const Row& row : rows) {
    PillowThrow::Earned earned;
    while (thrown < row.throwNumber) {
      // Throws between two rows are counted too, but only the last result is kept for the checks.
      earned = pillows.count();
      ++thrown;
    }
    SCOPED_TRACE(testing::Message() << "throw " << row.throwNumber);
    EXPECT_EQ(earned.points, row.points);
    EXPECT_EQ(earned.bonus, row.bonus);
    EXPECT_EQ(earned.percent, row.percent);
    EXPECT_EQ(pillows.pillowLevel, row.levelAfter);
  }
}

// A bonus stage begins with an empty bar, yet the price of a throw stays at the level reached in
// the run.
TEST(PillowThrowCount, ANewStageEmptiesTheBarButKeepsTheLevel) {
  PillowThrow pillows;
  for (int i = 0; i < 8; ++i) pillows.count();  // level 1 and two throws into it
  ASSERT_EQ(pillows.pillowLevel, 1);
  ASSERT_EQ(pillows.pillowThrows, 2);
  pillows.startStage();
  EXPECT_EQ(pillows.pillowThrows, 0);
  EXPECT_EQ(pillows.pillowLevel, 1);
  // Had the two earlier throws stayed in the bar, this one would be the third of level 1 and show
  // about 30 percent; it shows 10, as a first throw does.
  const PillowThrow::Earned earned = pillows.count();
  EXPECT_EQ(earned.points, 120);
  EXPECT_EQ(earned.percent, 10);
}

// Both rules are asked with plain numbers, without a world or a HUD.
TEST(FloatingGiftRules, ADrinkEvery200AndAPhoneEvery600WhileNoTaskRuns) {
  struct DrinkCase {
    int distance, drinksFloated;
    bool due;
  };
  // A drink is due at exactly 200 times one more than the drinks already floated: 400 after 1 is
  // due, 401 after 1 is not. A drink left out is not made up for at a later multiple, as 600 after
  // 1 shows.
  for (const DrinkCase& c :
       {DrinkCase{200, 0, true}, DrinkCase{199, 0, false}, DrinkCase{400, 1, true},
        DrinkCase{600, 2, true}, DrinkCase{401, 1, false}, DrinkCase{600, 1, false}})
    EXPECT_EQ(floating_gifts::isDrinkDue(c.distance, c.drinksFloated), c.due)
        << c.distance << " after " << c.drinksFloated;
  struct PhoneCase {
    int distance;
    bool taskRunning, due;
  };
  // A phone needs a multiple of 600 and no running task; 900 and 200 are multiples of smaller
  // steps only.
  for (const PhoneCase& c :
       {PhoneCase{600, false, true}, PhoneCase{1200, false, true}, PhoneCase{600, true, false},
        PhoneCase{900, false, false}, PhoneCase{200, false, false}})
    EXPECT_EQ(floating_gifts::isPhoneDue(c.distance, c.taskRunning), c.due)
        << c.distance << (c.taskRunning ? " with a task" : "");
}

TEST(TemporaryTaskDraw, EveryRowCanComeAndNoneOutsideTheTable) {
  TemporaryTasks tasks(Global::instance().temporaryTaskTemplates);
  // The rows come from the remainder by nine, plus one, so 8 gives row 9 and 9 starts again at row
  // 1. The largest 31-bit draw leaves remainder 1 and gives row 2, still within the table.
  const std::pair<long, int> draws[] = {{0, 1}, {8, 9}, {9, 1}, {17, 9}, {2147483647L, 2}};
  for (const auto& [draw, row] : draws) EXPECT_EQ(tasks.rowForDraw(draw), row) << draw;
}

class ScoreBonusesTest : public ObjectWorldFixture {
 protected:
  // The first-run values go into the save on top of the base set-up. Tests that loop over cases
  // call this again themselves, so each case begins from the same save.
  void SetUp() override {
    ObjectWorldFixture::SetUp();
    writeFirstRunValues(store());
  }

  // These helpers ask the scene for its HUD at every call instead of keeping a pointer, so they
  // stay right after a case has torn the world down and built a new one.
  static GameUILayer* hud() { return GameScene::shareUILayer(); }
  static TemporaryTasks& tasks() { return hud()->getTasks(); }
  static float score() { return hud()->getTally().score; }
  static engine::ui::Widget* hudWidget(const std::string& name) {
    return hud()->getWidgetByName(name);
  }
  // The name must be that of a LabelAtlas in the HUD, since the result of the cast is used
  // directly.
  static std::string textOf(const std::string& name) {
    return dynamic_cast<LabelAtlas*>(hudWidget(name))->getText();
  }
  /// Steps until the running task's seconds change (at most two seconds of frames).
  static void untilNextSecond() {
    // The loop also ends when the task does, so a caller that expects a verdict stops on the frame
    // that gave it. The 130 frames only bound the wait when no second is counted at all.
    const int before = tasks().taskSeconds;
    for (int frame = 0; frame < 130 && tasks().taskSeconds == before && tasks().isRunning();
         ++frame)
      frames(1);
  }
  /// A press and release of the jump button (a key, as the player would).
  static void jump() {
    // The press and the release each get a frame of their own, so one jump takes two frames.
    director().getKeyboardDispatcher().queueKey(SDLK_SPACE, true);
    frames(1);
    director().getKeyboardDispatcher().queueKey(SDLK_SPACE, false);
    frames(1);
  }
  /// Steps with frames of a tenth of a second: the distance grows by one each frame.
  static void tenths(int count) {
    for (int i = 0; i < count; ++i) director().mainLoop(0.1f);
  }
  // Looks at the world's direct children only. The pointers are borrowed from the world, so use
  // them before stepping on: a gift that has crossed the screen is removed.
  static std::vector<Gift*> floatingOfType(int type) {
    std::vector<Gift*> found;
    for (const engine::Ptr<engine::Node>& child : world()->getChildren())
      if (auto* gift = dynamic_cast<Gift*>(child.get()); gift && gift->getGiftType() == type)
        found.push_back(gift);
    return found;
  }
  static int childrenTagged(int tag) {
    int count = 0;
    for (const engine::Ptr<engine::Node>& child : world()->getChildren())
      count += child->getTag() == tag ? 1 : 0;
    return count;
  }
};

// Plays the task once with just enough jumps and once with one too few, then lets the short one
// run out of time.
TEST_F(ScoreBonusesTest, AJumpTaskIsJudgedAtTheSecondAfterItsLastJump) {
  struct Case {
    int jumps;
    bool done;
  };
  for (const Case& c : {Case{20, true}, Case{19, false}}) {
    SCOPED_TRACE(testing::Message() << c.jumps << " jumps");
    startTutoredRun();
    tasks().start(1);  // 20 jumps within 30 seconds
    EXPECT_EQ(textOf("minute1"), "00");
    EXPECT_EQ(textOf("second1"), "30");
    // Starting the jumps right after a change of second leaves a whole second for them: 20 jumps
    // of two frames are 40 frames, fewer than the 60 in a second. Begun later, they could run into
    // the next second and be judged half-way.
    untilNextSecond();
    ASSERT_EQ(tasks().taskSeconds, 29);
    for (int i = 0; i < c.jumps; ++i) jump();  // releases count beyond the jump limit too
    // The counter runs one ahead of the jumps made: 20 jumps read as 21.
    EXPECT_EQ(tasks().taskJumps, c.jumps + 1);
    EXPECT_EQ(tasks().taskSeconds, 29) << "every jump made within the same second";
    EXPECT_EQ(tasks().taskIndex, 1) << "not judged at the release";
    // Taken after the jumps, so that the difference below holds the reward alone.
    const float before = score();
    untilNextSecond();
    EXPECT_EQ(tasks().taskIndex, c.done ? 0 : 1);
    EXPECT_EQ(tasks().tasksDone, c.done ? 1 : 0);
    EXPECT_EQ(hudWidget("timePanel1")->isVisible(), !c.done);
    // The first task of a run is worth 2000 before the score rate; a task still short of its goal
    // pays nothing yet and keeps running.
    EXPECT_FLOAT_EQ(score() - before, c.done ? 2000 * hud()->getScoreRate() : 0);
    if (!c.done) {
      hud()->setTimePanel_Time(1, 2);  // on to the last seconds
      // Each pass moves on by one second, and three passes are enough for the two seconds left and
      // the end of the task.
      for (int second = 0; second < 3 && tasks().isRunning(); ++second) untilNextSecond();
      EXPECT_FALSE(tasks().isRunning()) << "time ran out";
      EXPECT_FALSE(hudWidget("timePanel1")->isVisible());
      EXPECT_EQ(tasks().tasksDone, 0) << "nothing paid";
      EXPECT_FLOAT_EQ(score(), before);
    }
    // The test framework sets up and tears down only once around the whole body. Doing it by hand
    // here gives the next case a new world, and the last SetUp is matched by the framework's own
    // TearDown.
    TearDown();
    SetUp();
  }
}

// For a defence task the time panel turns into a count: a slash replaces the colon, with the
// defences made on the left and the goal on the right.
TEST_F(ScoreBonusesTest, EveryMissileTurnedAwayByOnePressCountsForADefenceTask) {
  startTutoredRun();
  tasks().start(4);  // 5 defences
  EXPECT_FALSE(hudWidget("colon1")->isVisible());
  EXPECT_TRUE(hudWidget("slash1")->isVisible());
  EXPECT_EQ(textOf("minute1"), "0");
  EXPECT_EQ(textOf("second1"), "5");
  // All three missiles start at the same spot, so they reach the runner together and a single
  // press can meet them all.
  addMap({{"fire", 1, 0, 160}, {"fire", 1, 0, 160}, {"fire", 1, 0, 160}}, atScreenX(1400));
  ASSERT_EQ(fireList->size(), 3u);
  Fire* first = members(fireList)[0];
  // Waits until the first missile touches the area the runner can strike. The assertion after the
  // loop tells a real contact from a wait that merely ran out.
  for (int frame = 0; frame < 400 && !first->getRect().intersectsRect(runner()->getFightRect());
       ++frame)
    frames(1);
  ASSERT_TRUE(first->getRect().intersectsRect(runner()->getFightRect()));
  runner()->doDefense();
  // Like the jump counter, this one runs one ahead, hence the subtraction. The count is there as
  // soon as the press is handled, while the panel's text follows with the next frame.
  EXPECT_EQ(tasks().taskDefences - 1, 3);
  frames(1);
  EXPECT_EQ(textOf("minute1"), "3");
  // Three of five defences leave the task running.
  EXPECT_EQ(tasks().taskIndex, 4);
  hud()->countHurt();
  frames(1);
  EXPECT_EQ(tasks().taskDefences - 1, 3) << "a hit takes no defence away";
}

// The same hit is dealt with and without a shield. Both end the task at the next second; only the
// shielded run counts as done and shows the reward.
TEST_F(ScoreBonusesTest, AHitFailsANoHurtTaskAtTheNextSecondButAShieldedOneDoesNot) {
  struct Case {
    bool shielded;
    bool done;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.shielded ? "shielded" : "unshielded");
    startTutoredRun();
    tasks().start(7);  // no hurt for 30 seconds
    EXPECT_EQ(textOf("second1"), "30");
    EXPECT_TRUE(hudWidget("colon1")->isVisible());
    // Skips most of the thirty seconds, so that the hit falls into the last second and the verdict
    // on the hit and the end of the time come together.
    hud()->setTimePanel_Time(1, 2);  // on to second 28
    untilNextSecond();
    ASSERT_EQ(tasks().taskSeconds, 1) << "at second 29";
    EXPECT_EQ(textOf("second1"), "01");
    if (c.shielded) {
      runner()->setShieldFromItem(1);
      runner()->doInProtect();
    }
    runner()->hurt(0, 1);
    frames(1);
    EXPECT_EQ(tasks().taskIndex, 7) << "judged at the next second, not at the hit";
    untilNextSecond();
    // Index 0 means that no task runs, whether it was done or failed; tasksDone on the next line
    // tells the two apart.
    EXPECT_EQ(tasks().taskIndex, 0);
    EXPECT_EQ(tasks().tasksDone, c.done ? 1 : 0);
    // A pop-up is hidden by scaling it to nothing, so its horizontal scale tells whether it shows.
    EXPECT_EQ(hudWidget("tips_addScore3")->getScaleX(), c.done ? 1.0f : 0.0f) << "the reward";
    EXPECT_FALSE(hudWidget("timePanel1")->isVisible());
    TearDown();
    SetUp();
  }
}

TEST_F(ScoreBonusesTest, EachTaskDonePaysAThousandMoreTimesTheScoreRate) {
  startTutoredRun();
  // With a rate clearly above 1, the reward shown and the score paid are different numbers, and a
  // missing or doubled multiplication would be noticed.
  hud()->addScoreRate(0.5f);
  const float rate = hud()->getScoreRate();
  ASSERT_GT(rate, 1.5f);
  for (const int reward : {2000, 3000}) {
    SCOPED_TRACE(reward);
    tasks().start(4);
    // Five deflections reach the goal of task 4. The score is read after them, so the next frame's
    // gain is the reward alone; a defence task is judged at that frame and does not wait for the
    // second to change.
    for (int i = 0; i < 5; ++i) hud()->countDeflection();
    const float before = score();
    frames(1);
    EXPECT_FALSE(tasks().isRunning());
    // The first task pays 2000 and the second 3000, since the reward grows with the tasks already
    // done. The pop-up shows the number before the rate is applied.
    EXPECT_FLOAT_EQ(score() - before, reward * rate);
    EXPECT_EQ(textOf("tips_addScore_num3"), std::to_string(reward)) << "the reward itself";
    EXPECT_FLOAT_EQ(hudWidget("tips_addScore3")->getScaleX(), 1.0f);
  }
  EXPECT_EQ(tasks().tasksDone, 2);
}

TEST_F(ScoreBonusesTest, APhoneStartsATaskOnlyWhenTheMomentAllowsIt) {
  struct Case {
    const char* moment;
    // A plain function pointer cannot carry captures, so each preparation receives the fixture as
    // its argument.
    void (*before)(ScoreBonusesTest&);
    bool starts;
  };
  const Case cases[] = {
      {"running", [](ScoreBonusesTest&) {}, true},
      {"in the death blessing's rush",
       [](ScoreBonusesTest& t) {
         t.store().setIntegerForKey(keys::awordIndex, 5);
         runner()->doDie();
         // Makes sure the runner really is in the blessing's rush; otherwise the case would say
         // nothing about it.
         ASSERT_EQ(runner()->getDeathBlessingState(), 1);
       },
       false},
      {"in level mode", [](ScoreBonusesTest&) { Global::instance().gameMode = GameMode::kLevel; },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    startTutoredRun();
    c.before(*this);
    // The pointer held here keeps the phone alive through beEat, even if eating takes it out of
    // the world.
    engine::Ptr<Gift> phone = Gift::create(floating_gifts::kPhone);
    world()->addChild(phone);
    phone->beEat();
    EXPECT_EQ(tasks().isRunning(), c.starts);
    EXPECT_EQ(hudWidget("timePanel1")->isVisible(), c.starts);
    // The mode lives in a global object that outlasts the world, so it is put back before the next
    // case is set up.
    Global::instance().gameMode = GameMode::kEndless;
    TearDown();
    SetUp();
  }
}

TEST_F(ScoreBonusesTest, TheDrawnTaskShowsItsOwnTextAndAPhoneWhileItRunsChangesNothing) {
  // A clock moved by hand gives every draw a known second, so the sixty draws do not depend on
  // when the test runs.
  auto clock = std::make_shared<engine::ManualClock>(1'800'000'000);
  engine::setClock(clock);
  std::set<int> drawn;
  startTutoredRun();
  for (int second = 0; second < 60; ++second) {
    clock->set(1'800'000'000 + second);
    hud()->createTemporaryTask();
    const int row = tasks().taskIndex;
    ASSERT_GE(row, 1);
    ASSERT_LE(row, 9);
    drawn.insert(row);
    // Rows count from 1 and the text widgets from 0: row 3 shows taskContent2 and hides the other
    // eight.
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(hudWidget("taskContent" + std::to_string(i))->isVisible(), i == row - 1) << i;
    // The second request comes at another second than the first, and the row must stay all the
    // same.
    clock->set(1'800'000'000 + second + 1);
    hud()->createTemporaryTask();
    EXPECT_EQ(tasks().taskIndex, row) << "one task at a time";
    tasks().taskIndex = 0;  // as if it had ended
  }
  // The clock is shared by the whole program, so the system's one is put back for the tests that
  // follow.
  engine::setClock(std::make_shared<engine::SystemClock>());
  EXPECT_EQ(drawn.size(), 9u) << "every row comes up";
}

// Walks to distance 600 with and without a task: the drinks come either way, the phone only
// without one.
TEST_F(ScoreBonusesTest, DrinksFloatInEvery200AndPhonesEvery600UnlessATaskRuns) {
  for (const bool taskRunning : {false, true}) {
    SCOPED_TRACE(taskRunning ? "a task runs" : "no task");
    startTutoredRun();
    if (taskRunning) tasks().start(5);  // 10 defences: it runs on
    const int start = hud()->getCurrentDistance();
    ASSERT_LT(start, 190);
    // Stops one short of the mark: from a start of 5, 194 steps lead to 199, and the single step
    // after that reaches 200.
    tenths(200 - start - 1);
    EXPECT_TRUE(floatingOfType(floating_gifts::kDrink).empty());
    tenths(1);
    ASSERT_EQ(hud()->getCurrentDistance(), 200);
    const std::vector<Gift*> drinks = floatingOfType(floating_gifts::kDrink);
    ASSERT_EQ(drinks.size(), 1u);
    EXPECT_EQ(drinks[0]->getZOrder(), 1024);
    EXPECT_GT(drinks[0]->getPositionX(), 1200);
    tenths(31);
    EXPECT_TRUE(floatingOfType(floating_gifts::kDrink).empty()) << "across and gone in 3 s";
    while (hud()->getCurrentDistance() < 600) {
      tenths(1);
      hud()->addPower(100);
    }
    // One drink each at 200, 400 and 600. The last comes at the same distance as the phone, and
    // neither replaces the other.
    EXPECT_EQ(hud()->getDrinksFloated(), 3);
    EXPECT_EQ(floatingOfType(floating_gifts::kPhone).size(), taskRunning ? 0u : 1u);
    TearDown();
    SetUp();
  }
}

TEST_F(ScoreBonusesTest, APillowFliesAtTheBossPaysAndLandsInAPuffAndFood) {
  startTutoredRun();
  // These three calls dress the HUD as in a bonus stage, without playing the way into one; the
  // third also starts the pillow bar anew, as the end of this test shows.
  hud()->setDefenceAndJumpBtnVisible(false);
  hud()->setScreenBtnVisible(true);
  hud()->setPowerAndBonusProgressVisible(1);
  const float rate = hud()->getScoreRate();
  float before = score();
  tap({640, 384});
  EXPECT_EQ(hud()->getPillows().pillowThrows, 1);
  // The score is paid at the tap, while the pillow is still in the air.
  EXPECT_FLOAT_EQ(score() - before, 110 * rate);
  EXPECT_EQ(childrenTagged(PillowThrow::kPillowTag), 1);
  EXPECT_EQ(textOf("tips_addScore_num1"), "110");
  EXPECT_EQ(textOf("label_power_1"), "0");
  frames(31);
  EXPECT_EQ(childrenTagged(PillowThrow::kPillowTag), 0) << "gone when it hits";
  EXPECT_EQ(childrenTagged(PillowThrow::kLandingTag), 2) << "the puff and the food";
  frames(35);
  EXPECT_EQ(childrenTagged(PillowThrow::kLandingTag), 0);

  // Throws two to five, which leave the bar one short of full.
  for (int i = 0; i < 4; ++i) tap({640, 384});
  before = score();
  tap({640, 384});  // the sixth
  // The filling throw pays its own 110 and the bonus of 1100 at once, both times the rate.
  EXPECT_FLOAT_EQ(score() - before, (110 + 1100) * rate);
  EXPECT_EQ(textOf("tips_addScore_num3"), "1100");
  EXPECT_EQ(textOf("label_power_1"), "1");
  EXPECT_FLOAT_EQ(
      dynamic_cast<engine::ui::LoadingBar*>(hudWidget("progressBar_power1"))->getPercent(), 0);
  frames(20);
  before = score();
  tap({640, 384});
  EXPECT_FLOAT_EQ(score() - before, 120 * rate);
  EXPECT_FLOAT_EQ(
      dynamic_cast<engine::ui::LoadingBar*>(hudWidget("progressBar_power1"))->getPercent(), 10);

  hud()->setPowerAndBonusProgressVisible(1);  // the next bonus stage
  EXPECT_EQ(hud()->getPillows().pillowThrows, 0);
  EXPECT_EQ(hud()->getPillows().pillowLevel, 1);
  EXPECT_EQ(textOf("label_power_1"), "1") << "the level reached so far";
}

// Follows a task into a real bonus stage and out again, then enters a second stage without a task.
TEST_F(ScoreBonusesTest, ATaskWaitsThroughTheBonusStageAndPillowsStartEachStageAtNone) {
  startTutoredRun();
  tasks().start(7);  // no hurt for 30 seconds
  // The tap target does not show at once when the stage begins, so this waits for it, at most 300
  // frames.
  const auto untilTapTarget = [] {
    for (int frame = 0; frame < 300 && !hudWidget("btn_screen")->isVisible(); ++frame) frames(1);
    ASSERT_TRUE(hudWidget("btn_screen")->isVisible());
  };
  const auto untilStageEnds = [] {
    for (int frame = 0; frame < 1200 && world()->getIsInGoldScene(); ++frame) frames(1);
    ASSERT_FALSE(world()->getIsInGoldScene());
  };
  hud()->addEnergy(6000);
  ASSERT_TRUE(world()->getIsInGoldScene());
  const int seconds = tasks().taskSeconds;
  untilTapTarget();
  EXPECT_FALSE(hudWidget("timePanel1")->isVisible()) << "the stage's countdown in its place";
  tap({640, 384});
  tap({640, 384});
  // These throws also give the check in the second stage something to clear.
  EXPECT_EQ(hud()->getPillows().pillowThrows, 2);
  untilStageEnds();
  EXPECT_EQ(tasks().taskSeconds, seconds) << "no second counted in the stage";
  EXPECT_EQ(tasks().taskIndex, 7);
  EXPECT_TRUE(hudWidget("timePanel1")->isVisible()) << "back after the stage";
  untilNextSecond();
  EXPECT_EQ(tasks().taskSeconds, seconds - 1) << "and it goes on";

  tasks().taskIndex = 0;  // as if it had ended
  hud()->addEnergy(7000);
  ASSERT_TRUE(world()->getIsInGoldScene());
  untilTapTarget();
  EXPECT_EQ(hud()->getPillows().pillowThrows, 0) << "every stage's bar starts empty";
  // No task is running at this point, so only the stage itself can be what turns the phone away.
  hud()->createTemporaryTask();  // a phone eaten in the stage
  EXPECT_FALSE(tasks().isRunning());
}

// Pillow points share the first two ribbons, and a third request is dropped while both show. The
// big ribbon serves both rewards and starts over when asked again.
TEST_F(ScoreBonusesTest, PillowPopUpsTakeTurnsAndTheBigOneShowsRewards) {
  startTutoredRun();
  auto ribbon = [](int n) { return hudWidget("tips_addScore" + std::to_string(n)); };
  hud()->setAddScorePanel(ScorePopups::kPillow, 1);
  hud()->setAddScorePanel(ScorePopups::kPillow, 2);
  hud()->setAddScorePanel(ScorePopups::kPillow, 3);  // both still showing: none
  EXPECT_EQ(textOf("tips_addScore_num1"), "1");
  EXPECT_EQ(textOf("tips_addScore_num2"), "2");
  EXPECT_EQ(ribbon(3)->getScaleX(), 0.0f);
  EXPECT_EQ(ribbon(1)->getPosition(), (engine::Vec2{420, 350}));
  frames(13);  // risen, shrunk away
  EXPECT_EQ(ribbon(1)->getScaleX(), 0.0f);
  EXPECT_FLOAT_EQ(ribbon(1)->getPositionY(), 400);
  hud()->setAddScorePanel(ScorePopups::kPillow, 4);
  EXPECT_EQ(textOf("tips_addScore_num1"), "4") << "the first one is free again";

  struct Case {
    int kind;
    engine::Vec2 start;
  };
  for (const Case& c :
       {Case{ScorePopups::kTaskReward, {800, 600}}, Case{ScorePopups::kPillowBonus, {580, 500}}}) {
    // A different number for each kind proves that the second request replaced the first one's
    // text and place, although the first was still showing.
    hud()->setAddScorePanel(c.kind, 1000 + c.kind);
    EXPECT_EQ(ribbon(3)->getPosition(), c.start);
    EXPECT_EQ(textOf("tips_addScore_num3"), std::to_string(1000 + c.kind));
    frames(30);
    EXPECT_FLOAT_EQ(ribbon(3)->getScaleX(), 1.0f) << "still rising after half a second";
  }
  // With the 30 frames before, the ribbon has now had 70 and has shrunk away.
  frames(40);
  EXPECT_EQ(ribbon(3)->getScaleX(), 0.0f);
  hud()->setAddScorePanel(7, 5);
  EXPECT_EQ(ribbon(3)->getScaleX(), 0.0f) << "no pop-up of another kind";
}

}  // namespace
