/*
 * Runs the crossing search on maps built in memory and checks the sentence that explains a failed
 * crossing. `checkCrossing` makes a report, and `explainStop` turns it into text with the same map
 * and furniture mode. The first test ties the figures in those sentences to the search itself, so
 * that the fixed texts in the second rest on real limits.
 */
#include "tools/mapcheck/StopExplanation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/maps/GapMaps.h"

namespace {

using mapcheck::Furniture;
using mapcheck::MapGeometry;

// The figures the lines quote: the widest gap is the search's own boundary, and a double jump
// rises above one fridge (its blocking top is 285 above the floor) but not two.
TEST(StopExplanation, TheFiguresQuotedAreWhatTheRunnerCanDo) {
  const int widest = mapcheck::widestGapCrossed(128, 600);
  EXPECT_TRUE(mapcheck::checkCrossing(mapWithGap(600, 600 + widest), Furniture::Absent).crossed);
  EXPECT_FALSE(
      mapcheck::checkCrossing(mapWithGap(600, 600 + widest + 1), Furniture::Absent).crossed);
  EXPECT_GT(mapcheck::doubleJumpRise(), 285);
  EXPECT_LT(mapcheck::doubleJumpRise(), 2 * 285);
}

TEST(StopExplanation, SaysWhereAndWhyNoRunnerGetsAcross) {
  MapGeometry fridges = mapcheck::plainFloorMap();
  // The upper fridge stands 418 - 128 = 290 above the floor and its blocking top is 285 higher,
  // which gives the 575 points quoted below.
  fridges.enemies = {{14, 1200, 128}, {14, 1200, 418}};
  MapGeometry pins = mapcheck::plainFloorMap();
  // Fifteen pins, one every 80 points from x 800 to 1920. Their case starts with 20 stamina where
  // the others have 100, so the bar runs out among them.
  for (int i = 0; i < 15; ++i) pins.enemies.push_back({21, 800 + i * 80, 128});
  struct Case {
    const char* what;
    MapGeometry map;
    Furniture furniture;
    int stamina;
    const char* line;
  } cases[] = {
      {"a gap too wide", mapWithGap(1000, 2100), Furniture::Absent, 100,
       "gap at x 1000-2100 (1100 points) too wide for a double jump (at most 918 from floor at "
       "128)"},
      {"stacked fridges", fridges, Furniture::BlocksAndCarries, 100,
       "fridge (type 14) with more furniture on it at x 1135 blocks the runner: 575 points above "
       "the floor, more than a double jump rises (348)"},
      {"a bed of pins", pins, Furniture::Absent, 20,
       "the stamina bar is empty by x 1518: 11 traps, 0 chasers and 0 missiles in the 1200 "
       "points before it cannot all be dodged"},
  };
  for (const Case& c : cases) {
    const mapcheck::CrossingReport report = mapcheck::checkCrossing(c.map, c.furniture, c.stamina);
    ASSERT_FALSE(report.crossed) << c.what;
    EXPECT_EQ(mapcheck::explainStop(c.map, report, c.furniture), c.line) << c.what;
  }
}

}  // namespace
