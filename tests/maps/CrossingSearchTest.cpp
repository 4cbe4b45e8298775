#include "tools/mapcheck/CrossingSearch.h"

#include <gtest/gtest.h>

#include "tools/mapcheck/TutorialRun.h"

namespace {

using mapcheck::MapGeometry;

/// Common floor from 0 to `gapStart`, then from `gapEnd` to the map's end.
MapGeometry mapWithGap(int gapStart, int gapEnd) {
  MapGeometry map;
  map.name = "gap";
  map.solids = {{0, 0, gapStart, 128}, {gapEnd, 0, mapcheck::kMapWidth - gapEnd, 128}};
  return map;
}

TEST(CrossingSearch, PlainFloorNeedsNoJump) {
  mapcheck::CrossingReport report = mapcheck::checkCrossing(mapcheck::plainFloorMap());
  EXPECT_TRUE(report.crossed);
  EXPECT_FALSE(report.marginFrames);
}

TEST(CrossingSearch, AWiderGapLeavesANarrowerPressWindow) {
  mapcheck::CrossingReport narrow = mapcheck::checkCrossing(mapWithGap(1000, 1200));
  mapcheck::CrossingReport wide = mapcheck::checkCrossing(mapWithGap(1000, 1650));
  ASSERT_TRUE(narrow.crossed && wide.crossed);
  ASSERT_TRUE(narrow.marginFrames && wide.marginFrames);
  EXPECT_LT(*wide.marginFrames, *narrow.marginFrames);
  EXPECT_GT(*wide.marginFrames, 0);
  EXPECT_GT(wide.marginX, 900) << "the tightest window is at the gap";
  EXPECT_LT(wide.marginX, 1650);
}

TEST(CrossingSearch, AGapBeyondEveryJumpIsReportedAtItsEdge) {
  mapcheck::CrossingReport report = mapcheck::checkCrossing(mapWithGap(1000, 2100));
  EXPECT_FALSE(report.crossed);
  EXPECT_GT(report.furthestX, 1000);
  EXPECT_LT(report.furthestX, 2100);
}

TEST(CrossingSearch, FurnitureHoldsTheRunnerUnlessItJumpsHighEnough) {
  MapGeometry map = mapcheck::plainFloorMap();
  map.enemies = {{14, 1200, 128}};  // a fridge: above a single jump, below a double one
  EXPECT_TRUE(mapcheck::checkCrossing(map).crossed);
  map.enemies.push_back({14, 1200, 418});  // another on top of it
  mapcheck::CrossingReport report = mapcheck::checkCrossing(map);
  EXPECT_FALSE(report.crossed);
  EXPECT_LT(report.furthestX, 1200);
}

/// Five teach maps of plain floor with these lessons in the second.
std::vector<MapGeometry> tutorial(std::vector<mapcheck::PlacedObject> lessons) {
  std::vector<MapGeometry> maps(5, mapcheck::plainFloorMap());
  for (int i = 0; i < 5; ++i) maps[i].name = "teach" + std::to_string(i + 1);
  maps[1].helps = std::move(lessons);
  return maps;
}

TEST(TutorialRun, FollowsTheLessonsToTheLast) {
  mapcheck::TutorialReport report =
      mapcheck::checkTutorial(tutorial({{0, 600, 188}, {5, 1800, 188}}));
  EXPECT_TRUE(report.finished) << report.failure;
  EXPECT_EQ(report.lessonsTaken, (std::vector<int>{0, 5}));
}

TEST(TutorialRun, NamesALessonTheRunnerPassesBy) {
  mapcheck::TutorialReport report =
      mapcheck::checkTutorial(tutorial({{0, 600, 500}, {5, 1800, 188}}));
  EXPECT_FALSE(report.finished);
  EXPECT_EQ(report.failure, "teach2: the runner passes lesson 0 by at x 600");
}

TEST(TutorialRun, NamesWhereTheRunnerFalls) {
  std::vector<MapGeometry> maps = tutorial({{5, 1800, 188}});
  maps[1].solids = {{0, 0, 1000, 128}, {1400, 0, 1160, 128}};
  mapcheck::TutorialReport report = mapcheck::checkTutorial(maps);
  EXPECT_FALSE(report.finished);
  EXPECT_EQ(report.failure.rfind("teach2: the runner falls at x ", 0), 0u) << report.failure;
}

}  // namespace
