#include "tools/mapcheck/MapGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string fixture(const char* name) {
  return std::string(FD_FIXTURES) + "/" + name;
}

TEST(MapGeometry, ReadsObjectsAsTheGameDoesYUpFromTheBottom) {
  std::string error;
  auto map = mapcheck::loadMapGeometry(fixture("small.tmx"), error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->name, "small");
  ASSERT_EQ(map->solids.size(), 2u);  // "collision", then "collision1"
  EXPECT_EQ(map->solids[0].y, 0);
  EXPECT_EQ(map->solids[0].height, 128);
  EXPECT_EQ(map->solids[1].y, 232);
  ASSERT_EQ(map->enemies.size(), 1u);
  EXPECT_EQ(map->enemies[0].type, 14);
  EXPECT_EQ(map->enemies[0].y, 128);
  EXPECT_TRUE(map->problems.empty());
}

TEST(MapGeometry, AMapThatCannotChainSaysWhy) {
  std::string error;
  auto map = mapcheck::loadMapGeometry(fixture("raised_end.tmx"), error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->problems, (std::vector<std::string>{"does not end on the floor at 128"}));
  EXPECT_FALSE(mapcheck::loadMapGeometry(fixture("missing.tmx"), error));
  EXPECT_EQ(error, "cannot read the file");
}

}  // namespace
