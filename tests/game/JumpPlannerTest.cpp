// The autoplayer's jump planning on worlds of plain floors: it crosses gaps a single or a double
// jump clears and a step too high to run into, never presses when the floor goes on, and keeps
// going (and says so) where no way exists.

#include <gtest/gtest.h>

#include <vector>

#include "run/JumpPlanner.h"

namespace {

using engine::Rect;

struct Outcome {
  bool alive = true;
  int presses = 0;
  float x = 0;
};

/// Runs a two-jump runner over `solids` for `frames` frames, pressing when the planner says so,
/// exactly as the game does: the press, then the world's scroll, then the runner's step.
Outcome play(const std::vector<Rect>& solids, const std::vector<Rect>& furniture, int frames,
             run::JumpPlanner& planner, bool usePlanner = true) {
  run::RunnerBody body;
  body.position = {420, 128};
  run::RunnerWorld world;
  world.solidRects = solids;
  world.furnitureRects = furniture;
  Outcome out;
  for (int f = 0; f < frames; ++f) {
    if (usePlanner && planner.shouldPress(body, world, 0)) {
      run::pressJump(body);
      ++out.presses;
    }
    world.containerX = static_cast<float>(world.containerX - run::worldStep(world.mapMoveTime, 1));
    const run::RunnerFrameResult result = run::stepRunningFrame(body, world, 1.0f / 60);
    if (result.landed) run::landAndResetJumps(body);
    if (result.died) {
      out.alive = false;
      break;
    }
  }
  out.x = body.position.x;
  return out;
}

TEST(JumpPlanner, CrossesWhatAJumpClearsAndOnlyPressesWhenItMust) {
  struct Case {
    const char* what;
    std::vector<Rect> solids;
    std::vector<Rect> furniture;  // blocks the runner and carries it
    bool needsPresses;
  };
  const Case cases[] = {
      {"plain floor", {{0, 0, 20000, 128}}, {}, false},
      {"a gap of 300", {{0, 0, 1500, 128}, {1800, 0, 20000, 128}}, {}, true},
      {"a gap of 500 (a double jump)", {{0, 0, 1500, 128}, {2000, 0, 20000, 128}}, {}, true},
      {"three gaps",
       {{0, 0, 1500, 128}, {1800, 0, 900, 128}, {3000, 0, 700, 128}, {4000, 0, 20000, 128}},
       {},
       true},
      {"a wardrobe 180 high", {{0, 0, 20000, 128}}, {{1600, 128, 300, 180}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run::JumpPlanner idle;
    const Outcome unplanned = play(c.solids, c.furniture, 900, idle, false);
    EXPECT_EQ(unplanned.alive, !c.needsPresses) << "the case must need presses or not";
    run::JumpPlanner planner;
    const Outcome planned = play(c.solids, c.furniture, 900, planner);
    EXPECT_TRUE(planned.alive);
    EXPECT_EQ(planned.presses > 0, c.needsPresses);
    EXPECT_EQ(planner.plansFailed(), 0);
    EXPECT_GT(planned.x, 8000);
  }
}

TEST(JumpPlanner, KeepsPlanningWhereNoWayExists) {
  // 1500 points of nothing: no jump reaches the other side.
  const std::vector<Rect> solids = {{0, 0, 1500, 128}, {3000, 0, 20000, 128}};
  run::JumpPlanner planner;
  const Outcome out = play(solids, {}, 600, planner);
  EXPECT_FALSE(out.alive);
  EXPECT_GT(planner.plansFailed(), 0);
}

}  // namespace
