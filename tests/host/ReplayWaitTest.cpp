// `FRAME wait NAME [SECONDS]`: the script holds until the widget can be tapped, the lines after it
// count from then, and a widget that never comes stops the run naming the line.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchGroup.h"
#include "host/ReplayPlayer.h"
#include "host/ReplayScript.h"

using host::ReplayEvent;
using Kind = ReplayEvent::Kind;

namespace {

constexpr double kTick = 1.0 / 60;

std::optional<std::vector<ReplayEvent>> parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return host::parseReplay(in, "script.txt", error);
}

TEST(ReplayWaitLine, ReadsTheNameAndTheTimeLimit) {
  struct Case {
    const char* line;
    const char* name;  ///< nullptr: the line is refused with `reason`
    double seconds;
    const char* reason;
  };
  const Case cases[] = {
      {"5 wait btn_start", "btn_start", host::kDefaultWaitSeconds, ""},
      {"5 wait  btn_start   2.5 ", "btn_start", 2.5, ""},
      {"5 wait start Button 12", "start Button", 12, ""},
      // limits no float holds still read back as themselves
      {"5 wait btn 6.5e100", "btn", 6.5e100, ""},
      {"5 wait btn 1e-50", "btn", 1e-50, ""},
      {"5 wait", nullptr, 0, "script.txt:1: wait needs a widget name"},
      {"5 wait btn 0", nullptr, 0, "script.txt:1: wait btn: \"0\" is not a time in seconds"},
      {"5 wait btn -3", nullptr, 0, "is not a time in seconds"},
      {"5 wait btn 1e999", nullptr, 0, "is not a time in seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    const auto events = parse(std::string(c.line) + "\n", error);
    if (!c.name) {
      EXPECT_FALSE(events);
      EXPECT_EQ(error.rfind(c.reason, 0) == 0 || error.find(c.reason) != std::string::npos, true)
          << error;
      continue;
    }
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 1u);
    EXPECT_EQ((*events)[0].kind, Kind::Wait);
    EXPECT_EQ((*events)[0].widgetName, c.name);
    EXPECT_DOUBLE_EQ((*events)[0].waitSeconds, c.seconds);
    const auto again = parse(host::formatReplayEvent((*events)[0]) + "\n", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ((*again)[0].widgetName, c.name);
    EXPECT_DOUBLE_EQ((*again)[0].waitSeconds, c.seconds);
  }
}

class CountingApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override {}
  int backgrounds = 0;
};

class ReplayWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::reset();
    auto scene = engine::Scene::create();
    auto group = engine::ui::TouchGroup::create();
    button = engine::ui::Button::create();
    button->setName("btn_go");
    button->setSize({120, 120});
    button->setPosition({640, 384});
    button->setTouchEnabled(true);
    button->setVisible(false);
    group->addWidget(button);
    scene->addChild(group);
    engine::Director::instance().runWithScene(scene);
    engine::Director::instance().mainLoop(float(kTick));
  }
  void TearDown() override {
    button = nullptr;
    engine::Director::reset();
  }

  /// Runs ticks 1 … `last`, calling `each(tick)` before each; returns the first tick whose play
  /// failed (0: none) and leaves the error in `error`.
  template <class F>
  uint64_t run(host::ReplayPlayer& player, uint64_t last, F each) {
    for (uint64_t tick = 1; tick <= last; ++tick) {
      each(tick);
      if (!player.play(tick, app, error)) return tick;
      engine::Director::instance().mainLoop(float(kTick));
      player.advance(kTick);
    }
    return 0;
  }

  CountingApp app;
  engine::Ptr<engine::ui::Button> button;
  std::string error;
};

TEST_F(ReplayWaitTest, TheLinesAfterAWaitCountFromTheTickItEnded) {
  host::ReplayPlayer player(
      {ReplayEvent::wait(10, "btn_go", 5), ReplayEvent::lifecycle(12, Kind::Background)},
      "script.txt");
  uint64_t backgroundTick = 0;
  const uint64_t failed = run(player, 80, [&](uint64_t tick) {
    if (tick == 41) button->setVisible(true);  // shown by tick 40's end, seen before tick 41
    if (app.backgrounds == 1 && !backgroundTick) backgroundTick = tick - 1;
  });
  EXPECT_EQ(failed, 0u) << error;
  EXPECT_EQ(backgroundTick, 43u);  // the wait ended at 41, so frame 12 became 43
  EXPECT_TRUE(player.finished());
}

TEST_F(ReplayWaitTest, OnlyAWidgetThatATapWouldReachEndsTheWait) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"hidden", [&] { button->setVisible(false); }},
      {"takes no touches", [&] { button->setTouchEnabled(false); }},
      {"off the screen",
       [&] {
         button->setPosition({1400, 384});
       }},
      {"the scene is being replaced",
       [&] { engine::Director::instance().replaceScene(engine::Scene::create(), 10); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    host::ReplayPlayer player(
        {ReplayEvent::wait(2, "btn_go", 100), ReplayEvent::lifecycle(2, Kind::Background)},
        "script.txt");
    button->setVisible(true);
    c.spoil();
    EXPECT_EQ(run(player, 30, [](uint64_t) {}), 0u) << error;
    EXPECT_EQ(app.backgrounds, 0);
    EXPECT_FALSE(player.finished());
  }
}

TEST_F(ReplayWaitTest, AWidgetThatNeverComesStopsTheRunNamingTheLine) {
  std::string script = "3 touch began 0 1 1\n\n7 wait btn_go 0.5\n9 background\n";
  const auto events = parse(script, error);
  ASSERT_TRUE(events) << error;
  host::ReplayPlayer player(*events, "script.txt");
  const uint64_t failed = run(player, 200, [](uint64_t) {});
  // held from tick 7; after 31 ticks of 1/60 s more than half a second has gone by
  EXPECT_EQ(failed, 38u);
  EXPECT_EQ(error,
            "script.txt:3: widget \"btn_go\" was not on screen and touchable within 0.5 s "
            "(frame 38)");
  EXPECT_EQ(app.backgrounds, 0);
}

}  // namespace
