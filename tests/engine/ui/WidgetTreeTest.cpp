// A loaded layout with nested widgets and a scroll view: finding widgets by name, hit testing, and
// touches delivered through the touch dispatcher the way the frame loop delivers them.

#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUIReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchGroup.h"
#include "tests/support/CapturedWarnings.h"

namespace engine::ui {
namespace {

// A fixed time step, so that timed tests are exact: 15 frames are a quarter of a second and 30 are
// half a second.
constexpr float kFrame = 1.f / 60;

// One listener call. Equality covers both fields, so comparing vectors of these checks the
// widgets, the event types and their order at once.
struct Recorded {
  std::string widget;
  TouchEventType type;
  bool operator==(const Recorded&) const = default;
};

// Lets gtest print events readably when a comparison fails. The enum value indexes the array, so
// the names must follow the order of TouchEventType.
std::ostream& operator<<(std::ostream& out, const Recorded& r) {
  const char* names[] = {"Began", "Moved", "Ended", "Canceled"};
  return out << r.widget << " " << names[static_cast<int>(r.type)];
}

/// A layer under the widgets that claims every touch it is offered.
class CatchAllLayer : public Layer {
 public:
  static Ptr<CatchAllLayer> create() { return createWith<CatchAllLayer>(); }
  bool onTouchBegan(Touch*) override {
    ++began;
    return true;
  }
  // Tells where a touch went: 0 means that the widgets above kept it, 1 that it passed through
  // them.
  int began = 0;
};

// Runs the layout as a live scene in the Director, with the catch-all layer added before the
// widget group and so beneath it. Tests queue touches and step the main loop, and the listeners on
// six named widgets append to one shared list, which keeps the order of events across widgets.
class WidgetTreeTest : public testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setAssetRoot(FD_FIXTURES);
    scene = Scene::create();
    below = CatchAllLayer::create();
    below->setTouchEnabled(true);
    scene->addChild(below);
    group = TouchGroup::create();
    root = GUIReader::instance().widgetFromJsonFile("ui/nested.json");
    ASSERT_TRUE(root);
    group->addWidget(root);
    scene->addChild(group);
    Director::instance().runWithScene(scene);
    // Lets the loop take up the new scene before a test sends it touches.
    frames(1);
    for (const char* name :
         {"board", "btn_ok", "scroll", "btn_item_0", "btn_over_a", "btn_over_b"}) {
      listen(name);
    }
  }
  void TearDown() override {
    // The fixture drops its own references before the Director is reset, so they do not keep the
    // scene alive past that point.
    scene = nullptr;
    group = nullptr;
    below = nullptr;
    root = nullptr;
    Director::reset();
    GUIReader::instance().purge();
    FileUtils::instance().setAssetRoot("");
  }
  void listen(const std::string& name) {
    Widget* w = group->getWidgetByName(name);
    ASSERT_TRUE(w) << name;
    // Captures `name` by value, because the listener outlives the string passed in.
    w->addTouchEventListener([this, name](Ref* sender, TouchEventType type) {
      EXPECT_EQ(static_cast<Widget*>(sender)->getName(), name);
      events.push_back({name, type});
    });
  }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) Director::instance().mainLoop(kFrame);
  }
  // Queueing alone delivers nothing. The frame that follows runs the dispatcher, so the listeners
  // have been called by the time this returns. The default id makes successive calls the phases of
  // one finger.
  static void touch(TouchPhase phase, Vec2 point, int id = 1) {
    Director::instance().getTouchDispatcher().queueTouch(phase, id, point);
    frames(1);
  }
  std::string hitName(Vec2 point) {
    Widget* w = group->widgetAt(point);
    return w ? w->getName() : "(none)";
  }
  ScrollView* scroll() { return static_cast<ScrollView*>(group->getWidgetByName("scroll")); }

  Ptr<Scene> scene;
  Ptr<CatchAllLayer> below;
  Ptr<TouchGroup> group;
  Ptr<Widget> root;
  std::vector<Recorded> events;
};

using T = TouchEventType;

TEST_F(WidgetTreeTest, FindsWidgetsByNameAnywhereInTheTree) {
  // The search includes the widget it starts from.
  EXPECT_EQ(seekWidgetByName(root, "root"), root.get());
  Widget* deep = seekWidgetByName(root, "btn_in_hidden");
  ASSERT_TRUE(deep);
  EXPECT_EQ(deep->getParent()->getName(), "group");
  Widget* item = seekWidgetByName(root, "btn_item_5");  // inside the scroll view's container
  ASSERT_TRUE(item);
  // Children that the file gives to a scroll view hang from its inner container, which is what
  // moves when the view scrolls.
  EXPECT_EQ(item->getParent(), scroll()->getInnerContainer());
  EXPECT_EQ(seekWidgetByName(root, "btn_item_0")->getTag(), 7);
  EXPECT_EQ(seekWidgetByName(root, "nothing"), nullptr);
  EXPECT_EQ(seekWidgetByName(nullptr, "root"), nullptr);
}

TEST_F(WidgetTreeTest, BuildsTheKindsAndSettingsTheFileNames) {
  auto* bar = dynamic_cast<LoadingBar*>(group->getWidgetByName("bar"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->getPercent(), 40);
  EXPECT_EQ(bar->getDirection(), LoadingBarDirection::Right);
  auto* board = dynamic_cast<Layout*>(group->getWidgetByName("board"));
  ASSERT_TRUE(board);
  EXPECT_TRUE(board->isTouchEnabled());
  EXPECT_EQ(board->getPosition(), Vec2(100, 100));
  auto* ok = dynamic_cast<Button*>(group->getWidgetByName("btn_ok"));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->getTitleText(), "OK");
  EXPECT_EQ(ok->getContentSize(), Size(80, 40));
  EXPECT_EQ(scroll()->getInnerContainerSize(), Size(600, 100));
  EXPECT_EQ(scroll()->getDirection(), ScrollDirection::Horizontal);
  // The drag test depends on this: with inertia on, the container would glide past the position it
  // expects.
  EXPECT_FALSE(scroll()->isInertiaScrollEnabled());
  EXPECT_TRUE(scroll()->isClippingEnabled());
}

TEST_F(WidgetTreeTest, HitsTheTopmostWidgetThatCanBeHit) {
  // The points are in world coordinates. "btn_ok" is 80 × 40 and centred on (200, 150), so it
  // spans 160 to 240 by 130 to 170, and (240, 170) is exactly its corner.
  struct Case {
    Vec2 point;
    const char* expected;
    const char* why;
  } cases[] = {
      {{200, 150}, "btn_ok", "a button on a touchable panel"},
      {{240, 170}, "btn_ok", "the corner counts"},
      {{400, 150}, "board", "a hidden button"},
      {{350, 350}, "board", "a button under a hidden parent"},
      {{400, 350}, "board", "a button scaled to 0"},
      {{450, 350}, "board", "a button that takes no touches"},
      {{50, 50}, "(none)", "only the untouchable root"},
      {{650, 150}, "btn_item_0", "an item in the scroll view"},
      {{750, 150}, "scroll", "the scroll view itself"},
      {{1150, 150}, "(none)", "an item scrolled out of the clipped view"},
      {{960, 400}, "btn_over_a", "the lower of two buttons"},
      {{1010, 400}, "btn_over_b", "the upper of two overlapping buttons"},
  };
  for (const auto& c : cases) EXPECT_EQ(hitName(c.point), c.expected) << c.why;
  // Moves the container 400 points left. What is now hit at x = 750 stood at 1150 before, the
  // point that was clipped away above.
  scroll()->jumpToPercentHorizontal(100);
  EXPECT_EQ(hitName({750, 150}), "btn_item_5");
  EXPECT_EQ(hitName({650, 150}), "scroll");
}

TEST_F(WidgetTreeTest, EndsInsideOrCancelsOutside) {
  touch(TouchPhase::Began, {200, 150});
  touch(TouchPhase::Ended, {210, 155});
  touch(TouchPhase::Began, {200, 150});
  // Far outside the button, yet the event still goes to it: the widget that claimed the touch
  // keeps it until the release. The place of the release then decides between Ended and Canceled.
  touch(TouchPhase::Moved, {600, 600});
  touch(TouchPhase::Ended, {600, 600});
  EXPECT_EQ(events, (std::vector<Recorded>{{"btn_ok", T::Began},
                                           {"btn_ok", T::Ended},
                                           {"btn_ok", T::Began},
                                           {"btn_ok", T::Moved},
                                           {"btn_ok", T::Canceled}}));
  EXPECT_EQ(below->began, 0);  // claimed and swallowed
}

TEST_F(WidgetTreeTest, TouchesOnNoWidgetGoToTheLayersBelow) {
  touch(TouchPhase::Began, {50, 50});
  touch(TouchPhase::Ended, {50, 50});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(below->began, 1);
}

TEST_F(WidgetTreeTest, AModalBoardTakesEveryTouchThatLandsOnIt) {
  auto board = TouchGroup::create();
  auto panel = Layout::create();  // takes no touches itself
  panel->setContentSize({300, 300});
  panel->setPosition(150, 100);
  board->addWidget(panel);
  board->setModal(true);
  // Added last, so the board lies above both the widget group and the catch-all layer.
  scene->addChild(board);
  frames(1);
  touch(TouchPhase::Began, {200, 150});  // over btn_ok, under the board
  touch(TouchPhase::Ended, {200, 150});
  // Neither "btn_ok" nor the bottom layer hears of the touch, although the panel that covers them
  // takes none itself.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(below->began, 0);
  touch(TouchPhase::Began, {960, 400});  // beside the board
  touch(TouchPhase::Ended, {960, 400});
  // Modality reaches no further than the board's own widgets: beside them, touches go on to the
  // layers below.
  EXPECT_EQ(events, (std::vector<Recorded>{{"btn_over_a", T::Began}, {"btn_over_a", T::Ended}}));
}

TEST_F(WidgetTreeTest, ABoardInsideTheLayerTakesItsOwnTouches) {
  // As a relive board added to the HUD layer: the outer layer leaves the board's widgets alone.
  auto board = TouchGroup::create();
  auto button = Widget::create();
  button->setContentSize({100, 100});
  button->setPosition(1000, 600);
  button->setTouchEnabled(true);
  board->addWidget(button);
  group->addChild(board, 10000);
  // The point is on the button, but a nested touch group answers for its own widgets. If the outer
  // group searched it too, both would find the button for the same touch.
  EXPECT_EQ(group->widgetAt({1000, 600}), nullptr);
  EXPECT_EQ(board->widgetAt({1000, 600}), button.get());
}

TEST_F(WidgetTreeTest, DraggingAnItemScrollsTheViewAndCancelsTheItem) {
  touch(TouchPhase::Began, {650, 150});
  touch(TouchPhase::Moved, {640, 152});  // within the slop: still the item's
  // Now 30 points from the start, past the slop. This one move gives the item its second Moved and
  // then Canceled, and gives the view its Began.
  touch(TouchPhase::Moved, {620, 150});  // a drag now
  touch(TouchPhase::Moved, {600, 150});
  touch(TouchPhase::Ended, {600, 150});
  EXPECT_EQ(events, (std::vector<Recorded>{{"btn_item_0", T::Began},
                                           {"btn_item_0", T::Moved},
                                           {"btn_item_0", T::Moved},
                                           {"btn_item_0", T::Canceled},
                                           {"scroll", T::Began},
                                           {"scroll", T::Moved},
                                           {"scroll", T::Ended}}));
  // The view counts from where it took over, at x = 620, so the drag to 600 moves it by -20 and
  // not by the full 50 points.
  EXPECT_FLOAT_EQ(scroll()->getInnerContainer()->getPositionX(), -20);
  EXPECT_FLOAT_EQ(scroll()->getInnerContainer()->getPositionY(), 0);  // horizontal only
}

TEST_F(WidgetTreeTest, ScrollsToAPercentageOverTimeWithinItsBounds) {
  ScrollView* view = scroll();
  // The container is 600 wide and can move 400 points, so 50 percent is x = -200, reached in half
  // a second at an even pace.
  view->scrollToPercentHorizontal(50, 0.5f, false);
  frames(15);
  // After 15 of the 30 frames the container is halfway to -200. The tolerance absorbs rounding in
  // the summed frame times.
  EXPECT_NEAR(view->getInnerContainer()->getPositionX(), -100, 0.5f);
  // Runs 15 frames beyond the planned end, to show that the container stops at its target and
  // stays there.
  frames(30);
  EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionX(), -200);
  EXPECT_FALSE(view->isAutoScrolling());
  view->jumpToPercentHorizontal(250);  // clamped to the right end
  EXPECT_FLOAT_EQ(view->getInnerContainer()->getPositionX(), -400);
}

TEST_F(WidgetTreeTest, InertiaGlidesOnAfterARelease) {
  ScrollView* view = scroll();
  view->setInertiaScrollEnabled(true);
  // Starts on the view itself and not on an item, so there is no slop to cross and the whole
  // 40-point drag counts.
  touch(TouchPhase::Began, {750, 150});
  touch(TouchPhase::Moved, {730, 150});
  touch(TouchPhase::Moved, {710, 150});
  touch(TouchPhase::Ended, {710, 150});
  float released = view->getInnerContainer()->getPositionX();
  EXPECT_LE(released, -40);  // the release frame already glides
  frames(30);
  EXPECT_LT(view->getInnerContainer()->getPositionX(), released);
  // The glide may not carry the container beyond its right end at -400.
  EXPECT_GE(view->getInnerContainer()->getPositionX(), -400);
}

TEST_F(WidgetTreeTest, AListenerMayRemoveItsWidget) {
  Widget* ok = group->getWidgetByName("btn_ok");
  ok->addTouchEventListener([](Ref* sender, TouchEventType type) {
    // Takes the widget out of the tree while its own event is still being delivered, which the
    // dispatch must survive. The raw pointer `ok` must not be used after that, so the check below
    // searches by name.
    if (type == T::Ended) static_cast<Widget*>(sender)->removeFromParent();
  });
  touch(TouchPhase::Began, {200, 150});
  touch(TouchPhase::Ended, {200, 150});
  EXPECT_EQ(group->getWidgetByName("btn_ok"), nullptr);
}

TEST_F(WidgetTreeTest, ReaderCachesParsedFilesUntilPurged) {
  auto& reader = GUIReader::instance();
  auto again = reader.widgetFromJsonFile("ui/nested.json");
  ASSERT_TRUE(again);
  EXPECT_NE(again.get(), root.get());  // a fresh tree each time
  // SetUp has already loaded the same file. The count stays at 1 because parsed files are cached
  // by path, while the widgets are built anew for each call.
  EXPECT_EQ(reader.cachedFileCount(), 1u);
  reader.purge();
  EXPECT_EQ(reader.cachedFileCount(), 0u);
  Ptr<Widget> missing;
  auto warnings =
      testsupport::capturedWarnings([&] { missing = reader.widgetFromJsonFile("ui/none.json"); });
  EXPECT_FALSE(missing);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("ui/none.json"), std::string::npos);
}

}  // namespace
}  // namespace engine::ui
