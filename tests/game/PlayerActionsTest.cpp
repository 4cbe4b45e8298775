// The runner's actions and states on a live run: hits and their cost, the shield, deaths that
// are ignored or postponed, the relive and its rush, the gold touch, the bounce and the freeze.

#include "engine/schedule/ActionManager.h"
#include "run/FrontGroundLayer.h"
#include "tests/game/support/RunHudFixture.h"

namespace {

// Switches the sound on after the base set-up, so that played effects reach the audio recorder.
// Tests with several cases call SetUp and TearDown themselves to get a fresh run for each.
class PlayerActionsTest : public RunHudFixture {
 protected:
  void SetUp() override {
    RunHudFixture::SetUp();
    store().setBoolForKey(keys::isSound, true);
  }
};

TEST_F(PlayerActionsTest, AHitCostsItsDamageOnlyWhenTheStaminaIsAboveIt) {
  struct Case {
    int kind, stamina;
    bool dies;
    int left;
  };
  // The pairs sit on both sides of each limit. Kinds 0 and 1 cost 10: stamina 10 falls to 0 and
  // kills, 11 leaves 1. Kind 2 costs 15, so 15 kills and 16 leaves 1.
  const Case cases[] = {
      {0, 10, true, 0}, {0, 11, false, 1}, {1, 11, false, 1},
      {2, 15, true, 0}, {2, 16, false, 1}, {7, 1, false, 1},  // no damage of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", stamina " << c.stamina);
    startRun();
    setStamina(c.stamina);
    runner()->hurt(c.kind, 1);
    EXPECT_EQ(runner()->isInDie(), c.dies);
    EXPECT_EQ(ui()->getStamina(), c.left);
    // The hit is counted whether it kills, only costs stamina or, as with kind 7, costs nothing.
    EXPECT_EQ(ui()->getTally().hurtCount, 1);
    // Rebuilds the whole environment between cases. Ending on SetUp also matters after the last
    // case, because GoogleTest runs TearDown once more when the test body returns.
    TearDown();
    SetUp();
  }
}

TEST_F(PlayerActionsTest, AShieldedHitCostsNothingAndSpendsTheShield) {
  startRun();
  ui()->getTasks().taskNoHurt = 1;  // a no-hurt task is running
  // Only the item's shield is set to 1 here, yet the blocked hit must leave both the item's and
  // the button's state at 2.
  runner()->setShieldFromItem(1);
  runner()->doInProtect();
  engine::Sprite* shield = runner()->getShieldSprite();
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->getParent(), runner());
  const int before = ui()->getStamina();
  audio->clear();
  runner()->hurt(2, 1);
  EXPECT_EQ(ui()->getStamina(), before);
  EXPECT_EQ(ui()->getTally().hurtCount, 0);
  EXPECT_EQ(ui()->getTasks().taskNoHurt, 1) << "a blocked hit is no hit";
  EXPECT_EQ(runner()->getLastHurtKind(), -1);
  EXPECT_EQ(runner()->getShieldFromItem(), 2);
  EXPECT_EQ(runner()->getShieldFromButton(), 2);
  EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{soundPath("music/balkBow.ogg")});
  // It bursts: a ring flies out from behind the figure and the shield all but vanishes at once.
  int rings = 0;
  // The ring is recognised by its traits: a sprite other than the shield, below the hit effect's
  // z-order and scaled above 1. Each match adds 1 to the sum.
  for (const auto& child : runner()->getChildren())
    rings += child.get() != shield && child->getZOrder() < Player::kHitEffectZ &&
             dynamic_cast<engine::Sprite*>(child.get()) && child->getScale() > 1;
  EXPECT_EQ(rings, 1);
  frames(16);
  EXPECT_LE(shield->getOpacity(), 40) << "a shield still seen looks up";
  // Together with the 16 frames before, 62 frames have passed, just over a second at 60 frames a
  // second.
  frames(46);  // the last of it fades within the second and it goes
  EXPECT_EQ(runner()->getShieldSprite(), nullptr);
  // Compares addresses only; the shield may already be destroyed, so it must not be dereferenced
  // from here on.
  for (const auto& child : runner()->getChildren()) EXPECT_NE(child.get(), shield);

  // Stamina is read again because many frames have run since the first reading; the cost of 15 is
  // measured from this moment.
  const int later = ui()->getStamina();
  runner()->hurt(2, 1);  // the next one hurts
  EXPECT_EQ(ui()->getStamina(), later - 15);
  EXPECT_EQ(runner()->getLastHurtKind(), 2) << "a missile's hit got through";
  EXPECT_EQ(ui()->getTasks().taskNoHurt, 2);
}

TEST_F(PlayerActionsTest, ADeathBlessingTurnsTheFirstDeathIntoARushThatEndsInDeath) {
  startRun();
  store().setIntegerForKey(keys::awordIndex, 5);
  runner()->doDie();
  EXPECT_FALSE(runner()->isInDie());
  EXPECT_TRUE(runner()->isInFly());
  EXPECT_EQ(runner()->getDeathBlessingState(), 1);
  EXPECT_EQ(runner()->getFlyDuration(), 8);
  EXPECT_EQ(store().getIntegerForKey(keys::task5), 1);
  EXPECT_FLOAT_EQ(mapMoveTime, 3.0f);
  // The rush lasts 8 seconds, or 480 frames. At frame 475 the runner still flies; ten frames
  // later, at 485, the postponed death has come.
  frames(8 * 60 - 5);
  EXPECT_TRUE(runner()->isInFly());
  EXPECT_FALSE(runner()->isInDie());
  frames(10);
  EXPECT_TRUE(runner()->isInDie());
  EXPECT_EQ(runner()->getDeathBlessingState(), 2);
  // The blessing is used up, so the stored index falls back to 0 and cannot save a later run.
  EXPECT_EQ(store().getIntegerForKey(keys::awordIndex), 0);
  EXPECT_FLOAT_EQ(mapMoveTime, 0.0f);
}

TEST_F(PlayerActionsTest, DeathsAreIgnoredAfterTheWinDuringTheReliveRushAndWhileFrozen) {
  enum Situation { LevelWon, ReliveRush, Frozen };
  for (Situation situation : {LevelWon, ReliveRush, Frozen}) {
    SCOPED_TRACE(situation);
    startRun();
    if (situation == LevelWon) runner()->setLevelPassed();
    if (situation == ReliveRush) {
      runner()->doDie();
      ASSERT_TRUE(runner()->isInDie());
      runner()->doRelive();
      frames(30);  // half of its rush
    }
    if (situation == Frozen) runner()->doPause();
    // Read right before the death, so stamina changed by the frames of the relive rush does not
    // enter the comparison.
    const int stamina = ui()->getStamina();
    runner()->doDie();
    EXPECT_EQ(ui()->getStamina(), stamina) << "an ignored death costs nothing";
    if (situation == Frozen) {
      // The freeze is lifted before the check below, which would therefore also catch a death that
      // was merely held back until the resume.
      runner()->doResume();
    }
    EXPECT_FALSE(runner()->isInDie());
    TearDown();
    SetUp();
  }
}

TEST_F(PlayerActionsTest, AReliveComesBackWithAOneSecondRushAndResumesTheWorld) {
  startRun();
  runner()->doDie();
  ASSERT_TRUE(runner()->isInDie());
  FrontGroundLayer* front = GameScene::shareFrontGroundLayer();
  ASSERT_NE(front, nullptr);
  const float worldX = containerX();
  frames(30);
  EXPECT_EQ(containerX(), worldX) << "a dead runner's world stands";

  runner()->doRelive();
  EXPECT_FALSE(runner()->isInDie());
  EXPECT_TRUE(runner()->getIsReliving());
  // The two rushes keep separate states: the death rush jumps to 2 although none took place, while
  // the relive rush is at 1 as long as it runs and reaches 2 when it ends.
  EXPECT_EQ(runner()->getDeathRushState(), 2);
  EXPECT_EQ(runner()->getReliveRushState(), 1);
  EXPECT_TRUE(runner()->isInFly());
  EXPECT_FALSE(director().getActionManager().isTargetPaused(front));
  // One second is 60 frames. The checks at 58 and 62 bracket the end and leave a little slack on
  // either side.
  frames(58);
  EXPECT_TRUE(runner()->isInFly());
  frames(4);
  EXPECT_FALSE(runner()->isInFly());
  EXPECT_FALSE(runner()->getIsReliving());
  EXPECT_EQ(runner()->getReliveRushState(), 2);
  EXPECT_FLOAT_EQ(mapMoveTime, 1.0f);
  EXPECT_EQ(runner()->getJumpCount(), 1) << "the rush ends with a first jump";
  // The world scrolls to the left, so a smaller x means that it moves again.
  EXPECT_LT(containerX(), worldX);

  // A relive marks the death rush as done: the next death goes straight to the relive board.
  runner()->doDie();
  EXPECT_TRUE(runner()->isInDie());
}

TEST_F(PlayerActionsTest, DyingMidRushEndsTheRush) {
  startRun();
  runner()->doFly(5);
  frames(10);
  runner()->doDie();
  EXPECT_TRUE(runner()->isInDie());
  EXPECT_FALSE(runner()->isInFly());
  EXPECT_EQ(runner()->getChildByTag(Player::kFlyEffectTag), nullptr);
  // Six seconds outlast the five-second rush, so a timer left over from it would have fired by now
  // and set the world's speed.
  frames(6 * 60);
  EXPECT_FLOAT_EQ(mapMoveTime, 0.0f) << "no rush timer wakes the world of a dead runner";
}

TEST_F(PlayerActionsTest, ASecondGoldTouchRestartsItsTime) {
  startRun();
  store().setIntegerForKey(keys::skillLevel(4), 1);  // four seconds
  runner()->doInChangeIntoGold(0);
  EXPECT_TRUE(isChangeIntoGold);
  EXPECT_EQ(runner()->getGoldTouchDuration(), 4);
  // 200 of roughly 240 frames are used up. Without a restart the touch would end some 40 frames
  // after the second call, well before the 241 frames run below.
  frames(200);
  EXPECT_EQ(runner()->getGoldTouchFrames(), 200);
  runner()->doInChangeIntoGold(0);
  EXPECT_EQ(runner()->getGoldTouchFrames(), 0);
  frames(241);  // frames 0…240 run; the step that counts 241 ends it
  EXPECT_TRUE(isChangeIntoGold);
  frames(1);
  EXPECT_FALSE(isChangeIntoGold);
  EXPECT_EQ(runner()->getGoldTouchFrames(), 0);
}

TEST_F(PlayerActionsTest, TheBounceLastsItsSecondsAndASecondOneDoesNotExtendIt) {
  startRun();
  store().setIntegerForKey(keys::skillLevel(3), 0);  // three seconds
  runner()->doTanTiao(0);
  EXPECT_EQ(runner()->getJumpBonus(), -5);
  frames(120);
  runner()->doTanTiao(0);
  // Three seconds are 180 frames and 182 have now passed since the first bounce. Had the second
  // call at frame 120 started the time anew, the bonus would still be -5.
  frames(62);
  EXPECT_EQ(runner()->getJumpBonus(), 0);
}

TEST_F(PlayerActionsTest, TrapsHurtOnlyARunnerThatIsNotFallingFromAJumpRushingOrDefending) {
  startRun();
  EXPECT_TRUE(runner()->isCanBeHurt()) << "running on the floor";
  runner()->doJump();
  frames(25);  // past the top of the jump, falling
  ASSERT_GT(runner()->getDropSpeed(), 1.0f);
  EXPECT_FALSE(runner()->isCanBeHurt()) << "falling after a jump";
  // Gives the runner time to land. The jump count of 0 confirms it, so the next check is about
  // defending and no longer about falling.
  frames(60);
  ASSERT_EQ(runner()->getJumpCount(), 0);
  runner()->doDefense();
  EXPECT_TRUE(runner()->isInDefence());
  EXPECT_FALSE(runner()->isCanBeHurt()) << "defending";
  runner()->doFly(2);
  EXPECT_FALSE(runner()->isCanBeHurt()) << "rushing";
  EXPECT_FALSE(runner()->isInUpJump());
}

TEST_F(PlayerActionsTest, AFreezeStopsTheWorldTheHudAndTheActionsUntilItEnds) {
  startRun();
  const float worldX = containerX();
  const int distance = ui()->getCurrentDistance();
  runner()->doPause();
  frames(60);
  EXPECT_EQ(containerX(), worldX);
  EXPECT_EQ(ui()->getCurrentDistance(), distance);
  EXPECT_FLOAT_EQ(mapMoveTime, 0.0f);
  runner()->doJump();
  EXPECT_EQ(runner()->getJumpCount(), 0) << "a frozen runner does not jump";
  runner()->doResume();
  EXPECT_FLOAT_EQ(mapMoveTime, 1.0f);
  frames(12);
  EXPECT_LT(containerX(), worldX);
  // The 60 frozen frames add nothing to the distance; the 12 frames after the resume add 2,
  // counted on from the old value.
  EXPECT_EQ(ui()->getCurrentDistance(), distance + 2);
}

}  // namespace

namespace {

TEST_F(PlayerActionsTest, StartBlessingsRushOrDoubleTheScore) {
  struct Case {
    int blessing;
    int rushSeconds;  // 0: no rush
    float scoreRate;
    int storedAfter;
  };
  // Blessing 8 raises the rate from 1.05 to 2.05: it adds 1 and does not multiply, which would
  // give 2.10.
  const Case cases[] = {{1, 4, 1.05f, 0},
                        {2, 8, 1.05f, 0},
                        {3, 15, 1.05f, 0},
                        {5, 0, 1.05f, 5},  // kept for the first death
                        {8, 0, 2.05f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blessing);
    // Must be stored before the run starts, because the start itself reads the blessing and,
    // except for number 5, sets it back to 0.
    store().setIntegerForKey(keys::awordIndex, c.blessing);
    startRun(0);
    EXPECT_EQ(runner()->isInFly(), c.rushSeconds > 0);
    EXPECT_EQ(runner()->getStartBlessingState(), c.rushSeconds > 0 ? 1 : 0);
    EXPECT_EQ(runner()->getFlyDuration(), c.rushSeconds);
    EXPECT_FLOAT_EQ(ui()->getScoreRate(), c.scoreRate);
    EXPECT_EQ(store().getIntegerForKey(keys::awordIndex), c.storedAfter);
    if (c.rushSeconds > 0) {
      // Two frames beyond the full time, for example 242 for a rush of 4 seconds, so that the rush
      // has surely ended.
      frames(c.rushSeconds * 60 + 2);
      EXPECT_EQ(runner()->getStartBlessingState(), 2);
      EXPECT_FALSE(runner()->isInFly());
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
