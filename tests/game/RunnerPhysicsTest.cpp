/*
 * Checks how the runner's body runs, jumps, falls, is held up and dies, with plain rectangles in
 * place of a scene. Many tests set up a Stage, change its body or rectangles and step it; the
 * others call the rules directly. The body carries its speed, press count and stun or slow state
 * from one frame to the next, while the world is described anew for each step. A positive drop
 * speed moves the feet down, a negative one up.
 */
#include "run/RunnerPhysics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using run::RunnerBody;
using run::RunnerWorld;

constexpr float kFloorTop = 128;
constexpr float kFrame = 1.0f / 60;

/// A runner on a long floor as it runs once it has caught up: 430 on the screen, so that after the
/// world's scroll it is still at 420 or beyond and runs at the world's pace.
struct Stage {
  std::vector<Rect> solids{{0, 0, 100000, kFloorTop}};
  std::vector<Rect> furniture;
  RunnerBody body;
  float containerX = 0;

  Stage() {
    body.position = {1000, kFloorTop};
    // The speed a landing leaves behind, so the runner starts at rest on the floor and not in a
    // fall.
    body.dropSpeed = 0.4f;
    // Screen x is world x plus containerX: 1000 - 570 = 430, and 420.7 after the first scroll of
    // 9.3.
    containerX = 430 - body.position.x;
  }
  // Built afresh at each call, so that it has the latest scroll and any rectangles a test has
  // added since.
  RunnerWorld world() const {
    RunnerWorld w;
    w.containerX = containerX;
    w.solidRects = solids;
    w.furnitureRects = furniture;
    return w;
  }
  /// One frame as the game runs it: the world scrolls first, then the runner moves.
  run::RunnerFrameResult frame() {
    containerX = static_cast<float>(containerX - run::worldStep(1, 1));
    return run::stepRunningFrame(body, world(), kFrame);
  }
  float screenX() const { return body.position.x + containerX; }
};

TEST(RunnerPhysics, JumpsFromRestPeakAtTheirHeights) {
  struct Case {
    int pressesBefore;
    float peak;
  };
  // Three jumps are allowed, so each of these presses is a real one; every later press lifts the
  // runner less.
  for (Case c : {Case{0, 210.8f}, Case{1, 136.8f}, Case{2, 78.8f}}) {
    Stage stage;
    stage.body.maxJumpCount = 3;
    stage.body.jumpCount = c.pressesBefore;
    EXPECT_EQ(run::pressJump(stage.body), c.pressesBefore + 1);
    float peak = 0;
    bool landed = false;
    // Two seconds at most: a runner that never lands fails the check on landed and does not hang
    // the test.
    for (int i = 0; i < 120 && !landed; ++i) {
      landed = stage.frame().landed;
      peak = std::max(peak, stage.body.position.y - kFloorTop);
    }
    EXPECT_NEAR(peak, c.peak, 0.01) << "press " << c.pressesBefore + 1;
    EXPECT_TRUE(landed);
    EXPECT_EQ(stage.body.position.y, kFloorTop);
  }
}

TEST(RunnerPhysics, ShoeRaisesTheFirstJumpOnly) {
  RunnerBody body;
  // The bonus is negative because up is negative; it shows in the first press's -25 and not in the
  // second's -16.
  body.jumpBonus = -5;
  run::pressJump(body);
  EXPECT_EQ(body.dropSpeed, -25);
  run::pressJump(body);
  EXPECT_EQ(body.dropSpeed, -16);
}

TEST(RunnerPhysics, LowBlockerIsSteppedOntoHighOneStops) {
  struct Case {
    float heightAboveFeet;
    bool stops;
  };
  // The limit lies between 21 and 22 points above the feet.
  for (Case c : {Case{21, false}, Case{22, true}}) {
    Stage stage;
    float blockerLeft = stage.body.position.x + 100;
    stage.furniture.push_back({blockerLeft, kFloorTop, 200, c.heightAboveFeet});
    // Thirty steps of 9.3 are 279 points. A runner that steps up then has its feet at 1279, still
    // on the blocker, which spans 1100 to 1300.
    for (int i = 0; i < 30; ++i) stage.frame();
    Rect body = run::runnerRect(stage.body.position);
    if (c.stops) {
      EXPECT_NEAR(body.maxX(), blockerLeft, 0.01);
      EXPECT_LT(stage.screenX(), run::kRunnerHomeScreenX);
      EXPECT_EQ(stage.body.position.y, kFloorTop);
    } else {
      EXPECT_GT(body.minX(), blockerLeft);
      EXPECT_EQ(stage.body.position.y, kFloorTop + c.heightAboveFeet);
    }
  }
}

TEST(RunnerPhysics, HeldByAWallTheRunnerIsLeftBehindBelowScreenXMinus100) {
  Stage stage;
  // Far too high to step onto. The runner is held with its feet near 1033 while the world scrolls
  // on, and passes screen x -100 in about 61 frames.
  stage.furniture.push_back({stage.body.position.x + 100, kFloorTop, 130, 285});
  int frames = 0;
  while (!stage.frame().died && frames < 200) ++frames;
  EXPECT_LT(stage.screenX(), -100);
  // Death comes in the first frame beyond the limit, so the overshoot is at most one world step.
  EXPECT_GE(stage.screenX(), -100 - run::worldStep(1, 1));
}

TEST(RunnerPhysics, DiesOnlyBeyondTheScreenEdgeOrBelowTheGap) {
  struct Case {
    float screenX, feetY;
    bool dead;
  };
  // Both limits are strict: exactly -100 on the screen or -200 at the feet is still alive.
  for (Case c : {Case{-100, 0, false}, Case{-100.5f, 0, true}, Case{420, -200, false},
                 Case{420, -200.5f, true}}) {
    RunnerBody body;
    body.position = {c.screenX + 5000, c.feetY};
    EXPECT_EQ(run::isFallenOrLeftBehind(body, -5000), c.dead) << c.screenX << ", " << c.feetY;
  }
}

TEST(RunnerPhysics, RunsOneAndAHalfTimesAsFastBehindScreenX420) {
  RunnerWorld world;
  EXPECT_FLOAT_EQ(run::runningStep(419.9f, world), 9.3f * 1.5f);
  EXPECT_FLOAT_EQ(run::runningStep(420, world), 9.3f);
  world.mapMoveTime = 3;
  EXPECT_FLOAT_EQ(run::runningStep(420, world), 27.9f);

  Stage stage;
  stage.containerX -= 200;  // the runner stands 200 points behind its place
  float before = stage.screenX();
  stage.frame();
  // The runner gains 13.95 and the world takes back 9.3, so it closes in by 4.65 points a frame.
  EXPECT_NEAR(stage.screenX() - before, 9.3f * 0.5f, 0.01);
}

TEST(RunnerPhysics, ReportsALandingOnlyForARealFall) {
  // The speed must exceed 1 to count as a landing. Resting on the floor at 0.4 therefore reports
  // none, though the feet are still put back on it.
  for (float speed : {0.4f, 1.0f, 1.2f, 9.0f}) {
    Stage stage;
    stage.body.dropSpeed = speed;
    bool landed = run::updateDrop(stage.body, stage.world());
    EXPECT_EQ(landed, speed > 1) << speed;
    EXPECT_EQ(stage.body.position.y, kFloorTop);
    EXPECT_FLOAT_EQ(stage.body.dropSpeed, 0.4f);
  }
}

TEST(RunnerPhysics, LandsOnTheHighestSurfaceItsFeetCross) {
  // One fall from above a bench down past both the bench's top and the floor's: the feet stop on
  // the bench, wherever it stands in the lists.
  struct Case {
    const char* what;
    bool benchIsFurniture;
  };
  for (Case c : {Case{"a bench of furniture", true}, Case{"a raised floor", false}}) {
    SCOPED_TRACE(c.what);
    Stage stage;
    stage.body.position.y = kFloorTop + 60;
    stage.body.dropSpeed = 80;  // the new feet would be 20 below the floor's top
    Rect bench{990, kFloorTop, 50, 45};
    (c.benchIsFurniture ? stage.furniture : stage.solids).push_back(bench);
    // The feet go from 188 towards 108 and cross the bench's top at 173 before the floor's at 128.
    // In the second case the bench comes after the floor in the same list, so taking the first
    // match would give the wrong surface.
    EXPECT_TRUE(run::updateDrop(stage.body, stage.world()));
    EXPECT_EQ(stage.body.position.y, kFloorTop + 45);
  }
}

TEST(RunnerPhysics, FallsIntoAGapOnceItsFeetPassTheEdge) {
  Stage stage;
  float edge = stage.body.position.x + 20;
  // The floor now ends 20 points ahead, which the feet pass in the third frame.
  stage.solids = {{0, 0, edge, kFloorTop}};
  bool died = false;
  for (int i = 0; i < 200 && !died; ++i) died = stage.frame().died;
  EXPECT_TRUE(died);
  // Shows that the fall was the cause of death, not being left behind.
  EXPECT_LT(stage.body.position.y, -200);
}

TEST(RunnerPhysics, StunStopsTheRunnerButNotItsFall) {
  Stage stage;
  stage.body.isStunned = true;
  stage.body.position.y += 50;
  float x = stage.body.position.x;
  // A third of a second, within the stun but long enough to fall 50 points.
  for (int i = 0; i < 20; ++i) stage.frame();
  EXPECT_EQ(stage.body.position.x, x);
  EXPECT_EQ(stage.body.position.y, kFloorTop);
  for (int i = 0; i < 12; ++i) stage.frame();  // 0.5 s passes: it runs again
  EXPECT_FALSE(stage.body.isStunned);
  EXPECT_GT(stage.body.position.x, x);
}

TEST(RunnerPhysics, SlowedRunnerRunsAtFourFifthsForTwoSeconds) {
  Stage stage;
  stage.body.isSlowed = true;
  float x = stage.body.position.x;
  stage.frame();
  // Taken from the first frame, while the runner is still beyond screen x 420, so the catch-up
  // factor does not mix in.
  EXPECT_NEAR(stage.body.position.x - x, 9.3f * 0.8f, 0.001);
  // With the frame above this makes 121, just over two seconds.
  for (int i = 0; i < 120; ++i) stage.frame();
  EXPECT_FALSE(stage.body.isSlowed);
}

TEST(RunnerPhysics, PressesBeyondTheJumpsAreCountedButDoNothing) {
  RunnerBody twoJumps;
  EXPECT_EQ(run::pressJump(twoJumps), 1);
  EXPECT_EQ(run::pressJump(twoJumps), 2);
  // A marker: a press that still jumped would overwrite it with an upward speed.
  twoJumps.dropSpeed = 3;
  EXPECT_EQ(run::pressJump(twoJumps), 0);
  EXPECT_EQ(twoJumps.jumpCount, 3);
  EXPECT_EQ(twoJumps.dropSpeed, 3);
}

TEST(RunnerPhysics, ReleaseAfterAFourthPressOfAThreeJumpRunnerStopsItInTheAir) {
  RunnerBody body;
  body.maxJumpCount = 3;
  for (int i = 0; i < 3; ++i) run::pressJump(body);
  body.dropSpeed = -7;
  run::releaseJump(body);
  EXPECT_EQ(body.dropSpeed, -7);  // three presses: a release changes nothing
  EXPECT_EQ(run::pressJump(body), 0);
  run::releaseJump(body);
  EXPECT_EQ(body.dropSpeed, 0);

  RunnerBody twoJumps;
  // The same four presses with only two jumps allowed: here a release leaves the speed alone, so
  // the rule depends on the allowance as well as the count.
  for (int i = 0; i < 4; ++i) run::pressJump(twoJumps);
  twoJumps.dropSpeed = 5;
  run::releaseJump(twoJumps);
  EXPECT_EQ(twoJumps.dropSpeed, 5);
}

TEST(RunnerPhysics, LandingResetsThePressesAndRollsAfterMoreThanFour) {
  for (int presses : {1, 4, 5}) {
    Stage stage;
    // The body allows two jumps by default; further presses only raise the count.
    for (int i = 0; i < presses; ++i) run::pressJump(stage.body);
    bool landed = false;
    for (int i = 0; i < 120 && !landed; ++i) landed = stage.frame().landed;
    ASSERT_TRUE(landed);
    EXPECT_EQ(stage.body.jumpCount, presses) << "the landing is the caller's";
    EXPECT_EQ(run::landAndResetJumps(stage.body), presses > 4) << presses;
    EXPECT_EQ(stage.body.jumpCount, 0);
    EXPECT_EQ(run::pressJump(stage.body), 1) << "a landed runner jumps again";
  }
}

TEST(RunnerPhysics, RushingKeepsPaceWithTheWorld) {
  RunnerBody body;
  body.position = {100, 300};
  RunnerWorld world;
  world.mapMoveTime = 3;
  run::stepRushingFrame(body, world);
  // Three times 9.3, with the height untouched: a rushing runner does not fall.
  EXPECT_NEAR(body.position.x, 127.9f, 0.001);
  EXPECT_EQ(body.position.y, 300);
}

TEST(RunnerPhysics, BodyRectanglesSitOnTheFeet) {
  // The left edge is computed in double precision, then rounded.
  EXPECT_EQ(run::runnerRect({100, 50}), Rect(static_cast<float>(100 - 100.0 / 3), 50, 100, 200));
  // Starts at the feet's x and reaches 200 below them and 200 above.
  EXPECT_EQ(run::runnerFightRect({100, 50}), Rect(100, -150, 200, 400));
}

}  // namespace
