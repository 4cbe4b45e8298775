#include "engine/platform/WindowPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/KeyboardDispatcher.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using namespace engine;
using platformtest::RecordingObserver;
using platformtest::TestApp;

TEST(WindowToDesign, StretchesTheDesignAreaOverAnyWindow) {
  const Size design{1280, 768};
  struct Case {
    float x, y;
    int w, h;
    Vec2 expected;
  };
  const Case cases[] = {
      {0, 0, 1280, 768, {0, 768}},        // top left of the window is the design's top left
      {1280, 768, 1280, 768, {1280, 0}},  // bottom right
      {320, 96, 640, 384, {640, 576}},    // half size
      {100, 300, 400, 600, {320, 384}},   // another aspect: stretched, not letterboxed
      {5, 5, 0, 0, {0, 0}},               // no window size yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPlatform::windowToDesign(c.x, c.y, c.w, c.h, design), c.expected)
        << c.x << "," << c.y << " in " << c.w << "x" << c.h;
  }
}

// The real window platform over SDL's dummy video driver, fed with synthetic events.
class WindowPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Director::reset();
    Director::instance().setDesignResolutionSize({1280, 768});
    WindowPlatform::Settings settings;
    settings.width = 640;
    settings.height = 384;
    settings.fixedStep = true;
    platform = WindowPlatform::create(settings);
    ASSERT_TRUE(platform) << SDL_GetError();
  }
  void TearDown() override {
    platform.reset();
    Director::reset();
  }

  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which, e.motion.x = x, e.motion.y = y;
    } else {
      e.button.which = which, e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    return e;
  }
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  }
  SDL_Event window(Uint8 what) const {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(platform->window());
    return e;
  }

  std::unique_ptr<WindowPlatform> platform;
  TestApp app;
  RecordingObserver observer;
};

TEST_F(WindowPlatformTest, MouseIsTouchZeroAndFingersGetTheirOwnIds) {
  observer.lastTick = 2;
  observer.onTick = [](uint64_t tick) {
    if (tick != 1) return;
    push(mouse(SDL_MOUSEBUTTONDOWN, 320, 96));
    push(mouse(SDL_MOUSEMOTION, 330, 96));
    push(mouse(SDL_MOUSEBUTTONUP, 330, 96));
    push(mouse(SDL_MOUSEMOTION, 0, 0));                         // not pressed: no touch
    push(mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID));  // a finger's echo: ignored
    push(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    push(finger(SDL_FINGERDOWN, 77, 1.0f, 0.0f));
    push(finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    push(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));        // takes the lowest free id again
    push(finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f));  // never began: ignored
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  struct Expected {
    TouchPhase phase;
    int id;
    Vec2 point;
  };
  const Expected expected[] = {
      {TouchPhase::Began, 0, {640, 576}},  {TouchPhase::Moved, 0, {660, 576}},
      {TouchPhase::Ended, 0, {660, 576}},  {TouchPhase::Began, 1, {320, 384}},
      {TouchPhase::Began, 2, {1280, 768}}, {TouchPhase::Ended, 1, {320, 384}},
      {TouchPhase::Began, 1, {640, 384}},
  };
  ASSERT_EQ(observer.touches.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(observer.touches[i].tick, 1u);
    EXPECT_EQ(observer.touches[i].phase, expected[i].phase);
    EXPECT_EQ(observer.touches[i].id, expected[i].id);
    EXPECT_EQ(observer.touches[i].point, expected[i].point);
  }
}

TEST_F(WindowPlatformTest, KeysGoToTheGameExceptRepeatsAndF11) {
  observer.lastTick = 2;
  observer.onTick = [](uint64_t tick) {
    if (tick != 1) return;
    push(key(SDL_KEYDOWN, SDLK_SPACE));
    push(key(SDL_KEYDOWN, SDLK_SPACE, true));
    push(key(SDL_KEYUP, SDLK_SPACE));
    push(key(SDL_KEYDOWN, SDLK_F11));
    push(key(SDL_KEYUP, SDLK_F11));
    push(key(SDL_KEYDOWN, SDLK_ESCAPE));
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  const std::vector<std::pair<int, bool>> expected = {
      {SDLK_SPACE, true}, {SDLK_SPACE, false}, {SDLK_ESCAPE, true}};
  EXPECT_EQ(observer.keys, expected);
}

TEST_F(WindowPlatformTest, MinimiseAndRestoreReachTheApplicationOnce) {
  observer.lastTick = 2;
  observer.onTick = [this](uint64_t tick) {
    if (tick != 1) return;
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    push(window(SDL_WINDOWEVENT_HIDDEN));  // already in the background
    push(window(SDL_WINDOWEVENT_RESTORED));
    push(window(SDL_WINDOWEVENT_SHOWN));  // already back
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  EXPECT_EQ(app.lifecycle, (std::vector<std::string>{"background", "foreground"}));
  EXPECT_EQ(observer.backgrounds, (std::vector<bool>{true, false}));
}

TEST_F(WindowPlatformTest, ClosingTheWindowEndsTheLoop) {
  observer.lastTick = 1000;
  observer.onTick = [](uint64_t tick) {
    if (tick != 2) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  EXPECT_TRUE(Director::instance().hasEnded());
  EXPECT_EQ(observer.ticks.size(), 2u);
}

TEST_F(WindowPlatformTest, EveryFrameIsDrawnAndPicturesAreReadBeforePresenting) {
  observer.lastTick = 3;
  observer.pictureTicks = {2};
  ASSERT_EQ(platform->run(app, observer), 0);
  EXPECT_EQ(app.counter->draws, 3);
  EXPECT_EQ(observer.pictures, std::vector<uint64_t>{2});
  EXPECT_EQ(observer.steps, std::vector<double>(3, 1.0 / 60));  // fixed step
}

TEST_F(WindowPlatformTest, AfterAStallOneFrameCatchesUpAFewStepsOfTheFixedLength) {
  platform.reset();
  WindowPlatform::Settings settings;  // paced by the real clock
  platform = WindowPlatform::create(settings);
  ASSERT_TRUE(platform) << SDL_GetError();
  observer.lastTick = 8;
  observer.onTick = [](uint64_t tick) {
    if (tick == 2) SDL_Delay(100);  // six steps' worth of stall
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  EXPECT_EQ(observer.steps, std::vector<double>(8, 1.0 / 60));  // every step the fixed length
  // Frames of ticks 1 and 2, one frame of four catch-up steps, then one frame per step.
  EXPECT_LE(app.counter->draws, 5);
  EXPECT_GE(platform->frameStats().work().max, 0.1);  // the stall shows in the figures
}

namespace {

/// A game controller of SDL's virtual kind, plugged in while the game runs.
int plugInVirtualController() {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  return SDL_JoystickAttachVirtualEx(&desc);
}

}  // namespace

TEST_F(WindowPlatformTest, AControllerPluggedInDuringPlayPressesKeysOfItsOwn) {
  static SDL_Joystick* pad = nullptr;
  static int device = -1;
  // The dummy window never has the focus, and SDL drops controller input without it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  observer.lastTick = 12;
  observer.onTick = [](uint64_t tick) {
    if (tick == 1) device = plugInVirtualController();
    if (tick == 2) pad = SDL_JoystickOpen(device);
    if (tick == 4) SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    if (tick == 6) SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    if (tick == 8) SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  const int a = KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A);
  const int start = KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_START);
  const std::vector<std::pair<int, bool>> expected = {{a, true}, {a, false}, {start, true}};
  EXPECT_EQ(observer.keys, expected);
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(device);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}
