/*
 * Checks the window platform end to end: synthetic SDL events go in, and touches, keys, lifecycle
 * calls and drawn frames come out through the observer and the application. Most tests push events
 * from onTick at a chosen tick, let run handle them, and compare the records afterwards. The
 * platform handles the queue after beforeTick, so events pushed there take effect in the same
 * tick. The SDL hints, the Director and the audio engine are shared by the process, so tests that
 * change them put them back.
 */
#include "engine/platform/WindowPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <algorithm>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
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
  // Window y grows downwards and design y upwards: (320, 96) in 640x384 gives x = 320 / 640 * 1280
  // = 640 and y = 768 - 96 / 384 * 768 = 576. A window of size 0 must give the origin instead of
  // dividing by zero.
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPlatform::windowToDesign(c.x, c.y, c.w, c.h, design), c.expected)
        << c.x << "," << c.y << " in " << c.w << "x" << c.h;
  }
}

// The real window platform over SDL's dummy video driver, fed with synthetic events.
class WindowPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video subsystem starts, so it has to be set before the
    // platform is created; the last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Director::reset();
    Director::instance().setDesignResolutionSize({1280, 768});
    WindowPlatform::Settings settings;
    // Half the design size on each side, so a window point counts for two design points in the
    // expected touches.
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

  // Taken by value so that callers can pass a temporary; SDL copies the event into its queue.
  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the fields must be written through the member that belongs to the
    // type. The motion event's button state stays 0, so the platform can know of a drag only from
    // the button event before it.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which, e.motion.x = x, e.motion.y = y;
    } else {
      e.button.which = which, e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window, not in points: (0.25, 0.5) is design
  // point (320, 384).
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
  // Not static like the other makers, because the event must carry the ID of this platform's
  // window.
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
  // Ten events give seven touches. The mouse press at (320, 96) doubles to x 640 and flips to y
  // 768 - 192 = 576. Finger 9001 gets id 1 and 77 gets id 2; once 9001 lifts, finger 5 takes id 1
  // while 77 still holds 2.
  const Expected expected[] = {
      {TouchPhase::Began, 0, {640, 576}},  {TouchPhase::Moved, 0, {660, 576}},
      {TouchPhase::Ended, 0, {660, 576}},  {TouchPhase::Began, 1, {320, 384}},
      {TouchPhase::Began, 2, {1280, 768}}, {TouchPhase::Ended, 1, {320, 384}},
      {TouchPhase::Began, 1, {640, 384}},
  };
  // Must stop the test on a mismatch, since the loop below indexes the recorded touches by the
  // expected count.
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
  // Both halves of F11 are withheld, so the game sees no release without its press.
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

TEST_F(WindowPlatformTest, LosingTheFocusAsksForAPauseUnlessTheWindowIsAlreadyAway) {
  observer.lastTick = 2;
  observer.onTick = [this](uint64_t tick) {
    if (tick != 1) return;
    push(window(SDL_WINDOWEVENT_FOCUS_GAINED));  // coming back resumes nothing by itself
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));
    push(window(SDL_WINDOWEVENT_MINIMIZED));
    push(window(SDL_WINDOWEVENT_FOCUS_LOST));  // minimising took the focus: background already
    push(window(SDL_WINDOWEVENT_RESTORED));
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  // The first focus loss gives the single pause; the second comes while the window is minimised
  // and adds nothing.
  EXPECT_EQ(app.lifecycle, (std::vector<std::string>{"pause", "background", "foreground"}));
}

// A headset unplugged: silence, then sound again when a device is plugged in; microphones coming
// and going change nothing.
TEST_F(WindowPlatformTest, SoundDevicesPluggedInAndOutReachTheAudioEngine) {
  AudioEngine& audio = AudioEngine::instance();
  // The engine outlives each test, so whatever an earlier one left open is ended before the opener
  // is replaced.
  audio.end();
  bool present = true;
  int opens = 0;
  audio.setDeviceOpener([&]() -> std::unique_ptr<AudioBackend> {
    ++opens;
    return present ? std::make_unique<RecordingAudioBackend>() : nullptr;
  });
  auto device = [](Uint32 type, bool capture) {
    SDL_Event e{};
    e.type = type;
    e.adevice.which = 7;
    e.adevice.iscapture = capture;
    return e;
  };
  std::vector<std::pair<int, bool>> seen;  // opens and waiting, at ticks 2 to 4
  observer.lastTick = 4;
  observer.onTick = [&](uint64_t tick) {
    // Noted before this tick pushes its own events, so each entry shows the effect of the previous
    // tick's events.
    if (tick > 1) seen.push_back({opens, audio.isWaitingForDevice()});
    if (tick == 1) {
      audio.playEffect("music/jump.ogg");
      present = false;
      push(device(SDL_AUDIODEVICEREMOVED, true));
      push(device(SDL_AUDIODEVICEREMOVED, false));
    } else if (tick == 2) {
      present = true;
      push(device(SDL_AUDIODEVICEADDED, true));
    } else if (tick == 3) {
      push(device(SDL_AUDIODEVICEADDED, false));
    }
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  const bool waitingAtEnd = audio.isWaitingForDevice();
  const int opensAtEnd = opens;
  audio.end();
  // The test's opener captures local variables by reference, so it must be replaced before they go
  // out of scope. The results were copied above, before end could change them.
  audio.setDeviceOpener([] { return MixerAudioBackend::open(); });
  // The opener counts failed tries too. Removing the playback device leaves 2 opens and the engine
  // waiting; the microphone added at tick 2 changes neither; the playback device added at tick 3
  // brings the third open and ends the wait.
  EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, true}, {2, true}, {3, false}}));
  EXPECT_EQ(opensAtEnd, 3);
  EXPECT_FALSE(waitingAtEnd);
}

// A controller plugged in mid-game plays at once; pulling it out asks for a pause.
TEST_F(WindowPlatformTest, AControllerWorksWhenPluggedInAndItsUnplugAsksForAPause) {
  // The dummy driver's window never has the focus, without which SDL holds controller input back.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  int device = -1;
  observer.lastTick = 4;
  observer.onTick = [&](uint64_t tick) {
    if (tick == 1) {
      device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
      // A failed ASSERT here leaves only the lambda; the loop still runs on to lastTick.
      ASSERT_GE(device, 0) << SDL_GetError();
    } else if (tick == 2) {
      // SDL finds a joystick by instance ID only if it is already open, so a null result means the
      // platform did not open it during tick 1.
      SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
      ASSERT_NE(stick, nullptr) << "the platform did not open the new controller";
      SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    } else if (tick == 3) {
      SDL_JoystickDetachVirtual(device);
    }
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  const int buttonA = KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A);
  // Counts presses alone, so a release reported when the controller is pulled out does not matter.
  EXPECT_EQ(std::count(observer.keys.begin(), observer.keys.end(), std::make_pair(buttonA, true)),
            1);
  EXPECT_EQ(app.lifecycle, (std::vector<std::string>{"pause"}));
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(WindowPlatformTest, ClosingTheWindowEndsTheLoop) {
  // A bound far beyond the expected 2 ticks, so the loop still finishes if the quit event has no
  // effect.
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
  // Three draws for one wanted picture: unlike the headless platform, the window draws whether or
  // not a picture is asked for.
  EXPECT_EQ(app.counter->draws, 3);
  EXPECT_EQ(observer.pictures, std::vector<uint64_t>{2});
  EXPECT_EQ(observer.steps, std::vector<double>(3, 1.0 / 60));  // fixed step
}

TEST_F(WindowPlatformTest, AfterAStallOneFrameCatchesUpAFewStepsOfTheFixedLength) {
  // The fixture's platform goes first, so that two are not alive at once.
  platform.reset();
  WindowPlatform::Settings settings;  // paced by the real clock
  platform = WindowPlatform::create(settings);
  ASSERT_TRUE(platform) << SDL_GetError();
  observer.lastTick = 8;
  observer.onTick = [](uint64_t tick) {
    if (tick == 2) SDL_Delay(100);  // six steps' worth of stall
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  // The stall changes how many steps a frame takes, not their length. Ticks 3 to 6 share one draw,
  // so eight ticks need 1 + 1 + 1 + 2 = 5 draws, where one draw per tick would make 8.
  EXPECT_EQ(observer.steps, std::vector<double>(8, 1.0 / 60));  // every step the fixed length
  // Frames of ticks 1 and 2, one frame of four catch-up steps, then one frame per step.
  EXPECT_LE(app.counter->draws, 5);
  EXPECT_GE(platform->frameStats().work().max, 0.1);  // the stall shows in the figures
}

namespace {

/// A game controller of SDL's virtual kind, plugged in while the game runs.
int plugInVirtualController() {
  // Zeroed first so that unset callbacks are null; SDL checks the version field before it accepts
  // the description. The result is a device index, negative on failure.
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
  // Static so that the lambda can use them without capturing; ticks 1 and 2 assign both again if
  // the test is repeated.
  static SDL_Joystick* pad = nullptr;
  static int device = -1;
  // The dummy window never has the focus, and SDL drops controller input without it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  observer.lastTick = 12;
  observer.onTick = [](uint64_t tick) {
    if (tick == 1) device = plugInVirtualController();
    // Opened a tick after plugging in, as a hold of the test's own beside the platform's; it is
    // closed after the run.
    if (tick == 2) pad = SDL_JoystickOpen(device);
    // Setting a virtual button only stores its state until SDL next updates its joysticks. Press
    // and release therefore fall on different ticks; within one update the press would be lost.
    if (tick == 4) SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    if (tick == 6) SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 0);
    if (tick == 8) SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, 1);
  };
  ASSERT_EQ(platform->run(app, observer), 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  const int a = KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_A);
  const int start = KeyboardDispatcher::controllerButtonKey(SDL_CONTROLLER_BUTTON_START);
  // START is still held when the loop ends at tick 12, so it has a press and no release.
  const std::vector<std::pair<int, bool>> expected = {{a, true}, {a, false}, {start, true}};
  EXPECT_EQ(observer.keys, expected);
  // The test gives up its own hold, then removes the device so that later tests do not find it
  // plugged in.
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(device);
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}
