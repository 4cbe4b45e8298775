#include "run/SceneryTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using run::SceneryDepth;

TEST(SceneryTable, SetsHaveTheirStrips) {
  struct Case {
    int set;
    size_t far, near;
  };
  // The kitchen and the bedroom: a slow wall behind the near furniture; the party room: its wall,
  // decorations and furniture.
  for (Case c : {Case{1, 5, 1}, Case{2, 2, 0}, Case{3, 2, 1}, Case{4, 3, 0}}) {
    EXPECT_EQ(run::sceneryStripsOf(c.set, SceneryDepth::Far).size(), c.far) << c.set;
    EXPECT_EQ(run::sceneryStripsOf(c.set, SceneryDepth::Near).size(), c.near) << c.set;
  }
}

// A tile wraps only once its right edge has gone past x = 0, and then sits at its reset position
// less what the step overshot.
TEST(SceneryTable, TileWrapsOnceWhollyOffScreen) {
  auto strip = run::sceneryStripsOf(2, SceneryDepth::Far)[1];  // 1868 wide, 8.25 per frame
  ASSERT_STREQ(strip.image, "bg/scene6_bg.jpg");
  EXPECT_FLOAT_EQ(run::scrollTileX(-1859.0f, strip), -1867.25f);
  EXPECT_FLOAT_EQ(run::scrollTileX(-1859.75f, strip), 1868.0f);  // lands exactly on −1868
  EXPECT_FLOAT_EQ(run::scrollTileX(-1861.0f, strip), 1866.75f);
}

// Strips keep their tiles evenly spaced across many wraps, so no seam ever opens between them.
// A room's wall strips move at a tenth to a third of the floor's 9.3 points a frame (depth), its
// near furniture close to the floor's pace.
TEST(SceneryTable, WallsScrollSlowerThanTheFurnitureBeforeThem) {
  struct Case {
    const char* wall;
    const char* furniture;
  };
  auto step = [](const char* image) {
    for (const auto& strip : run::sceneryStrips())
      if (std::string(strip.image) == image) return strip.step;
    return -1.0f;
  };
  for (Case c : {Case{"bg/scene6_wall.jpg", "bg/scene6_bg.jpg"},
                 Case{"bg/scene8_wall.jpg", "bg/scene8_bg.jpg"},
                 Case{"bg/scene7_bg.jpg", "bg/scene7_mid.png"}}) {
    EXPECT_GE(step(c.wall), 0.1f * 9.3f) << c.wall;
    EXPECT_LE(step(c.wall), 0.3f * 9.3f) << c.wall;
    EXPECT_GT(step(c.furniture), 2 * step(c.wall)) << c.furniture;
  }
}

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
