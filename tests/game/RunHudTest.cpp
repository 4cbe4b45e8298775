// The run's HUD on a live run: the stamina drain, the bonus bar, the score rate from the save, the
// counters, the offered props, the buttons, the keys and the tutorial's lock on them.

#include "app/GameMode.h"
#include "engine/actions/Actions.h"
#include "run_ui/HudControls.h"
#include "run_ui/HudRules.h"
#include "run_ui/ReliveBoard.h"
#include "tests/game/support/RunHudFixture.h"

namespace {

using engine::KeyboardDispatcher;

// Runs a real run and works its HUD through touches, keys and direct calls, then reads the result
// from the widgets, the runner and the save.
class RunHudTest : public RunHudFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the two settings are written into the save that it
    // prepares.
    RunHudFixture::SetUp();
    store().setBoolForKey(keys::isSound, true);
    store().setBoolForKey(keys::isShowButton, true);
  }
  // An offered prop is shown and hidden by its scale: 1 is on offer, 0 is not.
  static float scaleOf(const std::string& name) { return hudWidget(name)->getScaleX(); }
  static ReliveBoard* reliveBoard() {
    for (const auto& child : ui()->getChildren())
      if (auto* board = dynamic_cast<ReliveBoard*>(child.get())) return board;
    return nullptr;
  }
};

TEST(HudRules, ScoreRateStaminaAndBars) {
  // The arguments are the character, its content level, one equipment level and one skill level.
  // The run test further down gets the same 1.5 from the same four numbers in the save.
  EXPECT_FLOAT_EQ(run_ui::scoreRateFor(4, 3, 2, 1), 1.5f);
  EXPECT_FLOAT_EQ(run_ui::scoreRateFor(1, 1, 0, 0), 1.0f);
  EXPECT_FLOAT_EQ(run_ui::scoreRateFor(2, 1, 0, 0), 1.1f);
  EXPECT_FLOAT_EQ(run_ui::scoreRateFor(3, 2, 0, 0), 1.1f);
  // Ten skill levels alone add 0.5, which is 0.05 for each.
  EXPECT_FLOAT_EQ(run_ui::scoreRateFor(1, 1, 0, 10), 1.5f);
  EXPECT_EQ(run_ui::maxStaminaFor(1, 0, 0), 100);
  // The content level adds 10 for each level above the first, and the other two levels add 5 each:
  // 3, 2 and 4 give 20, 10 and 20 on top of 100.
  EXPECT_EQ(run_ui::maxStaminaFor(3, 2, 4), 100 + 20 + 10 + 20);
  EXPECT_FLOAT_EQ(run_ui::bonusBarSize(0), 4000);
  // The bar starts at 4000 and grows by 1000 with every bonus already reached.
  EXPECT_FLOAT_EQ(run_ui::bonusBarSize(2), 6000);
  // 149 of 150 is 99.3 percent and is cut to 99, so 100 appears only when the bar is really full.
  EXPECT_EQ(run_ui::staminaPercent(149, 150), 99);
  EXPECT_EQ(run_ui::staminaPercent(150, 150), 100);
  // A value must be past the limit by more than float noise: an excess of about 0.00000001 does
  // not count, one of 0.0000002 does.
  EXPECT_FALSE(run_ui::isPastLimit(0.10000001f, 0.1f));
  EXPECT_TRUE(run_ui::isPastLimit(0.1000002f, 0.1f));
}

TEST(HudControls, KeysAndControllerButtonsStandForTheHudsButtons) {
  const std::pair<int, HudControl> cases[] = {
      {SDLK_SPACE, HudControl::Jump},
      {SDLK_UP, HudControl::Jump},
      {SDLK_w, HudControl::Jump},
      {KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A), HudControl::Jump},
      {SDLK_DOWN, HudControl::Defend},
      {SDLK_s, HudControl::Defend},
      {SDLK_x, HudControl::Defend},
      {SDLK_LCTRL, HudControl::Defend},
      {KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_B), HudControl::Defend},
      {KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_X), HudControl::Defend},
      {SDLK_p, HudControl::Pause},
      {KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_START), HudControl::Pause},
      {SDLK_1, HudControl::Offer0},
      {SDLK_2, HudControl::Offer1},
      {SDLK_3, HudControl::Offer2},
      {SDLK_ESCAPE, HudControl::None},  // the back key has a way of its own
      {SDLK_RCTRL, HudControl::None},
      {KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_Y), HudControl::None},
  };
  // The mapping needs no running run, so keys that must stay unassigned, such as the right control
  // key, can be listed beside the assigned ones.
  for (const auto& [keycode, control] : cases)
    EXPECT_EQ(hudControlForKey(keycode), control) << "keycode " << keycode;
}

TEST_F(RunHudTest, StaminaDrainsOneASecondAndTheRunnerDiesASecondAfterZero) {
  // Both levels that raise the maximum are set to zero, so the run starts with exactly 100 and the
  // percentage equals the stamina.
  store().setIntegerForKey(keys::equipLevel(0, 1), 0);
  store().setIntegerForKey(keys::skillLevel(6), 0);
  startRun(0);
  EXPECT_EQ(ui()->getMaxStamina(), 100);
  EXPECT_EQ(dynamic_cast<engine::ui::LabelAtlas*>(hudWidget("label_power_2"))->getText(), "100");
  int first = 0;
  // Part of the first second may already have passed when startRun() returns, so the first drain
  // has only an upper limit of 61 frames. The exact interval is measured from this drain to the
  // next. The limit of 100 keeps the loop from hanging.
  while (ui()->getStamina() == 100 && first < 100) {
    frames(1);
    ++first;
  }
  EXPECT_LE(first, 61);
  EXPECT_EQ(ui()->getStamina(), 99);
  EXPECT_EQ(dynamic_cast<engine::ui::LabelAtlas*>(hudWidget("label_power_2"))->getText(), "99");
  auto* bar = dynamic_cast<engine::ui::LoadingBar*>(hudWidget("progressBar_power2"));
  EXPECT_FLOAT_EQ(bar->getPercent(), 99);
  // From one drain to the next: a second of frames (61 steps of 1/60 s reach 1.0 in float).
  frames(60);
  EXPECT_EQ(ui()->getStamina(), 99);
  frames(1);
  EXPECT_EQ(ui()->getStamina(), 98);
  EXPECT_EQ(bar->getColor(), (engine::Color3B{255, 255, 255}));
  // The edge lies between 19 and 20 of 100: 19 is red and 20 is white again. The colour follows
  // the stamina at once, without a frame in between.
  setStamina(19);
  EXPECT_EQ(bar->getColor(), (engine::Color3B{255, 106, 80})) << "a bar running low turns red";
  setStamina(20);
  EXPECT_EQ(bar->getColor(), (engine::Color3B{255, 255, 255}));
  // One unit lasts 61 frames, and reaching zero does not kill. The runner is still alive 60 frames
  // later and dies on the 61st.
  setStamina(1);
  frames(61);
  EXPECT_EQ(ui()->getStamina(), 0);
  EXPECT_FALSE(runner()->isInDie());
  frames(60);
  EXPECT_FALSE(runner()->isInDie());
  frames(1);
  EXPECT_TRUE(runner()->isInDie());
}

TEST_F(RunHudTest, ADrinkNeverRaisesStaminaAboveItsMaximum) {
  startRun(0);
  // With 20 missing, a drink of 40 would end 20 above the maximum, so the sum has to be capped.
  // The large negative amount below tests the lower end, which stops at 0.
  setStamina(ui()->getMaxStamina() - 20);
  ui()->addPower(40);
  EXPECT_EQ(ui()->getStamina(), ui()->getMaxStamina());
  ui()->addPower(-10000);
  EXPECT_EQ(ui()->getStamina(), 0);
}

TEST_F(RunHudTest, TheBonusBarNeedsMoreThan4000ThenMoreThan5000) {
  startRun(0);
  Global::instance().isTeached = true;  // the bonus stage comes only after the tutorial
  // Exactly 4000 fills the bar but does not start the bonus stage. The next 250 pass the limit,
  // and the bar restarts at 0 instead of carrying them over.
  ui()->addEnergy(4000);
  EXPECT_EQ(ui()->getBonusCount(), 0);
  EXPECT_FLOAT_EQ(ui()->getBonusEnergy(), 4000);
  ui()->addEnergy(250);
  EXPECT_EQ(ui()->getBonusCount(), 1);
  EXPECT_FLOAT_EQ(ui()->getBonusEnergy(), 0) << "points past the top are lost";
  ASSERT_TRUE(world()->getIsInGoldScene());
  ui()->addEnergy(6000);
  EXPECT_FLOAT_EQ(ui()->getBonusEnergy(), 0) << "the bar stands still in the bonus stage";
  // The bar fills again only after the bonus stage is left. The second bar needs more than 5000,
  // so 5000 is not enough and one further point is.
  world()->changeOutGold();
  ui()->addEnergy(5000);
  EXPECT_EQ(ui()->getBonusCount(), 1);
  EXPECT_FLOAT_EQ(ui()->getBonusEnergyMax(), 5000);
  ui()->addEnergy(1);
  EXPECT_EQ(ui()->getBonusCount(), 2);
  // Global outlives the test, so the flag is put back for those that follow.
  Global::instance().isTeached = false;
}

TEST_F(RunHudTest, LevelModeFillsNoBonusBarAndShowsNoEndlessWidgets) {
  Global::instance().gameMode = GameMode::kLevel;
  startRun(0);
  // 10000 points would overfill the first bar in the endless mode, so a bar still at 0 shows that
  // the level mode feeds it nothing.
  ui()->addScore(10000);
  EXPECT_FLOAT_EQ(ui()->getBonusEnergy(), 0);
  EXPECT_FALSE(hudWidget("img_power_0")->isVisible());
  EXPECT_FALSE(hudWidget("img_power_1")->isVisible());
  EXPECT_FALSE(hudWidget("timePanel0")->isVisible());
  EXPECT_FALSE(ui()->startCheck());
}

TEST_F(RunHudTest, TheScoreRateComesFromTheCharacterItsLevelsAndTheSkill) {
  Global::instance().currentRole = 4;
  store().setIntegerForKey(keys::contentLevel(4), 3);
  store().setIntegerForKey(keys::equipLevel(2, 4), 2);
  store().setIntegerForKey(keys::skillLevel(5), 1);
  // Levels the score rate must not read.
  store().setIntegerForKey(keys::equipLevel(0, 4), 7);
  store().setIntegerForKey(keys::contentLevel(1), 9);
  store().setIntegerForKey(keys::skillLevel(6), 2);
  startRun(0);
  EXPECT_FLOAT_EQ(ui()->getScoreRate(), 1.5f);
  // Content level 3 adds 20, equipment level 7 adds 35 and skill level 2 adds 10, so two of the
  // levels that the score rate ignores do count towards stamina.
  EXPECT_EQ(ui()->getMaxStamina(), 100 + 20 + 35 + 10);
  // 101 points at a rate of 1.5 make 151.5, which is cut to 151. The bonus bar receives the raised
  // score, not the 101 points.
  ui()->addScore(101);
  EXPECT_EQ(ui()->getCurrentScore(), 151);
  EXPECT_EQ(dynamic_cast<engine::ui::LabelAtlas*>(hudWidget("label_score"))->getText(), "151");
  EXPECT_FLOAT_EQ(ui()->getBonusEnergy(), 151);
}

TEST_F(RunHudTest, DistanceCountsTenthsAndReachesTheLevelGoal) {
  startRun(0);
  const int before = ui()->getCurrentDistance();
  // A second of frames adds ten units, which is one unit for every six frames.
  frames(60);
  EXPECT_EQ(ui()->getCurrentDistance(), before + 10);
  // The addresses are compared: the world must look at the HUD's own counters, since a copy would
  // stop following them.
  EXPECT_EQ(world()->getTally(), &ui()->getTally()) << "the world reads the HUD's counters";
}

TEST_F(RunHudTest, JumpsAreCountedOnReleaseEvenBeyondTheJumpLimit) {
  startRun();
  for (int press = 1; press <= 3; ++press) {
    touchDown("btn_jump");
    // The runner counts a jump when the button goes down and the tally when it comes up, so
    // between the two the tally is one behind.
    EXPECT_EQ(runner()->getJumpCount(), press);
    EXPECT_EQ(hudWidget("img_jump")->getOpacity(), GameUILayer::kIconPressedOpacity);
    EXPECT_EQ(ui()->getTally().jumpsMade, press - 1) << "counted at the release";
    touchUp("btn_jump");
    EXPECT_EQ(ui()->getTally().jumpsMade, press);
    EXPECT_EQ(hudWidget("img_jump")->getOpacity(), GameUILayer::kIconOpacity);
  }
}

TEST_F(RunHudTest, ThumbsLandAnywhereOnTheirSideOfTheScreen) {
  startRun();
  struct Case {
    engine::Vec2 at;
    bool jumps, defends;
  };
  const Case cases[] = {
      {{1200, 60}, true, false},   // where the jump icon is
      {{760, 500}, true, false},   // far from it, still on the right
      {{80, 60}, false, true},     // where the defence icon is
      {{500, 560}, false, true},   // far from it, still on the left
      {{640, 740}, false, false},  // the score at the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    // Each row must start on the ground with no defence running, or the previous row's action
    // would be taken for its own. The two assertions below stop the test if 90 frames were not
    // enough.
    frames(90);  // back on the ground, the defence over
    ASSERT_EQ(runner()->getJumpCount(), 0);
    ASSERT_FALSE(runner()->isInDefence());
    // Queued touches are handled in the next frame, so a frame follows each of them. The release
    // uses the same touch number, 3, and so ends this very press.
    director().getTouchDispatcher().queueTouch(engine::TouchPhase::Began, 3, c.at);
    frames(1);
    EXPECT_EQ(runner()->getJumpCount() == 1, c.jumps);
    EXPECT_EQ(runner()->isInDefence(), c.defends);
    director().getTouchDispatcher().queueTouch(engine::TouchPhase::Ended, 3, c.at);
    frames(1);
  }
}

TEST_F(RunHudTest, KeysPressTheButtons) {
  startRun();
  key(SDLK_SPACE, true);
  EXPECT_EQ(runner()->getJumpCount(), 1);
  // A key behaves like a held button: the runner jumps when it goes down, but the tally waits for
  // its release.
  EXPECT_EQ(ui()->getTally().jumpsMade, 0);
  key(SDLK_SPACE, false);
  EXPECT_EQ(ui()->getTally().jumpsMade, 1);
  frames(90);
  key(SDLK_s, true);
  EXPECT_TRUE(runner()->isInDefence());
  key(SDLK_s, false);
  EXPECT_EQ(hudWidget("img_att")->getOpacity(), GameUILayer::kIconOpacity);
  frames(90);
  key(KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A), true);
  key(KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A), false);
  // One jump came from the space bar and one from the controller; the defence key in between added
  // none.
  EXPECT_EQ(ui()->getTally().jumpsMade, 2);
}

TEST_F(RunHudTest, WhileTeachingOnlyThePauseButtonReacts) {
  startRun();
  // Sets the lock directly, without a teach point or a lesson, so only the HUD's own refusal is
  // tested.
  ui()->setIsTeaching(true);
  tapWidget("btn_jump");
  key(SDLK_UP, true);
  key(SDLK_UP, false);
  tapWidget("btn_att");
  EXPECT_EQ(runner()->getJumpCount(), 0);
  EXPECT_EQ(ui()->getTally().jumpsMade, 0);
  EXPECT_FALSE(runner()->isInDefence());
  // Clears the sounds heard so far, so that the list must hold the pause sound and nothing else.
  audio->clear();
  key(SDLK_ESCAPE, true);  // the back key
  key(SDLK_ESCAPE, false);
  EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{soundPath(GameScene::kPauseSound)});
  EXPECT_TRUE(engine::Director::instance().isPaused());
  key(SDLK_RETURN, true);  // the pause board's continue
  key(SDLK_RETURN, false);
  // Gives the pause board time to close; the run must be going again before the pause button can
  // be tried in the same way.
  frames(30);
  ASSERT_FALSE(engine::Director::instance().isPaused());
  audio->clear();
  tapWidget("btn_pause");
  EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{soundPath(GameScene::kPauseSound)});
  EXPECT_TRUE(engine::Director::instance().isPaused());
}

TEST_F(RunHudTest, StartOffersLastAboutAHundredFrames) {
  startRun(0);
  Global::instance().isTeached = true;
  // Only props in stock are offered: the first has two and appears, the second has none and stays
  // at scale 0.
  store().setIntegerForKey(keys::shopCount(0), 2);
  store().setIntegerForKey(keys::shopCount(1), 0);
  EXPECT_TRUE(ui()->startCheck());
  EXPECT_EQ(ui()->getOfferState(), GameUILayer::kStartOffered);
  EXPECT_EQ(scaleOf("img_showProp_0"), 1.0f);
  EXPECT_EQ(scaleOf("img_showProp_1"), 0.0f) << "none owned";
  // The offer is still there after 100 frames and gone after the 101st, which also moves the offer
  // state on.
  frames(100);
  EXPECT_EQ(scaleOf("img_showProp_0"), 1.0f);
  frames(1);
  EXPECT_EQ(scaleOf("img_showProp_0"), 0.0f);
  EXPECT_EQ(ui()->getOfferState(), GameUILayer::kStartOfferOver);
  Global::instance().isTeached = false;
}

TEST_F(RunHudTest, TakingTheOfferedRushSpendsOneAndRushes) {
  startRun(0);
  Global::instance().isTeached = true;
  store().setIntegerForKey(keys::shopCount(0), 2);
  store().setIntegerForKey(keys::shopCount(1), 1);
  // The length of the rush depends on this skill: level 2 makes it the five seconds checked below.
  store().setIntegerForKey(keys::skillLevel(0), 2);
  ui()->startCheck();
  // The shield is taken first and by key, the rush afterwards by touch: taking one prop leaves the
  // other on offer.
  key(SDLK_2, true);  // the shield
  key(SDLK_2, false);
  EXPECT_EQ(runner()->getShieldFromButton(), 1);
  EXPECT_NE(runner()->getShieldSprite(), nullptr);
  tapWidget("img_showProp_0");
  EXPECT_TRUE(runner()->isInFly());
  EXPECT_EQ(runner()->getRushFromButton(), 1);
  EXPECT_EQ(runner()->getFlyDuration(), 5);
  EXPECT_EQ(store().getIntegerForKey(keys::shopCount(0)), 1);
  EXPECT_EQ(store().getIntegerForKey(keys::shopCount(1)), 0);
  // Both props taken from the offer count for this task, hence 2.
  EXPECT_EQ(store().getIntegerForKey(keys::task5), 2);
  EXPECT_EQ(scaleOf("img_showProp_0"), 0.0f);
  // Five seconds of frames and two to spare. The rush's state is 1 while it lasts and 2 once it is
  // over.
  frames(5 * 60 + 2);
  EXPECT_EQ(runner()->getRushFromButton(), 2);
  Global::instance().isTeached = false;
}

TEST_F(RunHudTest, AnUntakenDeathRushOfferLeadsToTheReliveBoard) {
  startRun(0);
  Global::instance().isTeached = true;
  // One death rush in stock is enough to hold the relive board back until the offer has run out.
  store().setIntegerForKey(keys::shopCount(2), 1);
  runner()->doDie();
  ASSERT_TRUE(runner()->isInDie());
  EXPECT_EQ(ui()->getOfferState(), GameUILayer::kDeathRushOffered);
  EXPECT_EQ(reliveBoard(), nullptr);
  frames(101);
  EXPECT_EQ(ui()->getOfferState(), GameUILayer::kDeathOfferOver);
  EXPECT_NE(reliveBoard(), nullptr);
  Global::instance().isTeached = false;
}

TEST_F(RunHudTest, TheDeathRushIsOfferedOnceAndEndsInDeath) {
  startRun(0);
  Global::instance().isTeached = true;
  // Three are owned and one is spent, so stock remains at the second death and cannot be the
  // reason why no offer follows.
  store().setIntegerForKey(keys::shopCount(2), 3);
  store().setIntegerForKey(keys::skillLevel(1), 0);  // three seconds
  runner()->doDie();
  key(SDLK_3, true);
  key(SDLK_3, false);
  EXPECT_FALSE(runner()->isInDie());
  EXPECT_EQ(runner()->getDeathRushState(), 1);
  EXPECT_EQ(store().getIntegerForKey(keys::shopCount(2)), 2);
  // The score is kept for comparison, because it must go on rising during this rush while the
  // bonus bar stands still.
  const float score = ui()->getTally().score;
  ui()->addScore(100);
  EXPECT_FLOAT_EQ(ui()->getBonusEnergy(), 0) << "a rush that ends in death fills no bonus bar";
  EXPECT_GT(ui()->getTally().score, score);
  // Three seconds of frames and two to spare. The runner then dies again, and the relive board
  // comes at once.
  frames(3 * 60 + 2);
  EXPECT_TRUE(runner()->isInDie());
  EXPECT_EQ(ui()->getOfferState(), GameUILayer::kDeathRushOffered) << "no second offer";
  EXPECT_EQ(scaleOf("img_showProp_2"), 0.0f);
  EXPECT_NE(reliveBoard(), nullptr);
  Global::instance().isTeached = false;
}

TEST_F(RunHudTest, GivingUpALevelOnTheReliveBoardEndsTheRunAsALostLevel) {
  // The mode has to be set before the run starts. In a level the death brings the relive board
  // straight away, with no wait for an offer.
  Global::instance().gameMode = GameMode::kLevel;
  startRun(0);
  runner()->doDie();
  ReliveBoard* board = reliveBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getZOrder(), GameUILayer::kReliveBoardZ);
  // Answers the board through its handler with the end of a touch, the only phase it reacts to.
  // The two frames after it let the results take the run's place.
  board->callBack(board->getWidgetByName("btn_close"), engine::ui::TouchEventType::Ended);
  frames(2);
  EXPECT_EQ(OverLayer_type, 2);
  EXPECT_EQ(GameScene::shareGameScene(), nullptr) << "the results replaced the run";
}

}  // namespace
