/*
 * Exercises HostLoop one hook at a time, calling beforeTick, onPicture and afterTick by hand with
 * chosen tick numbers instead of running a real loop. Tests that need options set them before they
 * construct the loop, then read the effects back from the clock, the files written, captured
 * stderr and exitCode(). The last test checks on its own the search for a visible node's centre.
 */
#include "host/HostLoop.h"

#include <SDL_image.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

using engine::TouchPhase;
using host::HostLoop;
using host::ReplayEvent;

namespace {

// Counts the lifecycle calls, so a test can tell at which tick each one reached the application.
class SilentApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override { ++foregrounds; }
  int backgrounds = 0, foregrounds = 0;
};

class HostLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::path(FD_BINARY_DIR) / "host-loop-test";
    std::filesystem::create_directories(dir);
    // The director is shared between tests, so each one starts from a reset instance as well as
    // leaving one behind.
    engine::Director::reset();
  }
  void TearDown() override { engine::Director::reset(); }
  std::string file(const char* name) const { return (dir / name).string(); }

  std::filesystem::path dir;
  SilentApp app;
  host::HostOptions options;
};

}  // namespace

TEST_F(HostLoopTest, RecordsWhatThePlatformQueuesAsAReplayableScript) {
  {
    // The loop takes ownership of the recorder, and this block ends both before the script is read
    // back, so the file is complete by then.
    std::string error;
    auto recorder = host::InputRecorder::open(file("rec.txt"), error);
    ASSERT_TRUE(recorder) << error;
    HostLoop loop(app, options);
    loop.setRecorder(std::move(recorder));
    loop.onTouch(3, TouchPhase::Began, 0, {12.5f, 700});
    loop.onKey(4, SDLK_SPACE, true);
    // The flag is true for going to the background: this call reads back as Background and the one
    // with false as Foreground.
    loop.onLifecycle(5, true);
    loop.onLifecycle(9, false);
  }
  std::string error;
  const auto events = host::loadReplay(file("rec.txt"), error);
  ASSERT_TRUE(events) << error;
  ASSERT_EQ(events->size(), 4u);
  EXPECT_EQ((*events)[0].frame, 3u);
  EXPECT_EQ((*events)[0].point, (engine::Vec2{12.5f, 700}));
  EXPECT_EQ((*events)[1].keycode, SDLK_SPACE);
  EXPECT_EQ((*events)[2].kind, ReplayEvent::Kind::Background);
  EXPECT_EQ((*events)[3].kind, ReplayEvent::Kind::Foreground);
}

TEST_F(HostLoopTest, StopsAfterTheFrameLimitAndMovesTheClockOnByEachTick) {
  options.frames = 3;
  auto clock = std::make_shared<engine::ManualClock>(1000);
  HostLoop loop(app, options);
  loop.setClock(clock);
  EXPECT_TRUE(loop.afterTick(1, 0.75));
  EXPECT_TRUE(loop.afterTick(2, 0.75));
  // The third tick reaches the limit of 3 and returns false, yet its time still counts: 0.75 +
  // 0.75 + 0.25 = 1.75 s on top of 1000 gives 1001 s and 750000 µs.
  EXPECT_FALSE(loop.afterTick(3, 0.25));
  EXPECT_EQ(clock->now(), 1001);
  EXPECT_EQ(clock->microseconds(), 750000);
  EXPECT_EQ(loop.ticks(), 3u);
}

TEST_F(HostLoopTest, ReplayQueuesEventsOfTheirTickAndLifecycleGoesToTheApp) {
  HostLoop loop(app, options);
  loop.setReplay(std::make_unique<host::ReplayPlayer>(
      std::vector<ReplayEvent>{ReplayEvent::touch(2, TouchPhase::Began, 0, {5, 5}),
                               ReplayEvent::lifecycle(2, ReplayEvent::Kind::Background),
                               ReplayEvent::lifecycle(4, ReplayEvent::Kind::Foreground)},
      "script.txt"));
  EXPECT_TRUE(loop.beforeTick(1));
  EXPECT_EQ(app.backgrounds, 0);
  EXPECT_TRUE(loop.beforeTick(2));
  EXPECT_EQ(app.backgrounds, 1);
  EXPECT_EQ(app.foregrounds, 0);
  // Tick 3 is skipped on purpose: events go by the tick number passed in, not by how often the
  // hook is called.
  EXPECT_TRUE(loop.beforeTick(4));
  EXPECT_EQ(app.foregrounds, 1);
  EXPECT_EQ(loop.exitCode(), 0);
}

TEST_F(HostLoopTest, TheStateLogHasOneLineEveryFewTicksAndAnUnwritableOneFailsOnce) {
  options.stateLog = {3, file("state.jsonl")};
  {
    // The block destroys the loop before the log is read. With an interval of 3, ticks 1 to 7
    // leave lines for 3 and 6.
    HostLoop loop(app, options);
    for (uint64_t tick = 1; tick <= 7; ++tick) loop.afterTick(tick, 1.0 / 60);
    EXPECT_EQ(loop.exitCode(), 0);
  }
  std::ifstream log(file("state.jsonl"));
  std::vector<uint64_t> ticks;
  for (std::string line; std::getline(log, line);)
    ticks.push_back(nlohmann::json::parse(line).at("ticks").get<uint64_t>());
  EXPECT_EQ(ticks, (std::vector<uint64_t>{3, 6}));

  options.stateLog = {1, file("no-such-dir/state.jsonl")};
  HostLoop loop(app, options);
  testing::internal::CaptureStderr();
  for (uint64_t tick = 1; tick <= 3; ++tick) loop.afterTick(tick, 1.0 / 60);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(loop.exitCode(), 1);
  EXPECT_NE(errors.find("no-such-dir/state.jsonl"), std::string::npos) << errors;
  // The first and last places where the name occurs are the same, so three ticks on an unwritable
  // log gave one message.
  EXPECT_EQ(errors.find("state.jsonl"), errors.rfind("state.jsonl")) << errors;
}

TEST_F(HostLoopTest, ScreenshotsAreSavedOnTheirTickAndFailuresReported) {
  options.screenshots = {
      {2, file("two.png")}, {2, file("no-such-dir/two.png")}, {7, file("seven.png")}};
  // The folder outlives a test run, so an old picture has to go first; otherwise loading it below
  // would not prove that this run saved it.
  std::filesystem::remove(file("two.png"));
  HostLoop loop(app, options);
  EXPECT_FALSE(loop.wantsPicture(1));
  EXPECT_TRUE(loop.wantsPicture(2));

  auto target = engine::OffscreenTarget::create(64, 32);
  engine::Renderer renderer(target->sdl(), {64, 32});
  renderer.beginFrame({10, 20, 30, 255});
  testing::internal::CaptureStderr();
  // Both pictures of tick 2 are tried here: one is saved, the other fails for want of its folder.
  // Tick 7 is never reached, so its picture is reported as missed.
  loop.onPicture(2, renderer);
  loop.afterTick(5, 1.0 / 60);
  loop.reportMissedScreenshots();
  const std::string errors = testing::internal::GetCapturedStderr();

  SDL_Surface* saved = IMG_Load(file("two.png").c_str());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->w, 64);
  SDL_FreeSurface(saved);
  EXPECT_NE(errors.find("no-such-dir/two.png"), std::string::npos) << errors;
  EXPECT_NE(errors.find("no screenshot of frame 7"), std::string::npos) << errors;
  EXPECT_EQ(loop.exitCode(), 1);
}

TEST(VisibleNodeCentre, FindsTheFirstVisibleNodeOfTheName) {
  engine::Director::reset();
  auto scene = engine::Scene::create();
  auto hiddenParent = engine::Node::create();
  // The button inside is visible itself but its parent is not. It is added to the scene first, so
  // the search has to pass over it to reach the one in the panel.
  hiddenParent->setVisible(false);
  auto hiddenButton = engine::Node::create();
  hiddenButton->setName("ok");
  hiddenButton->setContentSize({10, 10});
  hiddenParent->addChild(hiddenButton);
  scene->addChild(hiddenParent);

  auto panel = engine::Node::create();
  panel->setPosition(100, 50);
  panel->setScale(2);
  auto button = engine::Node::create();
  button->setName("ok");
  button->setContentSize({40, 20});
  button->setPosition(10, 10);
  panel->addChild(button);
  scene->addChild(panel);

  const auto centre = host::visibleNodeCentre(scene, "ok");
  ASSERT_TRUE(centre);
  // The button's own centre (20, 10) plus its position (10, 10) is (30, 20) in the panel; scaled
  // by 2 and moved by (100, 50) that gives (160, 90).
  EXPECT_EQ(*centre, (engine::Vec2{100 + 2 * 30, 50 + 2 * 20}));
  EXPECT_FALSE(host::visibleNodeCentre(scene, "cancel"));
  panel->setVisible(false);
  EXPECT_FALSE(host::visibleNodeCentre(scene, "ok"));
  EXPECT_FALSE(host::visibleNodeCentre(nullptr, "ok"));
  engine::Director::reset();
}
