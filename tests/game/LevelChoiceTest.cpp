// The level map's rules on a save: what can be played, the stars, the 25th level that is not
// offered yet, and where the map scrolls.

#include "menus/LevelChoice.h"

#include "app/LevelIndex.h"
#include "tests/game/support/GameTestEnvironment.h"

namespace {

// Only the tests that read the save use this fixture; the scroll tests are pure arithmetic and do
// without it.
class LevelChoiceTest : public GameTestEnvironment {};

TEST_F(LevelChoiceTest, TheHighestUnlockedLevelComesFromTheSave) {
  struct Case {
    int stored, highest;
  } cases[] = {{1, 1}, {14, 14}, {25, 25}, {0, 1}, {-3, 1}};
  // Stored values below 1 are read as 1, so the first level is open even on a damaged or empty
  // save.
  for (const Case& c : cases) {
    store().setIntegerForKey("levelindex", c.stored);
    EXPECT_EQ(readLevelIndex(), c.highest) << c.stored;
    // Reading also updates the global level_index, not just the return value.
    EXPECT_EQ(level_index, c.highest);
  }
}

TEST_F(LevelChoiceTest, OnlyUnlockedLevelsOfTheGoalTableOpen) {
  struct Case {
    int level, highest;
    bool unlocked, opens;
  } cases[] = {{1, 1, true, true},     {2, 1, false, false}, {14, 14, true, true},
               {15, 14, false, false}, {24, 25, true, true}, {25, 25, true, false},
               {25, 24, false, false}, {0, 5, false, false}};
  // Level 25 with 25 reached is unlocked and yet does not open, because only 24 levels are
  // playable. Level 0 lies below the range and is never unlocked here.
  for (const Case& c : cases) {
    EXPECT_EQ(LevelChoice::isUnlocked(c.level, c.highest), c.unlocked)
        << c.level << "/" << c.highest;
    EXPECT_EQ(LevelChoice::canOpen(c.level, c.highest), c.opens) << c.level << "/" << c.highest;
  }
  EXPECT_EQ(LevelChoice::playableLevels(), 24);
  EXPECT_TRUE(LevelChoice::isComingSoon(25));
  EXPECT_FALSE(LevelChoice::isComingSoon(24));
}

TEST_F(LevelChoiceTest, StarsComeFromTheSaveWithinZeroToThree) {
  struct Case {
    int stored, shown;
  } cases[] = {{0, 0}, {2, 2}, {3, 3}, {7, 3}, {-1, 0}};
  for (const Case& c : cases) {
    store().setIntegerForKey("pingXing5", c.stored);
    EXPECT_EQ(LevelChoice::starsOf(5), c.shown) << c.stored;
  }
  EXPECT_EQ(LevelChoice::starsOf(6), 0) << "never played";
}

TEST(LevelChoiceScroll, AButtonIsBroughtToTheMiddleOfTheView) {
  struct Case {
    float x, percent;
  } cases[] = {{200, 0}, {640, 0}, {1920, 25}, {5760, 100}, {3200, 50}};
  // The cases run from 0 % at x = 640 to 100 % at 5760: 1920 gives 1280 / 5120 = 25 %. Positions
  // left of 640, such as 200, stay at 0.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(LevelChoice::scrollPercentFor(c.x), c.percent);
}

TEST(LevelChoiceScroll, PagesOfTheMap) {
  struct Case {
    float x;
    int page;
  } cases[] = {{0, 0}, {1599, 0}, {1600, 1}, {4799, 2}, {6399, 3}, {9000, 3}, {-50, 0}};
  // With four pages of 1600, x = 4799 is page 2. 9000 would be page 5 and is held at the last
  // page, 3; -50 is held at 0.
  for (const Case& c : cases) EXPECT_EQ(LevelChoice::pageAt(c.x, 1600, 4), c.page) << c.x;
}

}  // namespace
