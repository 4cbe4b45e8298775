/*
 * Runs a table of output sizes through fitDesign for one 1280 × 768 design and compares six fields
 * of each resulting viewport with the expected ones.
 */
#include "engine/render/DesignFit.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DesignFit, ExactFitStretchesAndLetterboxCentresTheLargestUndistortedArea) {
  const Size design{1280, 768};
  struct Case {
    const char* name;
    float w, h;
    DesignFit fit;
    // Listed as x, y, pixels per point across and down, then width and height. For 1920 × 1080 the
    // ratios are 1.5 and 1.40625; letterbox takes the smaller for both axes, so the width is 1280
    // × 1.40625 = 1800 and x is (1920 - 1800) / 2 = 60. A zero width must give an empty area at
    // scale 1.
    DesignViewport expected;
  } cases[] = {
      {"the design's own size", 1280, 768, DesignFit::kLetterbox, {0, 0, 1, 1, 1280, 768}},
      {"wider, stretched", 1920, 768, DesignFit::kExactFit, {0, 0, 1.5f, 1, 1920, 768}},
      {"wider, bars left and right", 1920, 768, DesignFit::kLetterbox, {320, 0, 1, 1, 1280, 768}},
      {"taller, bars above and below",
       1280,
       1024,
       DesignFit::kLetterbox,
       {0, 128, 1, 1, 1280, 768}},
      {"a high-DPI window at twice the pixels",
       2560,
       1536,
       DesignFit::kLetterbox,
       {0, 0, 2, 2, 2560, 1536}},
      {"16:9 full screen",
       1920,
       1080,
       DesignFit::kLetterbox,
       {60, 0, 1.40625f, 1.40625f, 1800, 1080}},
      {"no output yet", 0, 768, DesignFit::kLetterbox, {0, 0, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DesignViewport v = fitDesign(design, c.w, c.h, c.fit);
    EXPECT_FLOAT_EQ(v.pixelsPerPointX, c.expected.pixelsPerPointX);
    EXPECT_FLOAT_EQ(v.pixelsPerPointY, c.expected.pixelsPerPointY);
    EXPECT_FLOAT_EQ(v.width, c.expected.width);
    EXPECT_FLOAT_EQ(v.height, c.expected.height);
    EXPECT_FLOAT_EQ(v.y, c.expected.y);
    EXPECT_FLOAT_EQ(v.x, c.expected.x);
  }
}
