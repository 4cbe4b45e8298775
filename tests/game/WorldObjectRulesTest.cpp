// The plain rules of the world's objects: what each map type code makes, where chasers, traps,
// items and missiles reach, when they are set off, and how a figure falls onto the floor.

#include <gtest/gtest.h>

#include <vector>

#include "run/EnemyRules.h"
#include "run/FigureFall.h"
#include "run/ItemRules.h"
#include "run/MissileRules.h"
#include "run/RunnerPhysics.h"
#include "tests/game/support/BakedAtlas.h"

namespace {

using engine::Rect;
using engine::Vec2;
using run::EnemyKind;

// A lookup by type code, where each run of codes is pinned by its first and last member, so a
// range that slips by one fails here.
TEST(EnemyRules, EveryTypeCodeMakesItsKindAndTheRestNothing) {
  struct Case {
    int type;
    EnemyKind kind;
  };
  // Chasers are 1 to 4, furniture 5 to 8 and again 11 to 15, traps 21 to 25. The gaps 9 to 10 and
  // 16 to 20, and codes outside the whole span such as 0, -1 and 26, give None.
  const Case cases[] = {
      {1, EnemyKind::Chaser},     {4, EnemyKind::Chaser},     {5, EnemyKind::Furniture},
      {8, EnemyKind::Furniture},  {9, EnemyKind::None},       {10, EnemyKind::None},
      {11, EnemyKind::Furniture}, {15, EnemyKind::Furniture}, {16, EnemyKind::None},
      {20, EnemyKind::None},      {21, EnemyKind::Trap},      {25, EnemyKind::Trap},
      {26, EnemyKind::None},      {0, EnemyKind::None},       {-1, EnemyKind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(run::enemyKind(c.type), c.kind) << "type " << c.type;
  EXPECT_STREQ(run::chaserArmature(1), "Boss_grumwald");
  EXPECT_STREQ(run::chaserArmature(2), "Boss_hestrafel");
  EXPECT_STREQ(run::chaserArmature(3), "Boss_zorbleck");
  EXPECT_STREQ(run::chaserArmature(4), "Boss_trimbaud");
  // A code of another kind gives null, not a default name, so callers must check the kind or the
  // pointer before using the result.
  EXPECT_EQ(run::chaserArmature(21), nullptr);
  EXPECT_STREQ(run::trapLook(21)->frameFormat, "pushpin_%02d.png");
  EXPECT_STREQ(run::trapLook(25)->plist, "obstacle/obstacle_gastank.plist");
  EXPECT_EQ(run::trapLook(14), nullptr);
}

TEST(EnemyRules, HitRectanglesByTypeInContainerCoordinates) {
  const Vec2 at{1000, 128};
  struct Case {
    int type;
    Rect hit;
  };
  // The offsets are from the object's own point. A chaser's box starts 170 left and 20 up: 1000 -
  // 170 = 830, 128 + 20 = 148. Traps sit on their y; most are centred, such as 25 with 1000 - 25 =
  // 975 and width 50, but 22 reaches 35 left and 45 right. Furniture and unknown codes get an
  // empty rectangle.
  const Case cases[] = {
      {1, {830, 148, 100, 100}},
      {4, {830, 148, 100, 100}},
      {21, {965, 128, 70, 40}},
      {22, {965, 128, 80, 60}},
      {23, {960, 128, 80, 60}},
      {24, {960, 128, 80, 60}},
      {25, {975, 128, 50, 130}},
      {11, {}},
      {0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(run::otherEnemyHitRect(c.type, at), c.hit) << c.type;
}

TEST(EnemyRules, TheTriggerColumnIsEnteredExactlyFiveHundredPointsAhead) {
  const Vec2 trap{3000, 128};
  const Rect column = run::triggerColumn(trap);
  // The column is centred on 3000 - 500 = 2500 and is 50 wide, so it runs from 2475 to 2525.
  EXPECT_EQ(column, Rect(2475, 128, 50, 800));
  // The column's far edge is 500 points before the object, less its half width: the runner's
  // front touching it sets the object off, one point short does not.
  for (float frontGap : {0.0f, 1.0f}) {
    const float front = column.minX() - frontGap;
    // The runner's x is not its rectangle's left edge, so the front is turned back into a
    // position: less the width of 100, plus the third of it that lies behind the x. At gap 0 the
    // right edge is 2475 and merely touches the column, which counts as meeting it; at gap 1 it is
    // 2474 and misses.
    const Rect runner = run::runnerRect({front - 100 + 33.333336f, 128});
    EXPECT_EQ(runner.intersectsRect(column), frontGap == 0) << "gap " << frontGap;
  }
}

TEST(EnemyRules, TrapsSpareOnlyARunnerComingDownFromAJump) {
  struct Case {
    int jumpCount;
    float dropSpeed;
    bool spared;
  };
  // Both conditions are needed: a jump under way and a drop speed strictly above 1. Exactly 1 is
  // not enough, a negative speed means still rising, and a fast fall with a jump count of 0 is not
  // spared.
  const Case cases[] = {{1, 1.01f, true}, {3, 12, true},  {1, 1.0f, false},
                        {1, -8, false},   {0, 12, false}, {0, 0.4f, false}};
  for (const Case& c : cases)
    EXPECT_EQ(run::isComingDownFromJump(c.jumpCount, c.dropSpeed), c.spared)
        << c.jumpCount << " jumps, falling at " << c.dropSpeed;
}

TEST(EnemyRules, ScreenClearingTakesOnlyWhatIsStrictlyOnScreen) {
  // screen x = x − 30 + map x + container x
  struct Case {
    float objectX;
    bool taken;
  };
  // Both screen edges are excluded: x 30 lands on screen x 0 and 1310 on 1280, and neither is
  // taken, while 31 gives 1 and 1309 gives 1279.
  const Case cases[] = {{30, false}, {31, true}, {1309, true}, {1310, false}, {5000, false}};
  for (const Case& c : cases)
    EXPECT_EQ(run::isOnScreenForClearing(c.objectX + 2560, 2560 - 2560, -2560), c.taken)
        << c.objectX;
}

TEST(EnemyRules, TheRushTakesWhatItPassedTheGoldTouchWhatIsWithinFiveHundred) {
  const Rect runner{400, 128, 100, 200};
  struct Case {
    float left;
    bool passed, touched;
  };
  // Both rules compare left edges and are strict. An object at 399 counts as passed though its
  // right edge, 479, still overlaps the runner. The gold touch reaches to 400 + 500 = 900,
  // measured from the runner's left edge, not its front, so 899 is in and 900 is out.
  const Case cases[] = {
      {399, true, true}, {400, false, true}, {899, false, true}, {900, false, false}};
  for (const Case& c : cases) {
    const Rect object{c.left, 128, 80, 60};
    EXPECT_EQ(run::isPassedByRush(object, runner), c.passed) << c.left;
    EXPECT_EQ(run::isWithinGoldTouch(object, runner), c.touched) << c.left;
  }
}

TEST(ItemRules, TypesScoresAndEffects) {
  struct Case {
    int type;
    const char* frame;
    int score;
    run::ItemEffect effect;
  };
  const Case cases[] = {
      {1, "item_copper.png", 2, run::ItemEffect::Coin},
      {2, "item_silive.png", 4, run::ItemEffect::Coin},
      {3, "item_gold.png", 6, run::ItemEffect::Coin},
      {7, "item_badge4.png", 10, run::ItemEffect::Coin},
      {11, "item_getGold.png", 999, run::ItemEffect::GoldTouch},
      {12, "item_shield.png", 999, run::ItemEffect::Shield},
      {13, "item_rush.png", 999, run::ItemEffect::Rush},
      {14, "item_shoe.png", 999, run::ItemEffect::Shoe},
      {15, "item_getPower.png", 999, run::ItemEffect::PowerDrink},
      {16, "item_phone.png", 999, run::ItemEffect::Phone},
  };
  for (const Case& c : cases) {
    const run::ItemKind* kind = run::itemKind(c.type);
    // Must be an ASSERT: the lines below dereference the pointer, and a missing kind would crash
    // the run instead of failing the test.
    ASSERT_NE(kind, nullptr) << c.type;
    EXPECT_STREQ(kind->frame, c.frame);
    EXPECT_EQ(kind->scoreValue, c.score) << c.type;
    EXPECT_EQ(kind->effect, c.effect) << c.type;
  }
  EXPECT_EQ(static_cast<int>(run::ItemEffect::Phone), 11);  // the tag other code reads
  for (int nothing : {0, 8, 9, 10, 17, -1}) EXPECT_EQ(run::itemKind(nothing), nullptr) << nothing;
}

// The map checker counts coins with boxes of this size: the art must draw them so.
TEST(ItemRules, TheBakedItemsAreDrawnInTheBoxesTheCheckerCountsWith) {
  // Codes 8 to 10 make no item and are skipped. The upper bound is fixed, so an item added beyond
  // 16 needs it raised or its art goes unchecked.
  for (int type = 1; type <= 16; ++type) {
    const run::ItemKind* kind = run::itemKind(type);
    if (!kind) continue;
    EXPECT_EQ(testsupport::bakedFrameSize("obstacle/item.plist", kind->frame),
              engine::Size(run::kItemBoxSize, run::kItemBoxSize))
        << kind->frame;
  }
}

TEST(ItemRules, TheMagnetCatchesFromScreenX548OnTruncatingTheItemsX) {
  struct Case {
    float itemX;
    bool caught;
  };
  // map at 5120, container at −5120 + 100: screen x = item x + 100
  const Case cases[] = {{448.0f, true}, {448.9f, true}, {449.0f, false}, {-300.0f, true}};
  for (const Case& c : cases) {
    const int screenX = run::itemScreenX(c.itemX, 5120, -5020);
    EXPECT_EQ(run::isWithinMagnet(screenX), c.caught) << c.itemX;
  }
}

TEST(ItemRules, RectanglesOfMapAndFloatingItemsAndFollowingTheRunner) {
  // Both results are in container coordinates, reached by different routes: a map item adds its
  // map's x, 100 + 2560, while a floating one subtracts the container's x, 100 - (-2560).
  EXPECT_EQ(run::mapItemRect({100, 300}, {64, 64}, 2560), Rect(2660, 300, 64, 64));
  EXPECT_EQ(run::floatingItemRect({100, 300}, {64, 64}, -2560), Rect(2660, 300, 64, 64));
  EXPECT_EQ(run::followRunner({10, 10}, {400, 200}, {409.5f, 203}), Vec2(19.5f, 12));
}

TEST(MissileRules, TheWarningComesOnceTheLaunchPointIsWithin2300) {
  struct Case {
    float mapX;
    double scrolled;  ///< before the last frame
    bool warned;
  };
  // The distance starts at 2560 plus the map x and must drop strictly below 2300. For map x 0, 260
  // points of scroll leave exactly 2300 and no warning; 260.5 leave 2299.5 and it is due.
  const Case cases[] = {
      {0, 260, false}, {0, 260.5, true}, {1000, 1260, false}, {1000, 1260.5, true}};
  for (const Case& c : cases) {
    float distance = run::missileLaunchDistance(c.mapX);
    int phase = run::kMissileWaiting;
    // The call changes both distance and phase in place, so each case starts from fresh ones.
    bool due = run::countDownToWarning(distance, phase, c.scrolled);
    EXPECT_EQ(due, c.warned) << c.mapX << " after " << c.scrolled;
    EXPECT_EQ(phase, c.warned ? run::kMissileWarningDue : run::kMissileWaiting);
  }
}

TEST(MissileRules, AStoppedWorldHoldsAMissileAndAWarnedOneCountsNoMore) {
  float distance = run::missileLaunchDistance(0);
  int phase = run::kMissileWaiting;
  for (int frame = 0; frame < 1000; ++frame) run::countDownToWarning(distance, phase, 0);
  EXPECT_EQ(distance, 2560);
  EXPECT_EQ(phase, run::kMissileWaiting);
  phase = run::kMissileFlying;
  // Were the distance still counted, 2560 - 500 = 2060 would be within range and the warning would
  // come a second time.
  EXPECT_FALSE(run::countDownToWarning(distance, phase, 500));
  EXPECT_EQ(distance, 2560);
}

TEST(MissileRules, AMissileFliesAtOnePointEightyEightTimesTheScroll) {
  // One frame at normal speed scrolls 9.3 points, and 9.3 × 1.88 = 17.484. At triple speed it is
  // 27.9 × 1.88 = 52.452, so a missile keeps its lead over the scroll in a rush.
  const double step = run::worldStep(1, 1);
  EXPECT_NEAR(run::missileFlightStep(2600, step), 2600 - 17.484, 1e-3);
  EXPECT_NEAR(run::missileFlightStep(2600, run::worldStep(3, 1)), 2600 - 52.452, 1e-3);
  // The container's x is taken off and the box is inset by 20: 500 + 1000 + 20 = 1520.
  EXPECT_EQ(run::missileHitRect({500, 200}, -1000), Rect(1520, 200, 100, 80));
}

TEST(FigureFall, AFallLandsOnTheFloorOnceAndAStandingFigureStaysPut) {
  const std::vector<Rect> floor = {{0, 0, 2560, 128}};
  float y = 300, speed = 0;
  int landings = 0, frames = 0;
  // Stops at the first landing; the cap of 100 frames turns a fall that never lands into a failed
  // expectation rather than an endless loop.
  for (; frames < 100 && landings == 0; ++frames) {
    run::FallResult r = run::fallStep({500, y}, y, speed, true, floor);
    y = r.y;
    landings += r.landed;
  }
  EXPECT_EQ(landings, 1);
  EXPECT_EQ(y, 128);
  // A figure put on the floor keeps being set back onto it and never reports a landing.
  speed = 0;
  for (int frame = 0; frame < 20; ++frame) {
    run::FallResult r = run::fallStep({500, y}, y, speed, true, floor);
    EXPECT_FALSE(r.landed) << frame;
    EXPECT_GE(r.y, 127) << frame;
    EXPECT_LE(r.y, 128) << frame;
    y = r.y;
  }
  // Without floor below it falls on.
  speed = 0;
  y = 300;
  // The floor ends at x 2560, so a figure at 5000 has nothing under it and must pass the floor's
  // height of 128.
  for (int frame = 0; frame < 20; ++frame) y = run::fallStep({5000, y}, y, speed, true, floor).y;
  EXPECT_LT(y, 128);
}

}  // namespace
