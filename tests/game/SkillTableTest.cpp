/*
 * Checks the skills' numbers in both forms the game offers: functions that give a value or a price
 * for a level, and the flat price block read by index. The functions share one signature, so a
 * table of cases can hold any of them, and no screen or save is needed.
 */
#include "app/SkillTable.h"

#include <gtest/gtest.h>

#include "menus/TuoluoScene.h"

namespace {

using Value = int (*)(int);

TEST(SkillTable, ValuesOfEachSkill) {
  struct Case {
    Value value;
    int level, expected;
  } cases[] = {
      {TuoluoScene::getOpenRush, 0, 3}, {TuoluoScene::getDethRush, 0, 3},
      {TuoluoScene::getRushTime, 5, 8}, {TuoluoScene::getJump, 2, 5},
      {TuoluoScene::getDianjin, 0, 3},  {TuoluoScene::getBiaoxian, 10, 50},
      {TuoluoScene::getPower, 3, 15},   {TuoluoScene::getCoin, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value(c.level), c.expected);
}

TEST(SkillTable, PricesSumToTheTotalsAndEndAtTheMaximum) {
  struct Case {
    Value cost;
    int max, total, last;
  } cases[] = {
      {TuoluoScene::getOpenRushCost, 5, 76000, 40000},
      {TuoluoScene::getDethRushCost, 5, 76000, 40000},
      {TuoluoScene::getRushTimeCost, 5, 132000, 60000},
      {TuoluoScene::getJumpCost, 5, 104500, 50000},
      {TuoluoScene::getDianjinCost, 5, 104500, 50000},
      {TuoluoScene::getBiaoxianCost, 10, 290000, 56000},
      {TuoluoScene::getPowerCost, 10, 245000, 47000},
      {TuoluoScene::getCoinCost, 10, 200000, 38000},
  };
  for (const Case& c : cases) {
    int total = 0;
    // A price belongs to the level being left, so the last one is paid at max - 1; from max on,
    // and below 0, the answer is -1.
    for (int level = 0; level < c.max; ++level) {
      EXPECT_GT(c.cost(level), 0) << level;
      total += c.cost(level);
    }
    EXPECT_EQ(total, c.total);
    EXPECT_EQ(c.cost(c.max - 1), c.last);
    for (int level = c.max; level <= 12; ++level) EXPECT_EQ(c.cost(level), -1) << level;
    EXPECT_EQ(c.cost(-1), -1);
  }
}

TEST(SkillTable, PriceBlockRowsFollowTheSkillOrder) {
  // Each skill has a row of ten prices, so level 9 of skill 7 is entry 79.
  const int32_t* block = skills::priceTable();
  EXPECT_EQ(block[10 * 2 + 0], 2000);   // rush time, level 0
  EXPECT_EQ(block[10 * 4 + 5], -1);     // golden touch past its maximum
  EXPECT_EQ(block[10 * 7 + 9], 38000);  // coins, level 9
}

}  // namespace
