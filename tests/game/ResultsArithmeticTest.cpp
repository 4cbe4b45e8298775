#include "run_ui/ResultsArithmetic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ResultsArithmetic, PerformanceAndTotalOfARun) {
  struct Case {
    int score, skillLevel, distance, performance, total;
  } cases[] = {
      {1000, 3, 500, 1150, 3137},  // 15 %: 665 + 2472.5 = 3137.5, truncated
      {1000, 0, 0, 1000, 2150},
      {99, 10, 0, 148, 318},  // 50 % of 99 is 49.5: the bonus truncates to 49
      {7, 1, 3, 7, 19},  // 5 % of 7 is 0: 3.99 + 15.05 = 19.04 (the sum truncates, not the parts)
      {0, 10, 1, 0, 1},  // 1.33 truncates to 1
      {20000, 10, 9999, 30000, 77798},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    const int performance = results::performanceScore(c.score, c.skillLevel);
    EXPECT_EQ(performance, c.performance);
    EXPECT_EQ(results::totalScore(c.distance, performance), c.total);
  }
}

TEST(ResultsArithmetic, EndlessCoinsByCharacterBlessingLevelAndSkill) {
  struct Case {
    bool doubleCoins;
    int role, roleLevel, coinSkill, performance, coins;
  } cases[] = {
      {false, 1, 1, 0, 1150, 11},   {true, 1, 1, 0, 1150, 22},
      {false, 3, 4, 2, 1150, 15},  // 1 + 0.2 + 0.15 + 0.1 = 1.45: 15.95 coins
      {false, 2, 1, 0, 2000, 21},  // 20 × 1.05f is 20.999999: 21 in single precision, 20 in double
      {false, 4, 1, 0, 10000, 125},  // 1.25
      {false, 1, 10, 10, 1000, 19},  // 1 + 0.45 + 0.5
      {true, 4, 10, 10, 99, 0},      // under a hundred of performance earns nothing
      {false, 1, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.role << " " << c.roleLevel << " " << c.coinSkill);
    const float rate = results::endlessCoinRate(c.doubleCoins, c.role, c.roleLevel, c.coinSkill);
    EXPECT_EQ(results::endlessCoins(c.performance, rate), c.coins);
  }
}

TEST(ResultsArithmetic, ALevelPaysItsFirstPassOnce) {
  struct Case {
    bool firstPass;
    int stars, coins;
  } cases[] = {{true, 3, 600}, {true, 2, 300}, {true, 1, 300}, {false, 3, 100}, {false, 1, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(results::levelWinCoins(c.firstPass, c.stars), c.coins) << c.firstPass << c.stars;
}

TEST(ResultsArithmetic, CountingUpSlowsNearTheTargetAndStopsOnIt) {
  std::vector<int> shown;
  for (int value = 0; value != 25;) shown.push_back(value = results::countUpStep(value, 25));
  const std::vector<int> expected = {2,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                     15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  EXPECT_EQ(shown, expected);

  int frames = 0;
  for (int value = 0; value != 1000; ++frames) {
    const int next = results::countUpStep(value, 1000);
    ASSERT_LE(next, 1000);
    value = next;
  }
  EXPECT_EQ(frames, 87);

  EXPECT_EQ(results::countUpStep(10, 10), 10);
  EXPECT_EQ(results::countUpStep(30, 10), 30);  // a value above its target is left alone
  EXPECT_EQ(results::countUpStep(0, 10), 1);    // a gap of 10 takes a twentieth and one
  EXPECT_EQ(results::countUpStep(1, 10), 2);    // a gap of 9 steps by one
}

}  // namespace
