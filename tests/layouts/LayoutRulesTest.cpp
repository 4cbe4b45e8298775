// The layout rules on small layouts over the baked kit: each broken rule is reported once, naming
// the file and the widget; what the rules allow passes.

#include "tools/layouts/LayoutRules.h"

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"

namespace {

// Wraps the children in a 1280 x 768 root panel. Both arguments are pasted in as raw JSON:
// children is a comma-separated run of objects without the outer brackets, and may be empty, while
// atlases brings its own brackets.
std::string layoutWith(
    const std::string& children,
    const std::string& atlases = R"(["gui/kit.plist", "gui/kit_boards.plist"])") {
  return R"({"format": "flatmate-layout", "atlases": )" + atlases +
         R"(, "root": {"type": "Panel", "name": "root", "width": 1280, "height": 768, "children": [)" +
         children + "]}}";
}

// The frame is 112 points square and centred on the position, as the "edge" case shows (x 1250
// gives 1194 to 1306). This button therefore covers 244 to 356 both ways, which the overlap cases
// build on.
const std::string kButtonA =
    R"({"type": "Button", "name": "a", "x": 300, "y": 300, "touchable": true,
        "normal": {"frame": "kit_btn_round_green_normal.png"}})";

// The same picture as kButtonA at a chosen place. The extra text lands right after the touchable
// field, so it must begin with a comma, as in , "visible": false.
std::string button(const std::string& name, int x, int y, const std::string& extra = "") {
  return R"({"type": "Button", "name": ")" + name + R"(", "x": )" + std::to_string(x) +
         R"(, "y": )" + std::to_string(y) + R"(, "touchable": true )" + extra +
         R"(, "normal": {"frame": "kit_btn_round_green_normal.png"}})";
}

struct Case {
  const char* what;
  std::string layout;
  const char* expected;  ///< a part of the one problem; empty: no problem
};

class LayoutRulesTest : public ::testing::Test {
 protected:
  // Runs before each test, so the atlases, fonts and pictures the layouts name are looked up in
  // the baked assets.
  void SetUp() override { engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets"); }
};

TEST_F(LayoutRulesTest, EachBrokenRuleIsOneProblemNamingFileAndWidget) {
  // Left open inside its children array: a case that uses it appends the children and then closes
  // it with "]}".
  const std::string board =
      R"({"type": "ImageView", "name": "board", "x": 640, "y": 384,
          "image": {"frame": "kit_board_small.png"}, "children": [)";
  // Positions are picked around the 112-point button. At x 412 button b starts at 412 - 56 = 356,
  // just where a ends, so they only touch; at x 350 it starts at 294 and overlaps. At y 20 the
  // bottom is 20 - 56 = -36, reported even though the widget is hidden, whereas a hidden button
  // under another is not an overlap. For the strip, 22 cells from '%' (code 37) reach code 58,
  // ':', so 'A' (65) is off it.
  const Case cases[] = {
      {"a board holding a label and a button",
       layoutWith(board + R"(
           {"type": "LabelBMFont", "name": "title", "x": 300, "y": 300, "text": "每日任务",
            "font": "fonts/kit_title.fnt"}, )" +
                  button("ok", 300, 100) + "]}"),
       ""},
      {"not JSON", "{ nope", "gui/test.json: does not parse"},
      {"a frame of no atlas", layoutWith(R"({"type": "ImageView", "name": "pic",
           "image": {"frame": "nope.png"}, "x": 100, "y": 100})"),
       R"(widget "pic": frame "nope.png" is in none of the layout's atlases)"},
      {"a kit frame the layout does not load", layoutWith(kButtonA, "[]"),
       R"(widget "a": frame "kit_btn_round_green_normal.png" is in none)"},
      {"a missing atlas", layoutWith("", R"(["gui/nope.plist"])"),
       R"(gui/test.json: atlas "gui/nope.plist" cannot be loaded)"},
      {"a missing picture file", layoutWith(R"({"type": "ImageView", "name": "pic",
           "image": {"file": "gui/nope.png"}, "x": 100, "y": 100})"),
       R"(widget "pic": picture file "gui/nope.png" does not exist)"},
      {"a missing font", layoutWith(R"({"type": "LabelBMFont", "name": "t", "x": 100, "y": 100,
           "text": "hi", "font": "fonts/nope.fnt"})"),
       R"(widget "t": font "fonts/nope.fnt" cannot be loaded)"},
      {"a character the font lacks", layoutWith(R"({"type": "LabelBMFont", "name": "t",
           "x": 100, "y": 100, "text": "a☃", "font": "fonts/kit_small.fnt"})"),
       R"(widget "t": text "a☃" has no glyph for U+2603)"},
      {"a character off the strip", layoutWith(R"({"type": "LabelAtlas", "name": "n", "x": 100,
           "y": 100, "text": "12A", "charMap": "gui/kit_num_white_small.png", "itemWidth": 22,
           "itemHeight": 36, "startChar": "%"})"),
       R"(widget "n": text "12A": 'A' is not on gui/kit_num_white_small.png (22 cells from '%'))"},
      {"a button off the screen's right edge", layoutWith(button("edge", 1250, 300)),
       R"(widget "edge": Button at (1194, 244) to (1306, 356) runs outside the 1280 x 768 screen)"},
      {"a hidden widget below the screen",
       layoutWith(button("low", 300, 20, R"(, "visible": false)")),
       R"(widget "low": Button at (244, -36))"},
      {"a text longer than its board", layoutWith(board + R"(
           {"type": "LabelBMFont", "name": "long", "x": 300, "y": 200, "font": "fonts/kit_title.fnt",
            "text": "每日任务每日任务每日任务每日任务"}]})"),
       R"(widget "long": text "每日任务每日任务每日任务每日任务" at)"},
      {"two buttons on one place", layoutWith(kButtonA + ", " + button("b", 350, 320)),
       R"(widget "a": touchable button overlaps "b")"},
      {"buttons that only touch edges", layoutWith(kButtonA + ", " + button("b", 412, 300)), ""},
      {"a hidden button under another",
       layoutWith(kButtonA + ", " + button("b", 300, 300, R"(, "visible": false)")), ""},
      {"a picture button that takes no touches",
       layoutWith(kButtonA + R"(, {"type": "Button", "name": "b", "x": 300, "y": 300,
           "normal": {"frame": "kit_btn_round_green_normal.png"}})"),
       ""},
      {"scrolled content beyond the screen",
       layoutWith(R"({"type": "ScrollView", "name": "list",
           "x": 100, "y": 100, "width": 600, "height": 200, "innerWidth": 2400, "innerHeight": 200,
           "direction": "horizontal", "children": [)" +
                  button("far", 2000, 100) + ", " + button("far2", 2000, 100) + "]}"),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The layout is handed over as text; the second argument is the name the reports must start
    // with.
    const auto problems = layouts::checkLayoutText(c.layout, "gui/test.json");
    // Needs its own branch, because searching for an empty string succeeds in any report and would
    // hide an unwanted one. The front() is evaluated only when the check fails, when there is at
    // least one problem.
    if (c.expected[0] == '\0') {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    // Exactly one, so a rule that reports twice or sets off a second rule fails too. It also
    // guards the problems[0] reads below, and the message avoids back() on an empty list. A
    // failure here ends the test, leaving the later cases unrun.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems.back());
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    EXPECT_EQ(problems[0].rfind("gui/test.json: ", 0), 0u) << problems[0];
  }
}

TEST_F(LayoutRulesTest, AFileIsReadThroughTheAssetTree) {
  // Compares the whole list, so the wording must match in full and no second problem may follow
  // from the unreadable file.
  EXPECT_EQ(layouts::checkLayout("gui/nothing-here.json"),
            std::vector<std::string>{"gui/nothing-here.json: cannot be read"});
  EXPECT_TRUE(layouts::checkLayout("gui/kit_sample.json").empty());
}

}  // namespace
