/*
 * Loads a small bitmap font through the file and texture caches and checks its metrics, glyphs and
 * kernings, then feeds broken descriptions straight to BMFontData::parse. Parsing needs no files,
 * so the malformed cases are plain strings; only the loading tests set the asset root first. A
 * failure must give no font and exactly one warning, which in the parsing cases names both the
 * file and the reason.
 */
#include "engine/text/BMFont.h"

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "tests/support/CapturedWarnings.h"

using namespace engine;

TEST(BMFontTest, ReadsMetricsGlyphsAndKerningsWithItsPage) {
  FileUtils::instance().setAssetRoot(FD_FIXTURES);
  Ptr<BMFont> font = BMFont::fromFile("font/tiny.fnt");
  ASSERT_TRUE(font);
  // The same pointer is expected, not an equal font: a second load of the path comes from the
  // cache.
  EXPECT_EQ(BMFont::fromFile("font/tiny.fnt").get(), font.get());
  const BMFontData& data = font->data();
  EXPECT_EQ(data.lineHeight, 10);
  EXPECT_EQ(data.base, 8);
  ASSERT_EQ(font->pageCount(), 1u);
  // The page is looked up beside the .fnt file, hence the font/ prefix in the texture key.
  EXPECT_EQ(font->page(0), TextureCache::instance().textureForKey("font/tiny_0.png"));
  const BMFontGlyph* b = data.glyph('B');
  ASSERT_TRUE(b);
  EXPECT_EQ(b->rect, Rect(4, 0, 5, 6));
  EXPECT_EQ(b->xOffset, 1);
  EXPECT_EQ(b->yOffset, 2);
  EXPECT_EQ(b->xAdvance, 6);
  EXPECT_TRUE(data.glyph(0x4E2D));
  EXPECT_FALSE(data.glyph('C'));
  // Kerning belongs to an ordered pair, so the reverse order has none and gives 0.
  EXPECT_EQ(data.kerning('A', 'B'), -1);
  EXPECT_EQ(data.kerning('B', 'A'), 0);
  // Empties the font cache so that this font does not carry over into later tests.
  BMFont::purgeCache();
}

TEST(BMFontTest, MalformedFontsGiveNothingAndOneWarningWithTheReason) {
  const std::string common = "common lineHeight=10 base=8\npage id=0 file=\"p.png\"\n";
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Each text breaks one rule, so the reason can be matched. The out-of-range id 1114112 is
  // 0x110000, one past the last Unicode code point.
  const Case cases[] = {
      {"empty", "", "no common"},
      {"no page", "common lineHeight=10\nchar id=65 x=0 y=0 width=1 height=1\n", "no page"},
      {"page gap", "common lineHeight=10\npage id=1 file=\"p.png\"\n", "page id is missing"},
      {"huge page id", "common lineHeight=10\npage id=99999 file=\"p.png\"\n", "page id"},
      {"glyph on a missing page", common + "char id=65 x=0 y=0 width=1 height=1 page=3\n",
       "missing page"},
      {"not a number", common + "char id=65 x=zero y=0 width=1 height=1\n", "x is not a number"},
      {"negative size", common + "char id=65 x=0 y=0 width=-1 height=1\n", "negative"},
      {"code point out of range", common + "char id=1114112 x=0 y=0 width=1 height=1\n",
       "out of range"},
      {"no line height", "common base=8\npage id=0 file=\"p.png\"\n", "lineHeight"},
      {"unclosed quote", "common lineHeight=10\npage id=0 file=\"p.png\n", ""},
  };
  for (const Case& c : cases) {
    std::optional<BMFontData> parsed;
    auto lines =
        testsupport::capturedWarnings([&] { parsed = BMFontData::parse(c.text, "bad.fnt"); });
    // `what` is a char pointer; wrapping it in std::string compares the text instead of the
    // addresses.
    if (std::string(c.what) == "unclosed quote") {
      // An unclosed quote runs to the end of its line: still a usable font.
      ASSERT_TRUE(parsed);
      EXPECT_EQ(parsed->pages[0], "p.png");
      EXPECT_TRUE(lines.empty());
      continue;
    }
    EXPECT_FALSE(parsed) << c.what;
    // Stops here unless there is exactly one warning, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find("bad.fnt"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.what << ": " << lines[0];
  }
}

TEST(BMFontTest, AFontWhosePageIsMissingIsNotLoaded) {
  FileUtils::instance().setAssetRoot(FD_FIXTURES);
  auto lines =
      testsupport::capturedWarnings([] { EXPECT_FALSE(BMFont::fromFile("font/none.fnt")); });
  EXPECT_EQ(lines.size(), 1u);
}
