// The world's objects meeting the runner: traps spring and hurt once, chasers lunge and hurt
// whatever the runner does, missiles break on a rush and hurt a live runner once, coins score and
// count, and the rush's magnet draws in the map's items near the runner.

#include <set>

#include "engine/armature/ArmatureDataManager.h"
#include "run/HitCues.h"
#include "run_ui/GameUILayer.h"
#include "tests/game/support/ObjectWorldFixture.h"

namespace {

class WorldObjectHitsTest : public ObjectWorldFixture {
 protected:
  static GameUILayer* hud() { return GameScene::shareUILayer(); }
  static int stamina() { return hud()->getStamina(); }
  static int timesHurt() { return hud()->getTally().hurtCount; }
  /// Steps until the runner is hurt (at most `limit` frames): the stamina that frame took, which
  /// also counts a second's drain when one falls due; -1 when nothing hurt it.
  static int untilHurt(int limit = 400) {
    const int hurts = timesHurt();
    for (int frame = 0; frame < limit; ++frame) {
      const int before = stamina();
      frames(1);
      if (timesHurt() != hurts) return before - stamina();
    }
    return -1;
  }
  /// A hit's cost seen in the frame it came: its damage, and perhaps a second's drain of 1.
  static bool costs(int seen, int damage) { return seen == damage || seen == damage + 1; }
  /// Steps until `done` holds (at most `limit` frames); the frames it took.
  template <class Done>
  static int until(Done done, int limit = 400) {
    int count = 0;
    while (!done() && count < limit) {
      frames(1);
      ++count;
    }
    return count;
  }
};

TEST_F(WorldObjectHitsTest, ATrapHurtsARunnerRunningIntoItOnceAndNoMore) {
  startRun();
  addMap({{"enemy", 21, 0, 128}}, atScreenX(1000));
  OtherEnemy* trap = members(trapList)[0];
  EXPECT_TRUE(costs(untilHurt(), 10));
  EXPECT_TRUE(trap->isSpent());
  EXPECT_EQ(timesHurt(), 1);
  frames(60);  // still over it, then past it
  EXPECT_EQ(timesHurt(), 1);
}

TEST_F(WorldObjectHitsTest, ATrapSparesARunnerComingDownOnItAndHurtsItOnceLanded) {
  startRun();
  // The trap stands 500 points ahead of the runner: the runner is in its trigger column at once.
  const float trapX = runner()->getPositionX() + 500;
  addMap({{"enemy", 24, 0, 128}}, trapX);
  OtherEnemy* trap = members(trapList)[0];
  frames(1);
  ASSERT_TRUE(trap->isTriggered());
  // Now the runner comes down onto the trap from a jump.
  runner()->doJump();
  runner()->setPosition(trapX - 100, 300);  // it lands over the trap, a little ahead
  runner()->setDropSpeed(6);
  int falling = 0;
  while (runner()->getJumpCount() != 0 && falling < 60) {
    frames(1);
    ++falling;
    if (runner()->getJumpCount() != 0) {
      ASSERT_EQ(timesHurt(), 0) << "falling, frame " << falling;
    }
  }
  until([] { return timesHurt() == 1; }, 3);
  EXPECT_EQ(timesHurt(), 1) << "landed on it";
  EXPECT_TRUE(runner()->getIsSlowed()) << "the dumbbell slows";
}

TEST_F(WorldObjectHitsTest, ADefendingRunnerIsSparedByTrapsButNotByAChaser) {
  startRun();
  addMap({{"enemy", 22, 0, 128}, {"enemy", 4, 900, 128}}, atScreenX(1000));
  OtherEnemy* trap = members(trapList)[0];
  OtherEnemy* chaser = members(chaserList)[0];
  runner()->doDefense();
  ASSERT_TRUE(runner()->isInDefence());
  EXPECT_TRUE(costs(untilHurt(), 10));
  EXPECT_TRUE(trap->isTriggered());
  EXPECT_FALSE(trap->isSpent()) << "defending: the trap stays live";
  EXPECT_TRUE(chaser->isSpent()) << "the chaser hurts a defending runner";
  EXPECT_EQ(timesHurt(), 1);
}

TEST_F(WorldObjectHitsTest, AMissileBreaksOnARushAndHurtsARunnerOnce) {
  struct Case {
    bool rushing;
    int hurts;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(c.rushing ? "rushing" : "running");
    TearDown();
    SetUp();
    startRun();
    if (c.rushing) runner()->doFly(8);
    addMap({{"fire", 1, 0, c.rushing ? 320 : 160}}, atScreenX(1400));
    engine::Ptr<Fire> missile(members(fireList)[0]);
    const int hurtsBefore = timesHurt();
    int seen = -1;
    for (int frame = 0; frame < 300 && missile->getParent(); ++frame) {
      const int before = stamina();
      frames(1);
      if (timesHurt() != hurtsBefore) seen = before - stamina();
    }
    EXPECT_EQ(missile->getParent(), nullptr);
    EXPECT_TRUE(missile->getIsBroken()) << "broke on the runner";
    EXPECT_EQ(timesHurt() - hurtsBefore, c.hurts);
    if (c.hurts) {
      EXPECT_TRUE(costs(seen, 15)) << seen;
    }
  }
}

TEST_F(WorldObjectHitsTest, ACopperCoinScoresTwiceTheScoreRateAndCountsForItsTarget) {
  startRun();
  const RunTally before = hud()->getTally();
  addMap({{"item", 1, 0, 200}, {"item", 5, 100, 200}}, atScreenX(800));
  until([&] { return gifts().empty(); });
  const RunTally after = hud()->getTally();
  EXPECT_EQ(after.copperCount - before.copperCount, 1);
  EXPECT_EQ(after.badgeCount - before.badgeCount, 1);
  EXPECT_FLOAT_EQ(after.score - before.score, (2 + 10) * hud()->getScoreRate());
  EXPECT_EQ(sounds("music/money1.ogg"), 1u);
  EXPECT_EQ(sounds("music/tangguo.ogg"), 1u);
}

TEST_F(WorldObjectHitsTest, TheRushsMagnetDrawsInMapItemsFromScreenX548AndNoFloatingOnes) {
  startRun();
  runner()->doFly(8);
  frames(1);
  // One frame of a rush scrolls 27.9 points: 560 comes to 532 (caught), 600 to 572 (not yet).
  addMap({{"item", 2, 0, 700}, {"item", 3, 40, 700}}, atScreenX(560));
  engine::Ptr<Gift> floating = Gift::create(1);
  floating->setPosition(500, 700);
  world()->addChild(floating, 1020);
  std::vector<Gift*> items = gifts();
  frames(1);
  EXPECT_TRUE(items[0]->getIsAttracted());
  EXPECT_FALSE(items[1]->getIsAttracted());
  frames(2);
  EXPECT_TRUE(items[1]->getIsAttracted());
  const RunTally before = hud()->getTally();
  frames(16);  // 0.2 s
  EXPECT_EQ(hud()->getTally().silverCount - before.silverCount, 1);
  EXPECT_EQ(hud()->getTally().goldCount - before.goldCount, 1);
  EXPECT_FALSE(floating->getIsAttracted());
  EXPECT_NE(floating->getParent(), nullptr);
}

TEST_F(WorldObjectHitsTest, ARushItemLastsWhatTheRushSkillGivesWhenEaten) {
  struct Case {
    int level, seconds;
  };
  for (const Case& c : {Case{0, 3}, Case{4, 7}}) {
    TearDown();
    SetUp();
    store().setIntegerForKey("skillLevel2", c.level);
    startRun();
    addMap({{"item", 13, 0, 200}}, atScreenX(700));
    until([&] { return runner()->isInFly(); });
    ASSERT_TRUE(runner()->isInFly()) << "level " << c.level;
    EXPECT_EQ(runner()->getFlyDuration(), c.seconds) << "level " << c.level;
  }
}

TEST_F(WorldObjectHitsTest, TheRushKnocksAwayWhatItPasses) {
  startRun();
  addMap({{"enemy", 11, 0, 128}, {"enemy", 23, 300, 128}, {"enemy", 2, 2000, 128}}, atScreenX(700));
  runner()->doFly(8);
  until([&] { return enemyList->empty() && trapList->empty(); }, 120);
  EXPECT_TRUE(enemyList->empty());
  EXPECT_TRUE(trapList->empty());
  EXPECT_EQ(chaserList->size(), 1u) << "not yet passed";
  EXPECT_EQ(timesHurt(), 0);
}

TEST_F(WorldObjectHitsTest, TheGoldTouchDefeatsWhatIsWithinFiveHundredAhead) {
  startRun();
  const float ahead = runner()->getRect().minX();
  // The gold touch item under the runner's feet; a trap 300 ahead, a chaser 1500 ahead.
  addMap({{"item", 11, 60, 140},
          {"enemy", 21, 300 + 35, 128},
          {"enemy", 1, 1500 + 170, 128},
          {"fire", 3, 0, 600}},
         ahead);
  frames(2);
  ASSERT_TRUE(isChangeIntoGold);
  frames(1);
  EXPECT_TRUE(trapList->empty());
  EXPECT_EQ(chaserList->size(), 1u);
  EXPECT_EQ(fireList->size(), 1u) << "a waiting missile is off the screen, far ahead";
  EXPECT_EQ(timesHurt(), 0);
  EXPECT_EQ(runner()->getGoldTouchKnocks(), 1);
  until([] { return !isChangeIntoGold; }, 400);
  EXPECT_EQ(runner()->getGoldTouchKnocks(), 0) << "no gold touch runs";
}

TEST_F(WorldObjectHitsTest, ADefenceTurnsAMissileAwayOnceAndScoresItOnce) {
  startRun();
  addMap({{"fire", 1, 0, 200}}, atScreenX(1400));
  engine::Ptr<Fire> missile(members(fireList)[0]);
  until([&] { return missile->getRect().intersectsRect(runner()->getFightRect()); });
  ASSERT_TRUE(missile->getRect().intersectsRect(runner()->getFightRect()));
  const float before = hud()->getTally().score;
  const std::size_t nodes = world()->getMap()->getChildrenCount();
  runner()->doDefense();
  const float afterOne = hud()->getTally().score;
  EXPECT_TRUE(missile->getIsDeflected());
  EXPECT_EQ(world()->getMap()->getChildrenCount(), nodes + 1) << "a puff where it was met";
  EXPECT_FLOAT_EQ(afterOne - before, 100 * hud()->getScoreRate());
  runner()->doDefense();  // the missile still spins within reach
  EXPECT_FLOAT_EQ(hud()->getTally().score, afterOne) << "scored once";
  EXPECT_EQ(world()->getMap()->getChildrenCount(), nodes + 1) << "and one puff";
  frames(60);
  EXPECT_EQ(timesHurt(), 0);
  EXPECT_EQ(missile->getParent(), nullptr) << "flung away and gone";
}

TEST_F(WorldObjectHitsTest, AMissileBeyondTheNextMapSwitchStillFlies) {
  startRun();
  const int mapsBefore = world()->getMapCount();
  // Far along its map: the launch point comes within range after the world has chained a map.
  engine::TMXTiledMap* map = addMap({{"fire", 1, 2400, 160}}, atScreenX(1280));
  engine::Ptr<Fire> missile(members(fireList)[0]);
  map->removeFromParent(true);  // the map goes, as the world's oldest does at a switch
  until([&] { return missile->getHasWarned(); }, 600);
  ASSERT_TRUE(missile->getHasWarned());
  EXPECT_GT(world()->getMapCount(), mapsBefore) << "a map came before the warning";
  EXPECT_TRUE(costs(untilHurt(), 15)) << "it flew in and hit";
  EXPECT_EQ(missile->getParent(), nullptr);
}

TEST_F(WorldObjectHitsTest, TheDefenceLessonsDefenceTurnsAwayEveryMissileWhereverItIs) {
  struct Case {
    const char* what;
    bool tutorialDone;
    int lesson;  ///< the teach type of the last map made
    int deflected;
  };
  const Case cases[] = {
      {"the defence lesson", false, 3, 3},
      {"the jump lesson", false, 0, 1},
      {"a defence lesson's map after the tutorial", true, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    startRun();
    // One missile coming at the runner, two still waiting far off the screen; the lesson's teach
    // point lies far ahead, out of the runner's way.
    addMap({{"fire", 1, 0, 200},
            {"fire", 2, 2000, 300},
            {"fire", 3, 2400, 160},
            {"help", c.lesson, 5000, 200}},
           atScreenX(1400));
    ASSERT_EQ(world()->getTeachType(), c.lesson);
    std::vector<Fire*> flying = members(fireList);
    ASSERT_EQ(flying.size(), 3u);
    until([&] { return flying[0]->getRect().intersectsRect(runner()->getFightRect()); });
    Global::instance().isTeached = c.tutorialDone;
    runner()->doDefense();
    int deflected = 0;
    for (Fire* missile : flying) deflected += missile->getIsDeflected();
    EXPECT_EQ(deflected, c.deflected);
    EXPECT_TRUE(flying[0]->getIsDeflected()) << "the one within reach, always";
  }
}

TEST_F(WorldObjectHitsTest, NothingTriggersHurtsOrBlocksInTheBonusStage) {
  startRun();
  world()->changeInGold();
  ASSERT_TRUE(world()->getIsInGoldScene());
  // The flash, the world's jump to the bonus map and the entry rush: then the player may tap.
  until([] { return hud()->getWidgetByName("btn_screen")->isVisible() && !runner()->isInFly(); },
        200);
  ASSERT_FALSE(runner()->isInFly());
  // A trap, a roommate and a fridge in the runner's way, as a map made in the stage could hold.
  const float ahead = runner()->getPositionX() + 400;
  addMap({{"enemy", 22, 0, 128}, {"enemy", 3, 400, 128}, {"enemy", 14, 800, 128}}, ahead);
  OtherEnemy* trap = members(trapList)[0];
  OtherEnemy* chaser = members(chaserList)[0];
  frames(150);
  ASSERT_TRUE(world()->getIsInGoldScene()) << "the stage lasts longer than the test";
  EXPECT_FALSE(trap->isTriggered());
  EXPECT_FALSE(chaser->isTriggered());
  EXPECT_EQ(timesHurt(), 0);
  EXPECT_GT(runner()->getPositionX(), ahead + 800 + 100) << "not held by the fridge";
}

TEST_F(WorldObjectHitsTest, AHitBlinksTheRunnerRedAndTheGoldTouchShimmersForAsLongAsItLasts) {
  engine::ArmatureDataManager::instance().addArmatureFileInfo("player/Player_mirelda.ExportJson");
  startRun();
  engine::Node* figure = runner()->getArmature();
  ASSERT_NE(figure, nullptr);
  const engine::Color3B white = engine::Color3B::white();
  addMap({{"enemy", 21, 0, 128}}, atScreenX(1000));
  ASSERT_NE(untilHurt(), -1);
  frames(4);
  EXPECT_LT(figure->getColor().g, 160) << "red";
  frames(30);
  EXPECT_EQ(figure->getColor(), white) << "and back";
  const size_t runnersChildren = runner()->getChildren().size();
  runner()->doInChangeIntoGold(3);
  std::set<int> blues;  // the shimmer goes between two golds
  for (int frame = 0; frame < 60; ++frame, frames(1)) blues.insert(figure->getColor().b);
  EXPECT_LT(*blues.begin(), 120);
  EXPECT_GT(blues.size(), 10u);
  EXPECT_EQ(runner()->getChildren().size(), runnersChildren) << "no effect sprite of its own";
  until([] { return !isChangeIntoGold; }, 400);
  ASSERT_FALSE(isChangeIntoGold);
  frames(1);
  EXPECT_EQ(figure->getColor(), white) << "the gold touch is over";
}

}  // namespace
