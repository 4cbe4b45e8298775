// Several values written as one: a purchase's price and goods land together or not at all, on
// disk and in what the game reads, even when the save refuses one of the writes.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/KeyValueStore.h"
#include "tests/support/RefusedWrites.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

class WriteTogetherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "writetogether-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    ASSERT_TRUE(store.open(dir));
    store.setIntegerForKey("currentMoney", 5000);
    store.setIntegerForKey("skillLevel6", 2);
  }
  void TearDown() override {
    store.close();
    fs::remove_all(dir);
  }
  /// What a fresh launch reads back from the file.
  int32_t reread(const std::string& key) {
    KeyValueStore again;
    EXPECT_TRUE(again.open(dir));
    return again.getIntegerForKey(key, -99);
  }
  fs::path dir;
  KeyValueStore store;
};

TEST_F(WriteTogetherTest, AllValuesLandTogether) {
  EXPECT_TRUE(store.setIntegersForKeys({{"skillLevel6", 3}, {"currentMoney", 3000}, {"new", 7}}));
  for (auto [key, value] : {std::pair{"skillLevel6", 3}, {"currentMoney", 3000}, {"new", 7}}) {
    EXPECT_EQ(store.getIntegerForKey(key), value) << key;
    EXPECT_EQ(reread(key), value) << key;
  }
}

TEST_F(WriteTogetherTest, ARefusedSecondWriteUndoesTheFirst) {
  // Each order: the refused key second, then first.
  struct Case {
    const char* refused;
  } cases[] = {{"currentMoney"}, {"skillLevel6"}};
  for (const Case& c : cases) {
    refuseWritesOf(c.refused, store.filePath());
    EXPECT_FALSE(store.setIntegersForKeys({{"skillLevel6", 3}, {"currentMoney", 3000}}));
    EXPECT_EQ(store.getIntegerForKey("skillLevel6"), 2) << c.refused;
    EXPECT_EQ(store.getIntegerForKey("currentMoney"), 5000) << c.refused;
    EXPECT_EQ(reread("skillLevel6"), 2) << c.refused;
    EXPECT_EQ(reread("currentMoney"), 5000) << c.refused;
    allowWrites(store.filePath());
  }
  // The save still takes writes afterwards.
  EXPECT_TRUE(store.setIntegersForKeys({{"skillLevel6", 3}, {"currentMoney", 3000}}));
  EXPECT_EQ(reread("currentMoney"), 3000);
}

TEST(WriteTogetherInMemory, AStoreWithoutAFileKeepsTheValues) {
  KeyValueStore memory;
  EXPECT_TRUE(memory.setIntegersForKeys({{"a", 1}, {"b", 2}}));
  EXPECT_EQ(memory.getIntegerForKey("a"), 1);
  EXPECT_EQ(memory.getIntegerForKey("b"), 2);
}

}  // namespace
}  // namespace engine
