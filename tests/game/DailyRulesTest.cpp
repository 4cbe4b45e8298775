// The daily boards' rules without a screen: the sign-in calendar and its rewards, the daily task
// table and draw, and the ranking's ladder.

#include <gtest/gtest.h>

#include <set>

#include "app/RankLadder.h"
#include "app/SignCalendar.h"
#include "app/TaskTemplateManager.h"

namespace {

TEST(SignCalendarTest, HowTodayFollowsTheLastClaim) {
  struct Case {
    CalendarDate today, last;
    SignDay expected;
  };
  // The last claim decides the outcome by calendar distance, so 31 January to 1 February and 31
  // December to 1 January each count as one step. The pairs around February tell leap years apart:
  // 28 February to 1 March is the next day in 2027 but a missed day in 2028.
  const Case cases[] = {
      {{2026, 12, 25}, {0, 0, 0}, SignDay::kFirstEver},
      {{2026, 12, 25}, {2026, 0, 24}, SignDay::kFirstEver},  // any part missing: never claimed
      {{2026, 12, 25}, {2026, 12, 25}, SignDay::kClaimed},
      {{2026, 12, 25}, {2026, 12, 24}, SignDay::kNextDay},
      {{2026, 2, 1}, {2026, 1, 31}, SignDay::kNextDay},
      {{2027, 1, 1}, {2026, 12, 31}, SignDay::kNextDay},
      {{2028, 3, 1}, {2028, 2, 29}, SignDay::kNextDay},  // leap day
      {{2027, 3, 1}, {2027, 2, 28}, SignDay::kNextDay},
      {{2028, 3, 1}, {2028, 2, 28}, SignDay::kMissed},
      {{2026, 12, 25}, {2026, 12, 22}, SignDay::kMissed},
      {{2026, 12, 25}, {2025, 12, 24}, SignDay::kMissed},  // a year and a day: not the next day
      {{2026, 12, 24}, {2026, 12, 25}, SignDay::kSetBack},
      {{2026, 12, 31}, {2027, 1, 1}, SignDay::kSetBack},
  };
  for (const Case& c : cases)
    EXPECT_EQ(classifySignDay(c.today, c.last), c.expected)
        << c.today.year << "-" << c.today.month << "-" << c.today.day << " after " << c.last.year
        << "-" << c.last.month << "-" << c.last.day;
}

TEST(SignCalendarTest, TheSevenDayCycleOfRewards) {
  struct Case {
    int streak;
    std::string key;
    int amount;
  };
  // The rewards repeat every seven claims, counted from zero: streak 13 gives 13 % 7 = 6 and 700
  // gives 0. For -1 the plain C++ remainder would be -1, which names no day, yet the sixth entry's
  // reward is expected.
  const Case cases[] = {
      {0, "currentMoney", 500},   {1, "shopCount0", 2},       {2, "currentDiamond", 5},
      {3, "currentMoney", 2000},  {4, "shopCount1", 2},       {5, "shopCount2", 2},
      {6, "currentDiamond", 10},  {7, "currentMoney", 500},   {13, "currentDiamond", 10},
      {700, "currentMoney", 500}, {-1, "currentDiamond", 10},  // a damaged save still names a day
  };
  for (const Case& c : cases) {
    const SignReward reward = signRewardFor(c.streak);
    EXPECT_EQ(reward.key, c.key) << c.streak;
    EXPECT_EQ(reward.amount, c.amount) << c.streak;
  }
}

TEST(DailyTaskTableTest, TiersTypesAndRewards) {
  const TaskTemplateManager table;
  // Stops the test here on a wrong size, because the loop below goes through exactly twelve ids.
  ASSERT_EQ(table.size(), 12u);
  // Rows are task types and columns are tiers, here and in the coin table. The coin table has only
  // two columns because the third tier pays from the diamonds instead.
  const int targets[4][3] = {{3, 7, 15}, {3, 7, 15}, {3000, 7000, 15000}, {3, 7, 15}};
  const int coins[4][2] = {{500, 1500}, {500, 1500}, {600, 1800}, {600, 1800}};
  const int diamonds[4] = {7, 7, 9, 9};
  for (int id = 0; id < 12; ++id) {
    const TaskTemplate& task = table.byId(id);
    // Ids run through the three tiers of one type before the next type starts. Id 7 is type 2,
    // tier 1, so its target is 7000 and its reward 1800 coins.
    const int type = id / 3, tier = id % 3;
    EXPECT_EQ(task.id, id);
    EXPECT_EQ(task.type, type) << id;
    EXPECT_EQ(task.target, targets[type][tier]) << id;
    EXPECT_EQ(task.rewardType, tier == 2 ? 1 : 0) << id;
    // The tier test also guards the lookup: coins[type][2] would read past the row.
    EXPECT_EQ(task.reward, tier == 2 ? diamonds[type] : coins[type][tier]) << id;
    EXPECT_FALSE(task.text.empty()) << id;
  }
  EXPECT_EQ(table.byId(12).id, 0);  // a damaged "mrrw_type" still shows a task
  EXPECT_EQ(table.byId(-3).id, 0);
}

TEST(DailyTaskTableTest, TheDrawsBoundariesPickEachTiersTasks) {
  struct Case {
    int slot, value, id;
  };
  // Each pair of rows gives the first and last value of one type's band, and the id is type * 3 +
  // slot. The ranges shrink from 0-99 to 0-79 to 0-39 by slot. The bands are not quite equal: in
  // slot 0 the third takes 50 to 75, one value more than the first two, and leaves 24 for the
  // last.
  const Case cases[] = {
      {0, 0, 0},  {0, 24, 0}, {0, 25, 3},  {0, 49, 3},  {0, 50, 6},  {0, 75, 6},
      {0, 76, 9}, {0, 99, 9}, {1, 0, 1},   {1, 19, 1},  {1, 20, 4},  {1, 39, 4},
      {1, 40, 7}, {1, 60, 7}, {1, 61, 10}, {1, 79, 10}, {2, 0, 2},   {2, 9, 2},
      {2, 10, 5}, {2, 19, 5}, {2, 20, 8},  {2, 30, 8},  {2, 31, 11}, {2, 39, 11},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dailyTaskForDraw(c.slot, c.value), c.id) << c.slot << " " << c.value;
}

TEST(DailyTaskTableTest, PackingTheThreeSlots) {
  // Each slot takes two decimal digits, the first slot lowest: 9 + 10 * 100 + 11 * 10000 = 111009.
  EXPECT_EQ(packDailyTasks({9, 10, 11}), 111009);
  EXPECT_EQ(unpackDailyTasks(111009), (std::array<int, 3>{9, 10, 11}));
  EXPECT_EQ(unpackDailyTasks(50400), (std::array<int, 3>{0, 4, 5}));
  // Zero is a valid packing of task 0 in all three slots, so it cannot also mark an empty draw.
  EXPECT_EQ(unpackDailyTasks(0), (std::array<int, 3>{0, 0, 0}));
}

TEST(DailyTaskTableTest, CountersOfEachType) {
  // The number in the key does not follow the type number: types 1 and 2 use task4 and task2.
  EXPECT_STREQ(dailyCounterKey(0), "task1");
  EXPECT_STREQ(dailyCounterKey(1), "task4");
  EXPECT_STREQ(dailyCounterKey(2), "task2");
  EXPECT_STREQ(dailyCounterKey(3), "task5");
  EXPECT_STREQ(dailyCounterKey(4), "");
  EXPECT_STREQ(dailyCounterKey(-1), "");
}

TEST(RankLadderTest, RankFromTheBestScore) {
  struct Case {
    int best, rank;
  };
  // Each full 50 points gains one place from 10000: 99999 / 50 is 1999, giving 8001. Both ends are
  // clamped, since 500000 would otherwise reach rank 0 and -500 would land below the last place.
  const Case cases[] = {{0, 10000},  {49, 10000}, {50, 9999},      {2000, 9960}, {99999, 8001},
                        {499950, 1}, {500000, 1}, {2000000000, 1}, {-500, 10000}};
  for (const Case& c : cases) EXPECT_EQ(ranking::rankForBest(c.best), c.rank) << c.best;
}

TEST(RankLadderTest, TheFiveRowsKeepThePlayerAndRealRanks) {
  struct Case {
    int rank, firstEntry;
  };
  // The player is entry 5; the rows show entries first … first + 4.
  const Case cases[] = {{1, 5},    {2, 4},    {3, 3},    {4, 2},    {8001, 2},
                        {9997, 2}, {9998, 2}, {9999, 2}, {10000, 1}};
  for (const Case& c : cases) {
    const int first = ranking::firstShownEntry(c.rank);
    EXPECT_EQ(first, c.firstEntry) << c.rank;
    const int topRank = c.rank - (ranking::kPlayerEntry - first);
    const int bottomRank = topRank + ranking::kRows - 1;
    EXPECT_GE(topRank, 1) << c.rank;
    EXPECT_LE(bottomRank, ranking::kPlayers) << c.rank;
    // Together these two checks keep the player's own entry inside the window.
    EXPECT_LE(first, ranking::kPlayerEntry);
    EXPECT_GT(first + ranking::kRows, ranking::kPlayerEntry);
  }
}

TEST(RankLadderTest, NeighboursAreOneRankApartAndNeverBelowZero) {
  int draws = 0;
  // The draws alternate 19 and 3, so uneven gaps are covered, and the counter shows that the
  // ladder asks for ten of them.
  const auto ladder = ranking::buildLadder(10, 10000, [&] { return ++draws % 2 ? 19 : 3; });
  EXPECT_EQ(draws, 10);
  EXPECT_EQ(ladder[5].rank, 10000);
  EXPECT_EQ(ladder[5].score, 10);
  for (int i = 1; i < ranking::kEntries; ++i) {
    EXPECT_EQ(ladder[i].rank, ladder[i - 1].rank + 1);
    // Equal scores are allowed because the floor at zero can level out neighbours below a player
    // who has only 10 points.
    EXPECT_LE(ladder[i].score, ladder[i - 1].score);
    EXPECT_GE(ladder[i].score, 0);
  }
  EXPECT_GT(ladder[4].score, 10);
  EXPECT_EQ(ladder[10].score, 0);
}

TEST(RankLadderTest, TheRankUpCounterRacesThenCreeps) {
  std::vector<int> shown;
  // The loop ends only if every step below the target is positive; a zero step would hang the
  // test.
  for (int counted = 0; counted < 40;) {
    counted += ranking::rankUpStep(counted, 40);
    shown.push_back(counted);
  }
  const std::vector<int> start = {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 22, 23};
  // Must hold before the next check, whose iterator range would otherwise run past the end of
  // shown.
  ASSERT_GE(shown.size(), start.size());
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + start.size()), start);
  EXPECT_EQ(shown.back(), 40);
  EXPECT_EQ(shown.size(), 10u + 19u);  // ten racing steps, then one place a frame from 21 to 40
  // At or beyond the target the step is zero, so the counter never runs backwards.
  EXPECT_EQ(ranking::rankUpStep(0, 0), 0);
  EXPECT_EQ(ranking::rankUpStep(5, 3), 0);
}

}  // namespace
