// A held button's title and children sink with its pressed face, by the layout's "pressedSink".

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutReader.h"

namespace engine::ui {
namespace {

TEST(ButtonPress, ChildrenSinkOnlyWhileHeldAndOnlyAsFarAsTheLayoutSays) {
  struct Case {
    const char* sink;  ///< the layout's value; nullptr: the key left out
    float heldY;       ///< the caption's world y while held (12 when up)
  };
  const Case cases[] = {{"6", 6}, {"0", 12}, {nullptr, 12}, {"-2.5", 14.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sink ? c.sink : "none");
    const std::string text =
        std::string(R"({"format": "flatmate-layout", "root": {"type": "Button", "name": "b",
        "anchorX": 0, "anchorY": 0, "width": 100, "height": 100, "touchable": true)") +
        (c.sink ? std::string(R"(, "pressedSink": )") + c.sink : "") +
        R"(, "children": [{"type": "Widget", "name": "caption", "x": 50, "y": 12}]}})";
    auto layout = LayoutReader::parse(text, "press.json");
    ASSERT_TRUE(layout);
    auto root = LayoutBuilder::build(layout->root);
    auto* button = dynamic_cast<Button*>(root.get());
    ASSERT_TRUE(button);
    Widget* caption = findWidgetByName(button, "caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->convertToWorldSpace({0, 0}), (Vec2{50, 12}));
    Touch touch(1, {50, 50});
    button->onTouchBegan(touch);
    EXPECT_EQ(caption->convertToWorldSpace({0, 0}), (Vec2{50, c.heldY}));
    button->onTouchEnded(touch);
    EXPECT_EQ(caption->convertToWorldSpace({0, 0}), (Vec2{50, 12}));
  }
}

}  // namespace
}  // namespace engine::ui
