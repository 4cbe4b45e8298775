/*
 * Answers the level map's questions from the goal table's size, the saved stars and plain
 * arithmetic, keeping no state of its own.
 */
#include "menus/LevelChoice.h"

#include <algorithm>

#include "app/Global.h"
#include "app/SavedKeys.h"
#include "engine/storage/KeyValueStore.h"

int LevelChoice::playableLevels() {
  return static_cast<int>(Global::instance().levelTaskTemplates.size());
}

bool LevelChoice::isComingSoon(int level) {
  return level > playableLevels() && level <= kLevelButtons;
}

bool LevelChoice::isUnlocked(int level, int highest) {
  return level >= 1 && level <= highest;
}

// With 24 table rows, level 25 stays closed even when `highest` is 25.
bool LevelChoice::canOpen(int level, int highest) {
  return isUnlocked(level, highest) && level <= playableLevels();
}

int LevelChoice::starsOf(int level) {
  int stars = engine::KeyValueStore::instance().getIntegerForKey(keys::pingXing(level));
  return std::clamp(stars, 0, kMaxStars);
}

float LevelChoice::scrollPercentFor(float buttonX) {
  // The map is 5120 points wider than the view: a button at x is centred at (x − 640) / 5120.
  return std::max(0.0f, (buttonX - 640.0f) * 100.0f / 5120.0f);
}

// For pages 1280 wide, x = 2600 gives page 2; with four pages, x = 6000 is held at 3.
int LevelChoice::pageAt(float x, float pageWidth, int pages) {
  if (pageWidth <= 0 || pages <= 0) return 0;
  return std::clamp(static_cast<int>(x / pageWidth), 0, pages - 1);
}
