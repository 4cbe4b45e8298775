#include "run/FurnitureShape.h"

#include <gtest/gtest.h>

#include "tests/game/support/BakedAtlas.h"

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
  for (int type = 11; type <= 15; ++type) {
    const char* frame = run::furnitureFrameName(type);
    EXPECT_EQ(testsupport::bakedFrameSize("obstacle/obstacle_static.plist", frame),
              run::furnitureDrawnSize(type))
        << frame;
  }
}

}  // namespace
