#include "engine/platform/WindowPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/TextureCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/RenderDriverChoice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr double kFixedStep = 1.0 / 60;
// While the frame loop is stopped the window still answers, a few times a second.
constexpr int kStoppedWaitMs = 100;
constexpr int kMouseTouchId = 0;

// Tries only the display servers the environment names (a Wayland probe without one prints its
// own complaint), then the console. SDL_VIDEODRIVER, when set, decides instead.
void chooseVideoDrivers() {
  if (SDL_getenv("SDL_VIDEODRIVER")) return;
  std::string drivers;
  if (SDL_getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
  if (SDL_getenv("DISPLAY")) drivers += "x11,";
  drivers += "KMSDRM";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Without a display SDL falls back to drivers whose windows nobody sees; only someone who asks
// for one of those by name (SDL_VIDEODRIVER) gets it.
bool hasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  return (name != "offscreen" && name != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

bool onX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string(driver) == "x11";
}

// SDL's first renderer that works, or its software one where there is no GPU to draw with
// (RenderDriverChoice.h says why); should that fail, SDL's own choice after all.
SDL_Renderer* createRenderer(SDL_Window* window) {
  if (wantsSoftwareRenderer(SDL_GetHint(SDL_HINT_RENDER_DRIVER), hasGpuToDrawWith(), onX11())) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
    logWarning(std::string("no software renderer for the window: ") + SDL_GetError());
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
  return SDL_CreateRenderer(window, -1, 0);
}

}  // namespace

std::unique_ptr<WindowPlatform> WindowPlatform::create(const Settings& settings) {
  // Touch screens give touches of their own: SDL must not also turn them into mouse events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // the design area is stretched
  chooseVideoDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  if (!hasDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    logError("cannot open a window: no display was found (--headless runs without one)");
    return nullptr;
  }
  // SDL's software renderer hands each finished picture to the window. X11 takes it as it is
  // (shared memory); otherwise SDL passes it through a second, OpenGL renderer, which on a machine
  // without a GPU (Mesa's software GL) costs about as much as drawing the frame did.
  if (onX11()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Game controllers, through SDL's own mapping database; without them the game still plays.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    logWarning(std::string("no game controllers: ") + SDL_GetError());
  std::unique_ptr<WindowPlatform> platform(new WindowPlatform(settings));
  // Held for the window's life, so that sound devices plugged in later are reported even while
  // none is open; a machine without sound plays silent.
  platform->audioEvents_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  platform->window_ =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       settings.width, settings.height, flags);
  if (!platform->window_) {
    logError(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  platform->sdlRenderer_ = createRenderer(platform->window_);
  if (!platform->sdlRenderer_) {
    logError(std::string("cannot create a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  // Making the renderer may hide and show the window again: that is no trip to the background.
  SDL_FlushEvent(SDL_WINDOWEVENT);
  return platform;
}

WindowPlatform::WindowPlatform(const Settings& settings)
    : settings_(settings),
      windowedWidth_(settings.width),
      windowedHeight_(settings.height),
      stepper_(kFixedStep, settings.fixedStep ? 1 : FixedStepper::kDefaultMaxStepsPerFrame) {}

WindowPlatform::~WindowPlatform() {
  renderer_.reset();
  if (sdlRenderer_) {
    Texture::forgetRenderer(sdlRenderer_);
    SDL_DestroyRenderer(sdlRenderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (audioEvents_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 WindowPlatform::windowToDesign(float x, float y, int windowWidth, int windowHeight,
                                    Size design, DesignFit fit) {
  const DesignViewport view = fitDesign(design, float(windowWidth), float(windowHeight), fit);
  if (view.width <= 0) return {};
  return {(x - view.x) / view.pixelsPerPointX, design.height - (y - view.y) / view.pixelsPerPointY};
}

WindowPlatform::WindowState WindowPlatform::windowState() const {
  return {windowedWidth_, windowedHeight_, isFullscreen()};
}

bool WindowPlatform::isFullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int WindowPlatform::run(Application& app, LoopObserver& observer) {
  app_ = &app;
  observer_ = &observer;
  Director& director = Director::instance();
  director.setRenderer(nullptr);  // the platform draws once per display frame
  // The pictures the launch asks for (the title's) are uploaded ahead like any later ones.
  TextureCache::instance().uploadAhead(sdlRenderer_, 0);
  if (!app.applicationDidFinishLaunching()) {
    logError("the application did not launch");
    return 1;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_, director.getVisibleSize());
  renderer_->setFit(settings_.fit);
  // The window's pixels (on X11 its shared memory too) come into being with the first picture
  // shown: shown here, black, they are no part of the title's first frame.
  renderer_->beginFrame({0, 0, 0, 255});
  renderer_->endFrame();
  renderer_->setBeforePresent([this] {
    presentStart_ = monotonicSeconds();
    if (pictureTick_) observer_->onPicture(pictureTick_, *renderer_);
  });
  bool running = true;
  while (running && !director.hasEnded()) {
    running = director.isAnimating() ? runFrame(director) : runStoppedTick(director);
  }
  app_ = nullptr;
  observer_ = nullptr;
  return 0;
}

bool WindowPlatform::runFrame(Director& director) {
  const double interval = director.getAnimationInterval();
  stepper_.setStep(interval);
  updateVsync(interval);
  waitForFrame();
  const double start = monotonicSeconds();
  presentStart_ = start;
  // A picture decoded in the background goes to the renderer before anything draws it.
  TextureCache::instance().uploadAhead(sdlRenderer_);
  const int steps = stepper_.stepsFor(start);
  bool running = true;
  if (steps == 0) {
    // A display faster than the steps: nothing new to run, the latest state is shown again.
    inputTick_ = tick_ + 1;
    pumpEvents(0);
    draw(director, false);
  }
  int ran = 0;  // fewer than due when the loop ends in this frame
  for (; ran < steps && running; ++ran) {
    running = runStep(director, ran == 0, ran == steps - 1) && !director.hasEnded();
  }
  recordFrame(start, interval <= kFixedStep * 1.01, ran);
  return running;
}

bool WindowPlatform::runStep(Director& director, bool first, bool last) {
  ++tick_;
  inputTick_ = tick_;
  if (!observer_->beforeTick(tick_)) return false;
  const bool picture = observer_->wantsPicture(tick_);
  renderer_->setDesignSize(director.getVisibleSize());
  if (first) pumpEvents(0);
  director.mainLoop(float(stepper_.step()));
  if (last || picture) draw(director, picture);
  return observer_->afterTick(tick_, stepper_.step());
}

bool WindowPlatform::runStoppedTick(Director& director) {
  ++tick_;
  inputTick_ = tick_;
  if (!observer_->beforeTick(tick_)) return false;
  stepper_.restart();  // the first frame after a stop runs one step at once
  frameStart_ = -1;
  followsCountedFrame_ = false;
  const double before = monotonicSeconds();
  pumpEvents(kStoppedWaitMs);
  if (observer_->wantsPicture(tick_)) draw(director, true);
  return observer_->afterTick(tick_, monotonicSeconds() - before);
}

void WindowPlatform::recordFrame(double start, bool counted, int steps) {
  // The slow interval of a paused game saves power: it is no frame time worth counting.
  const double work = std::max(0.0, presentStart_ - start);
  if (counted && followsCountedFrame_) {
    stats_.addFrame(start - frameStart_, work, steps);
  } else if (counted) {
    stats_.addFirstFrame(work, steps);
  }
  followsCountedFrame_ = counted;
  frameStart_ = start;
  observer_->onFrameTimed(tick_, work);
}

void WindowPlatform::draw(Director& director, bool picture) {
  pictureTick_ = picture ? tick_ : 0;
  renderer_->setDesignSize(director.getVisibleSize());
  director.drawScene(*renderer_);
  pictureTick_ = 0;
}

void WindowPlatform::waitForFrame() {
  // Vsync blocks in the present; the wait only keeps a driver that ignores it from spinning.
  const double due = displayPeriod_ > 0 ? frameStart_ + displayPeriod_ / 2 : stepper_.nextDue();
  // Sleep in whole milliseconds: a frame may start up to a millisecond late, never early.
  for (double now = monotonicSeconds(); frameStart_ >= 0 && now < due; now = monotonicSeconds()) {
    SDL_Delay(Uint32(std::max(1.0, std::floor((due - now) * 1000))));
  }
}

void WindowPlatform::updateVsync(double interval) {
  if (interval == vsyncInterval_) return;
  vsyncInterval_ = interval;
  // Vsync paces frames well when the display refreshes once to three times per step (each
  // refresh then shows the latest state); slower, the steps would wait on it, and much faster,
  // most frames would redraw the same picture.
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  const bool known =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  const double refreshesPerStep = known ? mode.refresh_rate * interval : 0;
  const bool vsync = refreshesPerStep > 0.95 && refreshesPerStep < 3.05;
  displayPeriod_ = vsync ? 1.0 / mode.refresh_rate : 0;
  stepper_.setDisplayPeriod(displayPeriod_);
  SDL_RenderSetVSync(sdlRenderer_, vsync ? 1 : 0);
}

void WindowPlatform::pumpEvents(int waitMs) {
  SDL_Event event;
  if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) handleEvent(event);
  while (SDL_PollEvent(&event)) handleEvent(event);
}

void WindowPlatform::handleController(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is the device index here; the other events name the joystick instance.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) break;
      const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (controllers_.count(id)) {
        SDL_GameControllerClose(controller);  // reported twice: already open
        break;
      }
      controllers_[id] = controller;
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(event.cdevice.which);
      if (it == controllers_.end()) break;
      SDL_GameControllerClose(it->second);
      controllers_.erase(it);
      // A flat battery or a pulled cable must not leave a run going on without its player.
      if (!inBackground_) app_->applicationShouldPause();
      break;
    }
    default: {
      // Buttons travel as keys, so that the game maps them with the keyboard.
      const bool pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
      const int key = KeyboardDispatcher::controllerButtonKey(event.cbutton.button);
      Director::instance().getKeyboardDispatcher().queueKey(key, pressed);
      observer_->onKey(inputTick_, key, pressed);
      break;
    }
  }
}

void WindowPlatform::handleEvent(const SDL_Event& event) {
  Director& director = Director::instance();
  switch (event.type) {
    case SDL_QUIT:
      director.end();
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event);
      break;
    // Only a device the game opened is reported lost; recording devices are none of ours.
    case SDL_AUDIODEVICEREMOVED:
      if (!event.adevice.iscapture) AudioEngine::instance().outputDeviceLost();
      break;
    case SDL_AUDIODEVICEADDED:
      if (!event.adevice.iscapture) AudioEngine::instance().outputDeviceAdded();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool pressed = event.type == SDL_KEYDOWN;
      if (event.key.repeat) break;  // a held key is one press
      const int key = event.key.keysym.sym;
      if (key == SDLK_F11) {
        if (pressed) toggleFullscreen();
        break;
      }
      director.getKeyboardDispatcher().queueKey(key, pressed);
      observer_->onKey(inputTick_, key, pressed);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      handleController(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      queueTouch(TouchPhase::Began, kMouseTouchId, {float(event.button.x), float(event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      queueTouch(TouchPhase::Moved, kMouseTouchId, {float(event.motion.x), float(event.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_)
        break;
      mouseDown_ = false;
      queueTouch(TouchPhase::Ended, kMouseTouchId, {float(event.button.x), float(event.button.y)});
      break;
    case SDL_FINGERDOWN:
      queueFinger(TouchPhase::Began, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y);
      break;
    case SDL_FINGERMOTION:
      queueFinger(TouchPhase::Moved, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y);
      break;
    case SDL_FINGERUP:
      queueFinger(TouchPhase::Ended, event.tfinger.fingerId, event.tfinger.x, event.tfinger.y);
      break;
    default:
      break;
  }
}

void WindowPlatform::handleWindowEvent(const SDL_Event& event) {
  // Message boxes (the quit question) are windows too: only our own window says where we are.
  if (event.window.windowID != SDL_GetWindowID(window_)) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      enterBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      enterBackground(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Full screen is the desktop's size, not the player's: the window size kept is the last
      // one the window had on the desktop.
      if (!isFullscreen())
        windowedWidth_ = event.window.data1, windowedHeight_ = event.window.data2;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Another window took the keys: a run must not go on unattended behind it.
      if (!inBackground_) app_->applicationShouldPause();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // No frames run while the loop is stopped: keep the window's picture anyway.
      if (!Director::instance().isAnimating()) Director::instance().drawScene(*renderer_);
      break;
    default:
      break;
  }
}

void WindowPlatform::enterBackground(bool background) {
  if (background == inBackground_) return;
  inBackground_ = background;
  if (background) {
    app_->applicationDidEnterBackground();
  } else {
    app_->applicationWillEnterForeground();
  }
  observer_->onLifecycle(inputTick_, background);
}

void WindowPlatform::queueTouch(TouchPhase phase, int id, Vec2 windowPoint) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Vec2 design = windowToDesign(windowPoint.x, windowPoint.y, w, h,
                                     Director::instance().getVisibleSize(), settings_.fit);
  Director::instance().getTouchDispatcher().queueTouch(phase, id, design);
  observer_->onTouch(inputTick_, phase, id, design);
}

void WindowPlatform::queueFinger(TouchPhase phase, int64_t fingerId, float normalisedX,
                                 float normalisedY) {
  auto known = fingerIds_.find(fingerId);
  if (phase == TouchPhase::Began && known == fingerIds_.end()) {
    auto taken = [this](int id) {
      return std::any_of(fingerIds_.begin(), fingerIds_.end(),
                         [id](const auto& entry) { return entry.second == id; });
    };
    int id = kMouseTouchId + 1;  // the lowest id no finger holds
    while (taken(id)) ++id;
    known = fingerIds_.emplace(fingerId, id).first;
  }
  if (known == fingerIds_.end()) return;  // a finger that began before the window saw it
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  queueTouch(phase, known->second, {normalisedX * float(w), normalisedY * float(h)});
  if (phase == TouchPhase::Ended) fingerIds_.erase(known);
}

void WindowPlatform::toggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
