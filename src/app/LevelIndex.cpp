/*
 * Reads the saved level progress, raised to at least 1, into a shared global.
 */
#include "app/LevelIndex.h"

#include <algorithm>

#include "app/SavedKeys.h"
#include "engine/storage/KeyValueStore.h"

int level_index = 1;

int readLevelIndex() {
  level_index = std::max(1, engine::KeyValueStore::instance().getIntegerForKey(keys::levelindex));
  return level_index;
}
