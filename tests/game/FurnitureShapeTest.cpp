#include "run/FurnitureShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/SpriteSheet.h"

namespace {

using engine::Rect;

TEST(FurnitureShape, BlocksWithItsTopLessFiveTheSofaWithItsSeat) {
  EXPECT_EQ(run::furnitureMoveRect(14, {500, 128}, {130, 290}), Rect(435, 128, 130, 285));
  EXPECT_EQ(run::furnitureMoveRect(15, {500, 128}, {280, 170}), Rect(360, 128, 280, 110));
  for (int bodiless : {5, 8, 10, 16})
    EXPECT_EQ(run::furnitureMoveRect(bodiless, {500, 128}, {100, 100}), Rect()) << bodiless;
}

// The art must be drawn at the sizes the physics plans with: the runner is blocked by and stands on
// the sprite's size.
TEST(FurnitureShape, TheBakedSpritesHaveTheSizesTheMapsArePlannedWith) {
  std::ifstream in(std::string(FD_BINARY_DIR) + "/assets/obstacle/obstacle_static.plist");
  ASSERT_TRUE(in) << "the asset bake writes the obstacle atlas";
  std::stringstream text;
  text << in.rdbuf();
  std::optional<engine::SpriteSheet> sheet = engine::SpriteSheet::parse(text.str(), "obstacle");
  ASSERT_TRUE(sheet);
  for (int type = 11; type <= 15; ++type) {
    const char* frame = run::furnitureFrameName(type);
    auto found = std::find_if(sheet->frames.begin(), sheet->frames.end(),
                              [&](const engine::SpriteSheetFrame& f) { return f.name == frame; });
    ASSERT_NE(found, sheet->frames.end()) << frame;
    EXPECT_EQ(found->originalSize, *run::furnitureDrawnSize(type)) << frame;
  }
}

}  // namespace
