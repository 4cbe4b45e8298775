#pragma once
// Runs the application in a desktop window: a resizable SDL window over which the design area is
// stretched. The game advances in fixed steps of the director's frame interval, scheduled by a
// FixedStepper from the real clock; each display frame runs the steps due and draws the latest
// state. Vsync paces the frames when the display refreshes at one to three times the step rate,
// sleeping until the next step is due otherwise. The mouse is touch 0 and each finger of a
// touch screen a touch of its own (ids from 1); keys go to the keyboard dispatcher, F11 toggles
// full screen; game-controller buttons go to the keyboard dispatcher as keys of their own
// (KeyboardDispatcher::controllerButtonKey), from controllers present at start or plugged in later;
// minimising or hiding the window sends the application to the background, restoring
// it brings it back; closing the window ends the director.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/FixedStepper.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;
struct _SDL_GameController;
union SDL_Event;

namespace engine {

class Director;
class Renderer;

class WindowPlatform : public Platform {
 public:
  struct Settings {
    std::string title = "Flatmate Dash";
    int width = 1280;  ///< window size in pixels
    int height = 768;
    bool fullscreen = false;
    bool fixedStep = false;  ///< one step per frame: a late frame never catches up
  };

  /// Opens the window and its renderer; null (after one error line naming the reason) when either
  /// cannot be created.
  static std::unique_ptr<WindowPlatform> create(const Settings& settings);
  ~WindowPlatform() override;

  int run(Application& app, LoopObserver& observer) override;
  /// The window (owned by the platform).
  SDL_Window* window() const { return window_; }

  /// Window coordinates (pixels from the top left) → design points of the stretched area.
  static Vec2 windowToDesign(float x, float y, int windowWidth, int windowHeight, Size design);

 private:
  explicit WindowPlatform(const Settings& settings);
  /// Handles every pending event; with `waitMs` > 0 first waits that long for one.
  void pumpEvents(int waitMs);
  void handleEvent(const SDL_Event& event);
  void handleWindowEvent(const SDL_Event& event);
  void queueTouch(TouchPhase phase, int id, Vec2 windowPoint);
  void queueFinger(TouchPhase phase, int64_t fingerId, float normalisedX, float normalisedY);
  void toggleFullscreen();
  /// Controllers come and go while the game runs (SDL reports those present at start as added).
  void handleController(const SDL_Event& event);
  void enterBackground(bool background);
  /// One display frame: the steps due, then the latest state drawn. False when the loop ends.
  bool runFrame(Director& director);
  /// Runs logic step `tick_`; draws it when it is the frame's last or its picture is wanted.
  bool runStep(Director& director, bool first, bool last);
  /// A tick while the frame loop is stopped: the window answers events, no step runs.
  bool runStoppedTick(Director& director);
  void recordFrame(double start, bool counted, int steps);
  void draw(Director& director, bool picture);
  void waitForFrame();
  void updateVsync(double interval);

  Settings settings_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  Application* app_ = nullptr;
  LoopObserver* observer_ = nullptr;
  uint64_t tick_ = 0;
  uint64_t inputTick_ = 0;    // the tick whose step will deliver the input being pumped
  uint64_t pictureTick_ = 0;  // the tick whose picture is being drawn (0: none)
  bool inBackground_ = false;
  bool audioEvents_ = false;  // holds the audio subsystem for device hot-plug events
  bool mouseDown_ = false;
  std::map<int64_t, int> fingerIds_;                 // SDL finger → our touch id
  std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
  FixedStepper stepper_;
  double frameStart_ = -1;  // seconds; below 0 when no frame ran since the loop (re)started
  bool followsCountedFrame_ = false;
  double presentStart_ = 0;    // when the frame's work ended and presenting began
  double vsyncInterval_ = -1;  // the interval vsync was last chosen for
  double displayPeriod_ = 0;   // seconds per refresh while vsync paces the frames, else 0
};

}  // namespace engine
