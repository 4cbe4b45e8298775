#pragma once
// The director owns the running scene, the scheduler, the action manager and the touch dispatcher,
// and runs one frame at a time. Frame order: take a pending scene replacement; deliver queued
// input; unless paused, advance actions, then per-frame updates (registration order), then interval
// callbacks; then draw (when a renderer is attached).

#include <functional>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class TouchDispatcher;
class KeyboardDispatcher;
class Renderer;

class Director {
 public:
  /// The process-wide director (created on first use).
  static Director& instance();
  /// False before the first instance() and while reset() tears the director down: objects that
  /// deregister from engine services in their destructors check it first.
  static bool hasInstance();

  /// Shows `scene` as the first scene (takes effect at the start of the next frame).
  void runWithScene(Ptr<Scene> scene);
  /// Replaces the running scene at the start of the next frame; the old scene exits, is cleaned up
  /// and destroyed. With fadeSeconds > 0 the screen fades through black (first half out, second
  /// in): the old scene keeps running and stays getRunningScene() until the screen is black, then
  /// the new one enters. Input is dropped while a fade runs, and touches in progress are cancelled
  /// when the scenes swap. The latest request wins.
  void replaceScene(Ptr<Scene> scene, float fadeSeconds = 0);
  Scene* getRunningScene() const;
  /// A replacement is asked for or its fade is running: input queued now would be dropped.
  bool isChangingScene() const;

  /// Pausing stops actions, updates and interval callbacks, never input or drawing. While paused
  /// the frame interval becomes 1/4 s to save power unless the game sets it back.
  void pause();
  void resume();
  bool isPaused() const;
  /// Stopping the frame loop (the application went to the background): no frames at all until
  /// startAnimation.
  void stopAnimation();
  void startAnimation();
  bool isAnimating() const;
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const;

  void setDesignResolutionSize(Size size);  ///< exact fit to the window
  Size getVisibleSize() const;              ///< the design size (exact fit shows all of it)
  Vec2 getVisibleOrigin() const { return {}; }
  Size getWinSize() const { return getVisibleSize(); }

  /// Ends the program: the platform leaves its loop after this frame.
  void end();
  bool hasEnded() const;

  /// Runs one frame with frame time `dt` (seconds); does nothing while the loop is stopped. The
  /// platform calls it; tests call it directly.
  void mainLoop(float dt);
  /// Draws one whole frame (beginFrame, the scene, the fade overlay, endFrame) with `renderer`.
  /// Called by mainLoop when a renderer is attached; headless hosts call it only for screenshots.
  void drawScene(Renderer& renderer);
  void setRenderer(Renderer* renderer);
  /// Frames run so far.
  uint64_t getTotalFrames() const;
  /// Frame time of the last frame.
  float getDeltaTime() const;

  Scheduler& getScheduler();
  ActionManager& getActionManager();
  TouchDispatcher& getTouchDispatcher();
  KeyboardDispatcher& getKeyboardDispatcher();

  /// Destroys the scene and every engine service; the next instance() call starts afresh (tests).
  static void reset();

 private:
  Director();
  ~Director();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
