/*
 * Checks the figures drawn from a run of frames: intervals between frames, work time, steps and
 * hitches. The first frame adds work and steps but no interval, so every rate and interval figure
 * needs a second frame.
 */
#include "engine/platform/FrameStats.h"

#include <gtest/gtest.h>

using engine::FrameStats;

// The 101 frames give 100 intervals, so p99 is the 99th in order, 40 ms. With a median of 16 ms, a
// hitch has to exceed 32 ms, which leaves the last two.
TEST(FrameStats, PercentilesAndHitchesOfTheIntervals) {
  FrameStats stats;
  stats.addFirstFrame(0.010, 1);  // no interval before it
  for (int i = 0; i < 97; ++i) stats.addFrame(0.016, 0.002, 1);
  stats.addFrame(0.032, 0.003, 2);  // twice the median is no hitch yet
  stats.addFrame(0.040, 0.004, 2);  // hitches
  stats.addFrame(0.120, 0.100, 7);
  EXPECT_EQ(stats.frames(), 101u);
  EXPECT_EQ(stats.steps(), 109u);
  EXPECT_DOUBLE_EQ(stats.intervals().p50, 0.016);
  EXPECT_DOUBLE_EQ(stats.intervals().p99, 0.040);
  EXPECT_DOUBLE_EQ(stats.intervals().max, 0.120);
  EXPECT_DOUBLE_EQ(stats.work().p50, 0.002);
  EXPECT_DOUBLE_EQ(stats.work().max, 0.100);
  EXPECT_EQ(stats.hitches(), 2);
  // 108 steps after the first frame over 97 × 16 + 33 + 40 + 120 ms.
  EXPECT_NEAR(stats.stepsPerSecond(), 108 / (97 * 0.016 + 0.192), 1e-9);
}

TEST(FrameStats, NothingMeasuredYet) {
  FrameStats stats;
  EXPECT_EQ(stats.hitches(), 0);
  EXPECT_EQ(stats.stepsPerSecond(), 0);
  stats.addFirstFrame(0.005, 1);
  EXPECT_EQ(stats.stepsPerSecond(), 0);  // one frame has no interval
  EXPECT_DOUBLE_EQ(stats.work().max, 0.005);
  EXPECT_EQ(stats.intervals().max, 0);
}

// One step over the single 16.6 ms interval gives 1 / 0.0166 = 60.24 steps a second. Of the two
// work times, p50 is the lower.
TEST(FrameStats, SummaryNamesTheFigures) {
  FrameStats stats;
  stats.addFirstFrame(0.001, 1);
  stats.addFrame(0.0166, 0.0012, 1);
  const std::string text = stats.summary();
  for (const char* part : {"2 frames", "2 steps", "60.24 steps/s", "p50 16.60 ms", "0 hitches",
                           "work p50 1.00 ms", "max 1.20 ms"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
  }
}
