#include "run/SceneryTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using run::SceneryDepth;

TEST(SceneryTable, SetsHaveTheirStrips) {
  struct Case {
    int set;
    size_t far, near;
  };
  for (Case c : {Case{1, 5, 1}, Case{2, 1, 0}, Case{3, 1, 1}, Case{4, 2, 0}}) {
    EXPECT_EQ(run::sceneryStripsOf(c.set, SceneryDepth::Far).size(), c.far) << c.set;
    EXPECT_EQ(run::sceneryStripsOf(c.set, SceneryDepth::Near).size(), c.near) << c.set;
  }
}

// A tile wraps only once its right edge has gone past x = 0, and then sits at its reset position
// less what the step overshot.
TEST(SceneryTable, TileWrapsOnceWhollyOffScreen) {
  auto strip = run::sceneryStripsOf(2, SceneryDepth::Far).front();  // 1868 wide, 8.25 per frame
  EXPECT_FLOAT_EQ(run::scrollTileX(-1859.0f, strip), -1867.25f);
  EXPECT_FLOAT_EQ(run::scrollTileX(-1859.75f, strip), 1868.0f);  // lands exactly on −1868
  EXPECT_FLOAT_EQ(run::scrollTileX(-1861.0f, strip), 1866.75f);
}

// Strips keep their tiles evenly spaced across many wraps, so no seam ever opens between them.
TEST(SceneryTable, StripsKeepTheirSpacingAcrossWraps) {
  for (const auto& strip : run::sceneryStrips()) {
    std::vector<float> xs;
    for (int i = 0; i < strip.tiles; ++i) xs.push_back(strip.spacing * i + strip.startX);
    for (int frame = 0; frame < 5000; ++frame) {
      for (float& x : xs) x = run::scrollTileX(x, strip);
      std::vector<float> sorted = xs;
      std::sort(sorted.begin(), sorted.end());
      for (size_t i = 1; i < sorted.size(); ++i)
        ASSERT_NEAR(sorted[i] - sorted[i - 1], strip.spacing, 0.05f)
            << strip.image << " frame " << frame;
    }
  }
}

}  // namespace
