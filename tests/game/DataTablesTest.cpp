/*
 * Checks the game's data tables and starting state, which live in one shared Global object, and
 * the conversion that makes their texts displayable. Table texts are stored as GBK while the
 * expected strings here are UTF-8, so each comparison goes through a helper that converts a copy.
 * The tests only read the shared object; one that changed it would affect the others run in the
 * same process.
 */
#include <gtest/gtest.h>

#include "app/GBKToUTF8.h"
#include "app/Global.h"

namespace {

// Takes the text by value because GBKToUTF8 rewrites its argument in place; a reference would
// convert the shared table itself. The check is an EXPECT since gtest's ASSERT macros cannot be
// used in a function that returns a value.
std::string shown(std::string gbk) {
  EXPECT_EQ(GBKToUTF8(gbk), 0);
  return gbk;
}

TEST(LevelGoals, RowsSitAtTheirIndexAndShowTheirTextsInUtf8) {
  const auto& levels = Global::instance().levelTaskTemplates;
  ASSERT_EQ(levels.size(), 24u);
  // Level ids start at 1 and positions at 0, which is what lets the loop below find a row with
  // level - 1.
  for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].levelId, static_cast<int>(i + 1));
  struct Row {
    int level, distance, type2, value2, type3, value3;
    const char* text2;
    const char* text3;
  } rows[] = {
      {1, 250, 1, 800, 4, 30, "获取800表现分", "收集30枚金币"},
      {3, 570, 1, 1200, 7, 3, "获取1200表现分", "受到伤害不大于3次"},
      {13, 1190, 5, 15, 1, 8000, "收集15枚任意徽章", "获取8000表现分"},
      // The score targets check the numbers their texts promise.
      {19, 1510, 7, 2, 1, 20000, "受到伤害不大于2次", "获取20000表现分"},
      {22, 1730, 1, 30000, 2, 100, "获取30000表现分", "收集100枚铜币"},
      {23, 1760, 1, 50000, 3, 120, "获取50000表现分", "收集120枚银币"},
      {24, 1800, 1, 100000, 4, 140, "获取100000表现分", "收集140枚金币"},
  };
  for (const Row& r : rows) {
    const LevelTaskTemplate& t = levels[r.level - 1];
    SCOPED_TRACE(r.level);
    EXPECT_EQ(t.distanceGoal, r.distance);
    EXPECT_EQ(t.target2Type, r.type2);
    EXPECT_EQ(t.target2Value, r.value2);
    EXPECT_EQ(t.target3Type, r.type3);
    EXPECT_EQ(t.target3Value, r.value3);
    EXPECT_EQ(shown(t.target2Text), r.text2);
    EXPECT_EQ(shown(t.target3Text), r.text3);
  }
  for (const LevelTaskTemplate& t : levels) {  // every text reaches the screen intact
    EXPECT_FALSE(shown(t.target2Text).empty());
    EXPECT_FALSE(shown(t.target3Text).empty());
  }
}

// What a score target's text promises is what it checks, on every level.
TEST(LevelGoals, EveryScoreTargetChecksTheNumberItsTextShows) {
  // A score goal may stand second or third, so both places are checked. Changing a value without
  // its text, or the reverse, fails here.
  for (const LevelTaskTemplate& t : Global::instance().levelTaskTemplates) {
    SCOPED_TRACE(t.levelId);
    const int score = static_cast<int>(TargetKind::Score);
    if (t.target2Type == score) {
      EXPECT_EQ(shown(t.target2Text), "获取" + std::to_string(t.target2Value) + "表现分");
    }
    if (t.target3Type == score) {
      EXPECT_EQ(shown(t.target3Text), "获取" + std::to_string(t.target3Value) + "表现分");
    }
  }
}

TEST(LevelGoals, TargetsCompareStrictly) {
  struct Case {
    int kind, count, value;
    // Equality never meets a target. Kinds 4 and 1 need a count above the value, while kind 7
    // needs one below it.
    bool met;
  } cases[] = {
      {4, 30, 30, false},         {4, 31, 30, true},  // 30 gold coins need 31
      {7, 3, 3, false},           {7, 2, 3, true},    // "at most 3 hurts" is met with 2
      {1, 200000, 200000, false}, {1, 200001, 200000, true},
  };
  for (const Case& c : cases) EXPECT_EQ(isTargetMet(c.kind, c.count, c.value), c.met) << c.kind;
}

TEST(TemporaryTasks, NineRowsOfThreeKinds) {
  const auto& tasks = Global::instance().temporaryTaskTemplates;
  ASSERT_EQ(tasks.size(), 9u);
  struct Row {
    int id, kind, count, seconds;
    const char* text;
  } rows[] = {{1, 0, 20, 30, "30秒内累计跳跃20次"},
              {4, 1, 5, 0, "连续成功防御达到5次"},
              {6, 1, 15, 0, "连续成功防御达到15次"},
              {9, 2, 0, 50, "50秒内没有受到任何伤害"}};
  for (const Row& r : rows) {
    const TemporaryTaskTemplate& t = tasks[r.id - 1];
    EXPECT_EQ(t.taskId, r.id);
    EXPECT_EQ(t.taskKind, r.kind);
    EXPECT_EQ(t.targetCount, r.count);
    EXPECT_EQ(t.timeLimit, r.seconds);
    EXPECT_EQ(shown(t.taskText), r.text);
  }
}

TEST(PlayerLocks, OnlyCharacterThreeCostsDiamonds) {
  const auto& locks = Global::instance().playerLockTemplates;
  ASSERT_EQ(locks.size(), 4u);
  for (size_t i = 0; i < locks.size(); ++i) {
    EXPECT_EQ(locks[i].roleId, static_cast<int>(i + 1));
    // Index 2 is role 3, as role ids start at 1.
    EXPECT_EQ(locks[i].costsDiamonds, i == 2);
  }
  EXPECT_EQ(locks[2].diamondPrice, 388);
}

TEST(GlobalState, StartsWithTheCreationValues) {
  const Global& g = Global::instance();
  // Compares addresses, so a second call must return the same object and not an equal copy.
  EXPECT_EQ(&g, &Global::instance());
  // These values hold only while nothing earlier in the process has changed the shared object.
  EXPECT_EQ(g.gameMode, 1);
  EXPECT_EQ(g.currentRole, 1);
  EXPECT_EQ(g.sceneSet, 1);
  EXPECT_EQ(g.nextBossIndex, 0);
  EXPECT_EQ(g.isInRun, 0);
  EXPECT_EQ(g.gameScene, nullptr);
}

TEST(GBKToUTF8, InvalidInputFailsAndLeavesTheTextAlone) {
  std::string broken = "ok\x81";  // a lead byte with no trail byte
  // Failure must leave the two good characters unconverted and in place, not cut the string short.
  EXPECT_EQ(GBKToUTF8(broken), -1);
  EXPECT_EQ(broken, "ok\x81");
  std::string empty;
  EXPECT_EQ(GBKToUTF8(empty), 0);
  EXPECT_EQ(empty, "");
  // ASCII bytes are the same in GBK and UTF-8, so success changes nothing.
  std::string ascii = "Leave the game?";
  EXPECT_EQ(GBKToUTF8(ascii), 0);
  EXPECT_EQ(ascii, "Leave the game?");
}

}  // namespace
