/*
 * Loads small map fixtures through `loadMapGeometry` and compares the result with known figures.
 * One test reads a sound map and checks its positions, the other checks the wording for maps with
 * mistakes. A map whose picture and collision disagree still loads and carries its complaints in
 * `problems`; the `error` text is for a file that gives no map.
 */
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

TEST(MapGeometry, SaysWhatIsWrongWithAMap) {
  struct Case {
    const char* file;
    std::vector<std::string> problems;
  };
  // The problems are compared as a whole list, so their order and wording count. Three undrawn
  // spots are spelled out and the rest summed up: nine in `raised_end.tmx` give 3 lines and "6
  // more", four in `undrawn_table.tmx` give 3 and "1 more".
  for (const Case& c : {
           // A raised floor at the end whose top row of tiles was never drawn.
           Case{"raised_end.tmx",
                {"does not end on the floor at 128", "solid rectangle not drawn at x 2032 y 191",
                 "solid rectangle not drawn at x 2096 y 191",
                 "solid rectangle not drawn at x 2160 y 191",
                 "... and 6 more disagreements of picture and collision"}},
           // A table's standing surface without its table.
           Case{"undrawn_table.tmx",
                {"solid rectangle not drawn at x 672 y 255",
                 "solid rectangle not drawn at x 736 y 255",
                 "solid rectangle not drawn at x 800 y 255",
                 "... and 1 more disagreements of picture and collision"}},
       }) {
    std::string error;
    auto map = mapcheck::loadMapGeometry(fixture(c.file), error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->problems, c.problems) << c.file;
  }
  std::string error;
  EXPECT_FALSE(mapcheck::loadMapGeometry(fixture("missing.tmx"), error));
  EXPECT_EQ(error, "cannot be read: no such file");
}

}  // namespace
