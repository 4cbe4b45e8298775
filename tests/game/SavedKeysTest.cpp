#include "app/SavedKeys.h"

#include <gtest/gtest.h>

#include <set>

#include "app/SaveHelpers.h"
#include "engine/storage/KeyValueStore.h"

namespace {

TEST(SavedKeys, FamiliesUsePlainDecimalNumbers) {
  EXPECT_EQ(keys::pingXing(5), "pingXing5");
  EXPECT_EQ(keys::pingXing(24), "pingXing24");
  EXPECT_EQ(keys::equipLevel(2, 4), "equipLevel_2_4");
  EXPECT_EQ(keys::isGetTask(0), "isGetTask0");
  EXPECT_EQ(keys::shopCount(0), "shopCount0");
}

TEST(SavedKeys, EveryKeyIsListedOnceWithItsType) {
  std::set<std::string> names;
  for (const SavedKey& k : allSavedKeys()) EXPECT_TRUE(names.insert(k.name).second) << k.name;
  // 5 switches, 5 currency/character ints, 4+4 characters, 12 equipment, 8 skills, 4 props,
  // levelindex, 48 level keys, 10 records and daily ints, 3 task flags, 4 counters.
  EXPECT_EQ(names.size(), 108u);
  auto typeOf = [](const std::string& name) {
    for (const SavedKey& k : allSavedKeys())
      if (k.name == name) return k.isBool ? "bool" : "int";
    return "missing";
  };
  EXPECT_STREQ(typeOf("isShowButton"), "bool");
  EXPECT_STREQ(typeOf("isGetTask2"), "bool");
  EXPECT_STREQ(typeOf("isBuyRole1"), "int");
  EXPECT_STREQ(typeOf("continue"), "int");
  EXPECT_STREQ(typeOf("preTime"), "int");
}

TEST(FirstRunValues, AFreshSaveGetsTheNewInstallationValues) {
  engine::KeyValueStore store;
  writeFirstRunValues(store);
  EXPECT_TRUE(store.getBoolForKey("isFirstPlay"));
  EXPECT_EQ(store.getIntegerForKey("currentMoney"), 1000);
  EXPECT_EQ(store.getIntegerForKey("currentDiamond"), 0);
  EXPECT_EQ(store.getIntegerForKey("bloodNum"), 10);
  EXPECT_EQ(store.getIntegerForKey("rank"), 10000);
  EXPECT_EQ(store.getIntegerForKey("levelindex"), 1);
  EXPECT_TRUE(store.getBoolForKey("isMusic"));
  EXPECT_TRUE(store.getBoolForKey("isSound"));
  EXPECT_TRUE(store.getBoolForKey("isShowButton"));
  EXPECT_EQ(store.getIntegerForKey("isBuyRole1"), 1);
  for (int role = 2; role <= 4; ++role) EXPECT_EQ(store.getIntegerForKey(keys::isBuyRole(role)), 0);
  for (int role = 1; role <= 4; ++role) {
    EXPECT_EQ(store.getIntegerForKey(keys::contentLevel(role)), 1);
    for (int slot = 0; slot <= 2; ++slot)
      EXPECT_EQ(store.getIntegerForKey(keys::equipLevel(slot, role)), 1);
  }
  for (int skill = 0; skill <= 7; ++skill) EXPECT_TRUE(store.hasKey(keys::skillLevel(skill)));
  for (int level = 1; level <= 24; ++level) {
    EXPECT_TRUE(store.hasKey(keys::pingXing(level)));
    EXPECT_TRUE(store.hasKey(keys::isFirstPassLevel(level)));
  }
  EXPECT_TRUE(store.hasKey("shopCount3"));
  // Keys without a first-run value come into being at their first write.
  for (const char* absent : {"shopCount0", "preTime", "task1", "year", "continue"})
    EXPECT_FALSE(store.hasKey(absent)) << absent;
}

TEST(FirstRunValues, ASecondLaunchRewritesNothingThePlayerChanged) {
  engine::KeyValueStore store;
  writeFirstRunValues(store);
  store.setIntegerForKey("currentMoney", 37);
  store.setBoolForKey("isMusic", false);
  store.setIntegerForKey("skillLevel3", 4);
  size_t keyCount = store.entries().size();
  writeFirstRunValues(store);
  EXPECT_EQ(store.getIntegerForKey("currentMoney"), 37);
  EXPECT_FALSE(store.getBoolForKey("isMusic"));
  EXPECT_EQ(store.getIntegerForKey("skillLevel3"), 4);
  EXPECT_EQ(store.entries().size(), keyCount);
}

TEST(FirstRunValues, AnInterruptedFirstLaunchIsCompletedNextTime) {
  engine::KeyValueStore store;
  store.setIntegerForKey("rank", 10000);  // killed after the first few writes
  store.setBoolForKey("isTeached", false);
  writeFirstRunValues(store);
  EXPECT_EQ(store.getIntegerForKey("currentMoney"), 1000);
  EXPECT_EQ(store.getIntegerForKey("equipLevel_2_4"), 1);
}

TEST(SaveHelpers, AddAndSubtractFromZeroAndSaturateAtTheIntLimits) {
  auto& store = engine::KeyValueStore::instance();
  saveAndAdd("neverWritten", 5);
  EXPECT_EQ(store.getIntegerForKey("neverWritten"), 5);
  saveAndAdd("neverWritten", -8);
  EXPECT_EQ(store.getIntegerForKey("neverWritten"), -3);
  saveAndRes("neverWritten", 2);
  EXPECT_EQ(store.getIntegerForKey("neverWritten"), -5);
  store.setIntegerForKey("huge", INT32_MAX - 1);
  saveAndAdd("huge", 10);
  EXPECT_EQ(store.getIntegerForKey("huge"), INT32_MAX);
  saveAndRes("huge", INT32_MIN);
  EXPECT_EQ(store.getIntegerForKey("huge"), INT32_MAX);
}

}  // namespace
