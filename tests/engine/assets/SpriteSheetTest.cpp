/*
 * Checks the parser for atlas lists on two sides: fixture files in formats 2 and 3 must give equal
 * frames, and broken lists must give no sheet and one warning. Good input comes from disk through
 * a loading helper, while bad input is assembled in memory so that each case spoils one thing.
 * Warnings are captured around each bad parse and searched for the list's name and the reason.
 */
#include "engine/assets/SpriteSheet.h"

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "tests/support/CapturedWarnings.h"

using namespace engine;

namespace {

// Failures here are recorded with EXPECT, since ASSERT needs a function returning void; the caller
// then goes on with an empty sheet.
SpriteSheet load(const char* path) {
  auto text = FileUtils::instance().readText(std::string(FD_FIXTURES) + "/" + path);
  EXPECT_TRUE(text) << path;
  auto sheet = SpriteSheet::parse(text.value_or(""), path);
  EXPECT_TRUE(sheet) << path;
  return sheet.value_or(SpriteSheet{});
}

// The pointer leads into sheet.frames, so it lasts only as long as the sheet. Aliases are not
// searched.
const SpriteSheetFrame* find(const SpriteSheet& sheet, const std::string& name) {
  for (const auto& frame : sheet.frames) {
    if (frame.name == name) return &frame;
  }
  return nullptr;
}

// Both arguments go in as raw XML, so each must be a whole element.
std::string plist(const std::string& frames, const std::string& metadata) {
  return "<plist version=\"1.0\"><dict><key>frames</key>" + frames + "<key>metadata</key>" +
         metadata + "</dict></plist>";
}

}  // namespace

TEST(SpriteSheetTest, FormatsTwoAndThreeDescribeTheSameFrames) {
  SpriteSheet two = load("atlas/atlas.plist");
  SpriteSheet three = load("atlas/atlas3.plist");
  EXPECT_EQ(two.format, 2);
  EXPECT_EQ(three.format, 3);
  EXPECT_EQ(two.textureFileName, "atlas.png");
  ASSERT_EQ(two.frames.size(), 4u);
  ASSERT_EQ(three.frames.size(), 4u);
  for (const auto& frame : two.frames) {
    const SpriteSheetFrame* other = find(three, frame.name);
    ASSERT_TRUE(other) << frame.name;
    EXPECT_EQ(frame.rect, other->rect) << frame.name;
    EXPECT_EQ(frame.rotated, other->rotated) << frame.name;
    EXPECT_EQ(frame.offset, other->offset) << frame.name;
    EXPECT_EQ(frame.originalSize, other->originalSize) << frame.name;
  }
  const SpriteSheetFrame* trimmed = find(two, "trimmed.png");
  EXPECT_EQ(trimmed->rect, Rect(8, 0, 6, 4));
  EXPECT_EQ(trimmed->offset, Vec2(-1, 1));
  EXPECT_EQ(trimmed->originalSize, Size(10, 10));
  // A rotated frame's rectangle is kept as stored: the upright 4 x 8 picture takes 8 x 4.
  const SpriteSheetFrame* rotated = find(two, "rotated.png");
  EXPECT_TRUE(rotated->rotated);
  EXPECT_EQ(rotated->rect, Rect(20, 0, 8, 4));
  EXPECT_EQ(rotated->originalSize, Size(4, 8));
  // The loop above leaves aliases out; only the format 3 sheet is checked for one.
  EXPECT_EQ(find(three, "trimmed.png")->aliases, std::vector<std::string>{"trimmed-alias.png"});
}

TEST(SpriteSheetTest, MalformedListsGiveNothingAndOneWarningWithTheReason) {
  // A valid frame, so that the unknown format is the one thing wrong in its case.
  const std::string okFrame =
      "<dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict></dict>";
  const std::string format2 = "<dict><key>format</key><integer>2</integer></dict>";
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Among the bad rectangles, {{0,0},{2}} has three numbers instead of four, {{0,0},{2,2} lacks
  // its last brace, and 1e300 is beyond a float's range of about 3.4e38.
  const Case cases[] = {
      {"not XML", "<plist><dict>", "malformed XML"},
      {"no dictionary", "<plist version=\"1.0\"><array/></plist>", "dictionary"},
      {"no frames", "<plist><dict><key>metadata</key>" + format2 + "</dict></plist>", "frames"},
      {"unknown format", plist(okFrame, "<dict><key>format</key><integer>9</integer></dict>"),
       "format 9"},
      {"unbalanced rect",
       plist("<dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}</string></dict>"
             "</dict>",
             format2),
       "a.png"},
      {"too few numbers",
       plist("<dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{2}}</string></dict>"
             "</dict>",
             format2),
       "frame"},
      {"negative size",
       plist("<dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{-2,2}}</string>"
             "</dict></dict>",
             format2),
       "negative"},
      {"frame is not a dict", plist("<dict><key>a.png</key><string>x</string></dict>", format2),
       "a.png"},
      {"missing rect", plist("<dict><key>a.png</key><dict/></dict>", format2), "frame"},
      {"huge number",
       plist("<dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{1e300,2}}</string>"
             "</dict></dict>",
             format2),
       "frame"},
  };
  for (const Case& c : cases) {
    auto lines = testsupport::capturedWarnings(
        [&] { EXPECT_FALSE(SpriteSheet::parse(c.text, "bad.plist")) << c.what; });
    // ASSERT, because lines[0] is read next. A wrong count ends the test, and the later cases do
    // not run.
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find("bad.plist"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.what << ": " << lines[0];
  }
}
