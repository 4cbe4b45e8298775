/*
 * Checks the names under which progress is saved, the values a first launch writes and the helpers
 * that change a saved number. The names are tested as literal text, since a changed spelling would
 * no longer find what is already stored. The first-launch tests each use a store of their own and
 * compare it with one table of expected values; the helper test works on the shared store.
 */
#include "app/SavedKeys.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app/SaveHelpers.h"
#include "engine/storage/KeyValueStore.h"

namespace {

TEST(SavedKeys, FamiliesUsePlainDecimalNumbers) {
  EXPECT_EQ(keys::pingXing(5), "pingXing5");
  EXPECT_EQ(keys::pingXing(24), "pingXing24");
  // The equipment slot comes first and the character second, without padding.
  EXPECT_EQ(keys::equipLevel(2, 4), "equipLevel_2_4");
  EXPECT_EQ(keys::isGetTask(0), "isGetTask0");
  EXPECT_EQ(keys::shopCount(0), "shopCount0");
}

TEST(SavedKeys, EveryKeyIsListedOnceWithItsType) {
  std::set<std::string> names, flags;
  for (const SavedKey& k : allSavedKeys()) {
    // Insertion fails for a name already in the set, so a duplicate is reported by name.
    EXPECT_TRUE(names.insert(k.name).second) << k.name;
    if (k.isBool) flags.insert(k.name);
  }
  // 5 switches, 5 currency/character ints, 4+4 characters, 12 equipment, 8 skills, 4 props,
  // levelindex, 48 level keys, 10 records and daily ints, 3 task flags, 4 counters.
  EXPECT_EQ(names.size(), 108u);
  // Everything else is an int, "isBuyRole%d" included.
  EXPECT_EQ(flags,
            (std::set<std::string>{"isFirstPlay", "isTeached", "isMusic", "isSound", "isShowButton",
                                   "isGetTask0", "isGetTask1", "isGetTask2"}));
}

// A new installation, key by key (bools as 0 / 1); nothing else is written.
std::map<std::string, int32_t> newInstallation() {
  // These 25 entries and the 48, 16 and 8 added by the loops below make 97 in all.
  std::map<std::string, int32_t> values = {
      {"isFirstPlay", 1},    {"rank", 10000},   {"isTeached", 0},  {"mianfeifuhuo_count", 0},
      {"isMusic", 1},        {"isSound", 1},    {"playerType", 1}, {"isBuyRole1", 1},
      {"isBuyRole2", 0},     {"isBuyRole3", 0}, {"isBuyRole4", 0}, {"currentMoney", 1000},
      {"bestLenth", 0},      {"bestScore", 0},  {"awordIndex", 0}, {"isGetTask0", 0},
      {"isGetTask1", 0},     {"isGetTask2", 0}, {"bloodNum", 10},  {"isShowButton", 1},
      {"levelindex", 1},     {"shopCount1", 0}, {"shopCount2", 0}, {"shopCount3", 0},
      {"currentDiamond", 0},
  };
  for (int level = 1; level <= 24; ++level) {
    values["pingXing" + std::to_string(level)] = 0;
    values["isFirstPassLevel" + std::to_string(level)] = 0;
  }
  for (int role = 1; role <= 4; ++role) {
    // Content and equipment levels start at 1, while skills start at 0.
    values["contentLevel" + std::to_string(role)] = 1;
    for (int slot = 0; slot <= 2; ++slot)
      values["equipLevel_" + std::to_string(slot) + "_" + std::to_string(role)] = 1;
  }
  for (int skill = 0; skill <= 7; ++skill) values["skillLevel" + std::to_string(skill)] = 0;
  return values;
}

TEST(FirstRunValues, AFreshSaveGetsTheNewInstallationValues) {
  engine::KeyValueStore store;
  writeFirstRunValues(store);
  // Kept in a variable because both iterators below must come from the same result.
  auto entries = store.entries();
  const std::map<std::string, int32_t> written(entries.begin(), entries.end());
  // Keys without a first-run value ("shopCount0", "preTime", "task1", …) come into being at their
  // first write.
  EXPECT_EQ(written, newInstallation());
}

TEST(FirstRunValues, ASecondLaunchRewritesNothingThePlayerChanged) {
  engine::KeyValueStore store;
  writeFirstRunValues(store);
  store.setIntegerForKey("currentMoney", 37);
  // A stored false has to count as present; taken for a missing key, it would be turned back to
  // true.
  store.setBoolForKey("isMusic", false);
  store.setIntegerForKey("skillLevel3", 4);
  size_t keyCount = store.entries().size();
  writeFirstRunValues(store);
  EXPECT_EQ(store.getIntegerForKey("currentMoney"), 37);
  EXPECT_FALSE(store.getBoolForKey("isMusic"));
  EXPECT_EQ(store.getIntegerForKey("skillLevel3"), 4);
  // The second launch must not add keys either.
  EXPECT_EQ(store.entries().size(), keyCount);
}

TEST(FirstRunValues, AnInterruptedFirstLaunchIsCompletedNextTime) {
  engine::KeyValueStore store;
  // Finding these early keys must not be taken as a sign that the whole set was written.
  store.setIntegerForKey("rank", 10000);  // killed after the first few writes
  store.setBoolForKey("isTeached", false);
  writeFirstRunValues(store);
  EXPECT_EQ(store.getIntegerForKey("currentMoney"), 1000);
  EXPECT_EQ(store.getIntegerForKey("equipLevel_2_4"), 1);
}

TEST(SaveHelpers, AddAndSubtractFromZeroAndSaturateAtTheIntLimits) {
  // The helpers take no store, so the test reads the shared one they write to.
  auto& store = engine::KeyValueStore::instance();
  // A missing key counts as 0, so the value runs 5, then -3, then -5.
  saveAndAdd("neverWritten", 5);
  EXPECT_EQ(store.getIntegerForKey("neverWritten"), 5);
  saveAndAdd("neverWritten", -8);
  EXPECT_EQ(store.getIntegerForKey("neverWritten"), -3);
  saveAndRes("neverWritten", 2);
  EXPECT_EQ(store.getIntegerForKey("neverWritten"), -5);
  store.setIntegerForKey("huge", INT32_MAX - 1);
  // The true sum is 9 beyond the largest int; it stops at the limit and does not wrap to a
  // negative number.
  saveAndAdd("huge", 10);
  EXPECT_EQ(store.getIntegerForKey("huge"), INT32_MAX);
  // Subtracting the smallest int adds 2147483648, which does not fit in 32 bits itself, so
  // negating the argument as an int would overflow.
  saveAndRes("huge", INT32_MIN);
  EXPECT_EQ(store.getIntegerForKey("huge"), INT32_MAX);
}

}  // namespace
