#include "run/FurnitureShape.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;

TEST(FurnitureShape, BlocksWithItsTopLessFiveTheSofaWithItsSeat) {
  EXPECT_EQ(run::furnitureMoveRect(14, {500, 128}, {130, 290}), Rect(435, 128, 130, 285));
  EXPECT_EQ(run::furnitureMoveRect(15, {500, 128}, {280, 170}), Rect(360, 128, 280, 110));
  for (int bodiless : {5, 8, 10, 16})
    EXPECT_EQ(run::furnitureMoveRect(bodiless, {500, 128}, {100, 100}), Rect()) << bodiless;
}

}  // namespace
