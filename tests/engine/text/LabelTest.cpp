#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelBMFont.h"

using namespace engine;

namespace {

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override { FileUtils::instance().setAssetRoot(FD_FIXTURES); }
  void TearDown() override {
    BMFont::purgeCache();
    TextureCache::instance().removeAllTextures();
  }
  static Ptr<LabelBMFont> label(const std::string& text, float width = 0,
                                TextHAlignment alignment = TextHAlignment::Left) {
    Ptr<LabelBMFont> made = LabelBMFont::create(text, "font/tiny.fnt", width, alignment);
    EXPECT_TRUE(made);
    return made;
  }
};

}  // namespace

// Tiny font: line height 10; "A" advances 5, "B" 6 (kerning A-B -1), " " 3, U+4E2D ("中") 7.
TEST_F(LabelTest, MeasuresLinesWithKerningAndBreaks) {
  struct Case {
    const char* text;
    Size size;
    size_t lines;
  };
  const Case cases[] = {
      {"", {0, 0}, 0},
      {"A", {5, 10}, 1},
      {"AB", {10, 10}, 1},  // 5 - 1 + 6
      {"BA", {11, 10}, 1},
      {"A\nBB", {12, 20}, 2},
      {"\xE4\xB8\xAD\xE4\xB8\xAD", {14, 10}, 1},
      {"ACA", {10, 10}, 1},  // "C" is not in the font: left out
      {"A\xFF"
       "A",
       {10, 10},
       1},  // a broken byte has no glyph either
      {"A\n", {5, 20}, 2},
  };
  for (const Case& c : cases) {
    Ptr<LabelBMFont> l = label(c.text);
    EXPECT_EQ(l->getContentSize(), c.size) << c.text;
    EXPECT_EQ(l->getLineCount(), c.lines) << c.text;
  }
}

TEST_F(LabelTest, WrapsAtTheLastSpaceOrBetweenCharactersWhenAWordIsTooWide) {
  struct Case {
    const char* text;
    float width;
    size_t lines;
  };
  const Case cases[] = {
      {"AA AA", 20, 2},  // "AA AA" is 23 wide: the second word moves down
      {"AA AA", 30, 1},
      {"AAAAAA", 12, 3},  // no space: two per line
      {"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", 15, 2},
      {"A A A A", 9, 4},
  };
  for (const Case& c : cases) {
    Ptr<LabelBMFont> l = label(c.text, c.width);
    EXPECT_EQ(l->getLineCount(), c.lines) << c.text << " in " << c.width;
    EXPECT_EQ(l->getContentSize(), Size(c.width, 10.0f * float(c.lines))) << c.text;
  }
}

TEST_F(LabelTest, DrawsGlyphsInTheNodesColourWhereTheLayoutPutsThem) {
  auto target = OffscreenTarget::create(40, 20);
  ASSERT_TRUE(target);
  Renderer renderer(target->sdl(), {40, 20});
  renderer.beginFrame({0, 0, 0, 255});
  // Right-aligned in 30 points: "AB" (10 wide) starts at x = 20. "A": 4 x 6, 2 below the top.
  Ptr<LabelBMFont> l = label("AB", 30, TextHAlignment::Right);
  l->setAnchorPoint({0, 0});
  l->setColor({255, 0, 0});
  l->visit(renderer, Affine::identity(), 255);
  EXPECT_EQ(renderer.drawCalls(), 1);
  auto at = [&](int x, int y) { return target->pixel(x, 19 - y); };  // y up
  EXPECT_EQ(at(20, 2), Color4B(255, 0, 0, 255));  // bottom-left of "A": top 10 - 2 - 6 = 2
  EXPECT_EQ(at(23, 7), Color4B(255, 0, 0, 255));
  EXPECT_EQ(at(20, 8), Color4B(0, 0, 0, 255));
  EXPECT_EQ(at(19, 2), Color4B(0, 0, 0, 255));
  EXPECT_EQ(at(25, 2), Color4B(255, 0, 0, 255));  // "B" at pen 4 + xoffset 1

  l->setString("A");
  EXPECT_EQ(l->getString(), "A");
  renderer.beginFrame({0, 0, 0, 255});
  l->visit(renderer, Affine::identity(), 255);
  EXPECT_EQ(at(25, 2), Color4B(255, 255 - 255, 0, 255));  // right-aligned "A" now ends at 30
  EXPECT_EQ(at(24, 2), Color4B(0, 0, 0, 255));
}

TEST_F(LabelTest, AtlasLabelsCutEqualCellsFromTheirStrip) {
  Ptr<LabelAtlas> digits = LabelAtlas::create("0123", "font/digits.png", 4, 6, '0');
  ASSERT_TRUE(digits);
  EXPECT_EQ(digits->getContentSize(), Size(16, 6));
  digits->setString("9@1");
  EXPECT_EQ(digits->getContentSize(), Size(12, 6));  // "@" is past the strip: an empty cell

  auto target = OffscreenTarget::create(12, 6);
  Renderer renderer(target->sdl(), {12, 6});
  renderer.beginFrame({0, 0, 0, 255});
  digits->visit(renderer, Affine::identity(), 255);
  EXPECT_EQ(renderer.drawCalls(), 1);
  // Cell i of the strip has its white column at x = i mod 4: "9" at 1, "1" at 8 + 1.
  for (int x = 0; x < 12; ++x) {
    bool white = x == 1 || x == 9;
    EXPECT_EQ(target->pixel(x, 3).r, white ? 255 : 0) << x;
  }
  EXPECT_FALSE(LabelAtlas::create("1", "font/digits.png", 0, 6, '0'));
  EXPECT_FALSE(LabelAtlas::create("1", "font/none.png", 4, 6, '0'));
}
