#include "run/SolidRects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;

TEST(SolidRects, KeepsWhatIsNotBehindTheRunnerInReverseReadingOrder) {
  std::vector<run::MapSolids> maps = {
      {{0, 0}, {{0, 0, 500, 128}, {600, 0, 300, 128}, {700, 200, 200, 24}}},
      {{2560.7f, 0}, {{0, 0, 2560, 128}}},
  };
  // The first rectangle ends at 500, behind a runner at 501; one ending exactly at the runner
  // stays.
  std::vector<Rect> list = run::buildSolidRects(maps, 501);
  std::vector<Rect> expected = {{2560, 0, 2560, 128}, {700, 200, 200, 24}, {600, 0, 300, 128}};
  EXPECT_EQ(list, expected);
  EXPECT_EQ(run::buildSolidRects(maps, 500).back(), Rect(0, 0, 500, 128));
}

}  // namespace
