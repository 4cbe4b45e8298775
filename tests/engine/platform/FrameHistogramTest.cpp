/*
 * Checks a histogram of frame times that answers percentiles, the maximum and counts above a limit
 * from buckets, fine ones up to 50 ms and coarser ones beyond. Small hand-made sets must come back
 * exactly, while spread-out times may be off by about a bucket's width.
 */
#include "engine/platform/FrameHistogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::FrameHistogram;

// A percentile is a recorded rank, not a blend: of two times, p50 is the lower and p99 the higher.
// Negative times count as zero, and an empty histogram answers 0.
TEST(FrameHistogram, PercentilesComeWithinABucketOfTheSortedTimes) {
  const struct Case {
    const char* what;
    std::vector<double> times;
    double p50, p99, max;
  } cases[] = {
      {"one time", {0.0166}, 0.0166, 0.0166, 0.0166},
      {"repeated times are exact", {0.016, 0.016, 0.016, 0.033}, 0.016, 0.033, 0.033},
      {"either side of the fine buckets' end", {0.0499, 0.0501}, 0.0499, 0.0501, 0.0501},
      {"longer than the coarse buckets reach", {0.001, 250.0, 250.0}, 250.0, 250.0, 250.0},
      {"no time below nothing", {-0.002, 0.0}, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameHistogram histogram;
    for (double t : c.times) histogram.add(t);
    EXPECT_EQ(histogram.count(), c.times.size());
    EXPECT_DOUBLE_EQ(histogram.percentile(0.5), c.p50);
    EXPECT_DOUBLE_EQ(histogram.percentile(0.99), c.p99);
    EXPECT_DOUBLE_EQ(histogram.max(), c.max);
  }
  EXPECT_EQ(FrameHistogram().percentile(0.5), 0);
}

TEST(FrameHistogram, AnHourOfSpreadTimesKeepsItsPercentilesWithinFiveMicroseconds) {
  FrameHistogram histogram;
  // 216,000 frames spread evenly over 2 to 20 ms: the true p50 is 11 ms, p99 19.82 ms.
  const int frames = 216000;
  // An hour at 60 frames a second. The last time added lies about 0.04 µs below 20 ms, inside the
  // tolerance for the maximum.
  for (int i = 0; i < frames; ++i) histogram.add(0.002 + 0.018 * (i + 0.5) / frames);
  EXPECT_NEAR(histogram.percentile(0.5), 0.011, 5e-6);
  EXPECT_NEAR(histogram.percentile(0.99), 0.01982, 5e-6);
  EXPECT_NEAR(histogram.max(), 0.02, 1e-7);
  // Coarse buckets above 50 ms are 0.5 % wide.
  FrameHistogram slow;
  for (int i = 0; i < 1000; ++i) slow.add(0.1 + 0.9 * i / 1000.0);
  EXPECT_NEAR(slow.percentile(0.5), 0.55, 0.55 * 0.005);
}

TEST(FrameHistogram, CountsTheTimesAboveALimit) {
  FrameHistogram histogram;
  for (double t : {0.016, 0.016, 0.032, 0.03201, 0.040, 0.120, 300.0}) histogram.add(t);
  // Just 10 µs over the limit, 32.01 ms already counts, along with 40 ms, 120 ms and 300 s.
  EXPECT_EQ(histogram.countAbove(0.032), 4u);  // the limit itself is not above it
  EXPECT_EQ(histogram.countAbove(0.0), 7u);
  EXPECT_EQ(histogram.countAbove(0.2), 1u);
  EXPECT_EQ(histogram.countAbove(1000.0), 0u);
}
