/*
 * Passes JSON text to LayoutReader::parse and checks the WidgetData tree that comes back, or the
 * null and the warning for malformed text. The text comes from a fixture file or from strings
 * built in the test, while the second argument is the name that warnings must carry. Failure cases
 * run through one table, each paired with a fragment its warning has to contain.
 */
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/CapturedWarnings.h"

namespace engine::ui {
namespace {

// Reads straight from the fixture folder, without FileUtils, so these tests need no asset root. A
// file that cannot be opened gives an empty text.
std::string fixtureText(const std::string& name) {
  std::ifstream in(std::string(FD_FIXTURES) + "/ui/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LayoutReader, ReadsTheTreeWithDefaultsAndTypeFields) {
  auto layout = LayoutReader::parse(fixtureText("nested.json"), "gui/nested.json");
  ASSERT_TRUE(layout);
  const WidgetData& root = layout->root;
  EXPECT_EQ(root.kind, WidgetKind::Panel);
  EXPECT_EQ(root.anchor, Vec2(0, 0));  // panels default to their corner
  ASSERT_EQ(root.children.size(), 4u);
  // The references below point into `layout`, which must stay alive while they are used.
  const WidgetData& board = root.children[0];
  // The background colour is optional, so its presence is asserted before it is dereferenced.
  ASSERT_TRUE(board.backgroundColor);
  EXPECT_EQ(*board.backgroundColor, (Color4B{20, 40, 60, 200}));
  const WidgetData& ok = board.children[0];
  EXPECT_EQ(ok.kind, WidgetKind::Button);
  EXPECT_EQ(ok.anchor, Vec2(0.5f, 0.5f));
  EXPECT_EQ(ok.text, "OK");
  EXPECT_EQ(board.children[3].scaleX, 0);  // "scale" sets both
  EXPECT_EQ(board.children[3].scaleY, 0);
  const WidgetData& bar = board.children[5];
  EXPECT_EQ(bar.percent, 40);
  EXPECT_EQ(bar.barDirection, LoadingBarDirection::Right);
  const WidgetData& scroll = root.children[1];
  EXPECT_EQ(scroll.scrollDirection, ScrollDirection::Horizontal);
  EXPECT_TRUE(scroll.clipping);  // on by default for scroll views
  EXPECT_FALSE(scroll.inertia);
  EXPECT_EQ(scroll.innerSize, Size(600, 100));
  EXPECT_EQ(scroll.children[0].tag, 7);
  EXPECT_EQ(scroll.children[0].zOrder, 2);
}

TEST(LayoutReader, MalformedFilesGiveNullAndOneWarning) {
  // Supplies a valid envelope, so that the fault under test lies in the root widget and not around
  // it.
  auto wrap = [](const std::string& root) {
    return R"({"format":"flatmate-layout","root":)" + root + "}";
  };
  std::string deep = R"({"type":"Widget"})";
  // Each pass wraps the tree in one more parent, which ends in 101 nested widgets.
  for (int i = 0; i < 100; ++i) deep = R"({"type":"Widget","children":[)" + deep + "]}";
  struct Case {
    const char* what;
    // Owns its text, because wrap() returns temporaries that a plain pointer would outlive.
    std::string text;
    // Part of the expected warning, enough to tell that the right check failed. Several cases sit
    // just past a limit: opacity 256 where 255 is the highest, or percent 101 where 100 is.
    const char* reason;
  } cases[] = {
      {"not JSON", "[1,", "not valid JSON"},
      {"wrong format", R"({"format":"x","root":{}})", "format"},
      {"no root", R"({"format":"flatmate-layout"})", "root"},
      {"unknown type", wrap(R"({"type":"Slider"})"), "Slider"},
      {"opacity out of range", wrap(R"({"type":"Widget","opacity":256})"), "opacity"},
      {"colour not rgb", wrap(R"({"type":"Widget","color":[1,2]})"), "color"},
      {"picture with both", wrap(R"({"type":"ImageView","image":{"frame":"a","file":"b"}})"),
       "exactly one"},
      {"percent above 100", wrap(R"({"type":"LoadingBar","percent":101})"), "percent"},
      {"unknown direction", wrap(R"({"type":"ScrollView","direction":"diagonal"})"), "diagonal"},
      {"label without font", wrap(R"({"type":"LabelBMFont","text":"a"})"), "font"},
      {"atlas without cell size",
       wrap(R"({"type":"LabelAtlas","charMap":"n.png","itemWidth":0,"itemHeight":3})"), "item"},
      {"child not an object", wrap(R"({"type":"Widget","children":[3]})"), "not an object"},
      {"negative size", wrap(R"({"type":"Widget","width":-1})"), "negative"},
      {"nesting too deep", wrap(deep), "deeper"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<LayoutData> layout;
    auto warnings = testsupport::capturedWarnings(
        [&] { layout = LayoutReader::parse(c.text, "gui/bad.json"); });
    EXPECT_FALSE(layout) << c.what;
    // One bad file must log one line, not a trail of follow-on errors. The assertion also guards
    // the warnings[0] reads below, and ends the test at the first case that breaks it.
    ASSERT_EQ(warnings.size(), 1u) << c.what;
    EXPECT_NE(warnings[0].find("gui/bad.json"), std::string::npos) << c.what;
    EXPECT_NE(warnings[0].find(c.reason), std::string::npos) << c.what << ": " << warnings[0];
  }
}

}  // namespace
}  // namespace engine::ui
