/*
 * Drives the program frame by frame around one State object that holds the services, the scenes
 * and the loop settings. Scene requests are only stored in `pending`; the next mainLoop takes
 * them, either swapping at once or parking the scene in `incoming` until the fade reports its
 * midpoint. Each frame then delivers input, advances actions and scheduled callbacks unless
 * paused, and draws. Every swap goes through State::show, including the last one made by reset, so
 * exit, cleanup and enter keep one order.
 */
#include "engine/director/Director.h"

#include "engine/director/ScreenFade.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/schedule/ActionManager.h"
#include "engine/schedule/Scheduler.h"

namespace engine {

namespace {
// Freed only by reset; at a plain process exit the director and its services are not destroyed.
Director* g_director = nullptr;
constexpr double kPausedInterval = 1.0 / 4;
}  // namespace

// Kept out of the header, which therefore needs only forward declarations of the services and
// scenes.
struct Director::State {
  // Services first: they outlive the scenes declared after them when the director is destroyed.
  Scheduler scheduler;
  ActionManager actionManager;
  TouchDispatcher touchDispatcher;
  KeyboardDispatcher keyboardDispatcher;

  Ptr<Scene> running;
  Ptr<Scene> pending;  // asked for, taken at the start of the next frame
  float pendingFade = 0;
  Ptr<Scene> incoming;  // waits behind the fade until the screen is black
  ScreenFade fade;

  bool paused = false;
  bool animating = true;
  bool ended = false;
  double interval = 1.0 / 60;
  double intervalBeforePause = 1.0 / 60;
  Size designSize{1280, 768};
  Renderer* renderer = nullptr;
  uint64_t frames = 0;
  float deltaTime = 0;

  void takePendingScene(float dt);
  void show(Ptr<Scene> scene);
  void deliverInput();
};

Director& Director::instance() {
  if (!g_director) g_director = new Director();
  return *g_director;
}

bool Director::hasInstance() {
  return g_director != nullptr;
}

Director::Director() : state_(std::make_unique<State>()) {}

// Defaulted here, where State is complete, because unique_ptr needs the full type to delete it.
Director::~Director() = default;

void Director::reset() {
  if (!g_director) return;
  State& s = *g_director->state_;
  // Scenes still waiting are dropped first, so they never enter. The running one then exits while
  // instance() still returns this director and its services still work.
  s.pending = nullptr;
  s.incoming = nullptr;
  s.show(nullptr);  // the running scene exits, is cleaned up and released
  s.actionManager.removeAllActions();
  s.scheduler.unscheduleEverything();
  s.touchDispatcher.removeAllDelegates();
  s.keyboardDispatcher.removeAllHandlers();
  // Whatever dies from here on no longer deregisters from the services going away.
  Director* dying = g_director;
  g_director = nullptr;
  delete dying;
}

// --- scenes
// ---------------------------------------------------------------------------------------

void Director::runWithScene(Ptr<Scene> scene) {
  replaceScene(std::move(scene), 0);
}

void Director::replaceScene(Ptr<Scene> scene, float fadeSeconds) {
  // A null scene is ignored and leaves an earlier request in place.
  if (!scene) return;
  state_->pending = std::move(scene);
  state_->pendingFade = fadeSeconds;
}

Scene* Director::getRunningScene() const {
  return state_->running.get();
}

bool Director::isChangingScene() const {
  return state_->pending || state_->fade.isActive();
}

void Director::State::takePendingScene(float dt) {
  // The fade moves on before a new request is looked at, so a fade started below first counts time
  // in the next frame. With a fade of 1 s and frames of 0.25 s, the second frame after the start
  // reaches 0.5 s and swaps the scenes, and the fourth ends the fade.
  if (fade.advance(dt)) show(std::move(incoming));
  if (!pending) return;
  // Taken out before show runs, so a request made from onExit or onEnter lands in `pending` and
  // waits for the next frame.
  Ptr<Scene> next = std::move(pending);
  // With no fade asked for, or no scene to fade from, the swap is immediate. start(0) stops a fade
  // in progress and the scene waiting behind it is dropped, because the newer request wins.
  if (pendingFade <= 0 || !running) {
    fade.start(0);
    incoming = nullptr;
    show(std::move(next));
    return;
  }
  // A replacement while the screen darkens only changes what comes after the black.
  if (!fade.isDarkening()) fade.start(pendingFade);
  incoming = std::move(next);
}

void Director::State::show(Ptr<Scene> scene) {
  // Runs before the old scene exits, so its delegates hear of the cancellation while they are
  // still registered.
  touchDispatcher.cancelAll();  // touches in progress belonged to the old screen
  Ptr<Scene> old = std::move(running);
  if (old) {
    old->onExit();
    old->cleanup();
  }
  // Set before onEnter, so getRunningScene() already returns the new scene inside it.
  running = std::move(scene);
  if (running) running->onEnter();
  // `old` goes here: destroyed unless the game still holds it.
}

// --- frame loop
// -----------------------------------------------------------------------------------

void Director::mainLoop(float dt) {
  State& s = *state_;
  // A stopped loop leaves the pending scene and the queued input untouched until frames run again.
  if (!s.animating) return;
  ++s.frames;
  s.deltaTime = dt;
  s.takePendingScene(dt);
  s.deliverInput();
  // Tested after input is delivered, so a handler that calls pause() or resume() takes effect in
  // this same frame.
  if (!s.paused) {
    s.actionManager.update(dt);
    s.scheduler.update(dt);
  }
  if (s.renderer) drawScene(*s.renderer);
}

void Director::State::deliverInput() {
  if (fade.isActive()) {
    // Nothing reacts to input while the screen changes.
    touchDispatcher.clearQueue();
    keyboardDispatcher.clearQueue();
    return;
  }
  touchDispatcher.dispatchQueued(running.get());
  keyboardDispatcher.dispatchQueued(running.get());
}

void Director::drawScene(Renderer& renderer) {
  State& s = *state_;
  renderer.beginFrame();
  if (s.running) s.running->visit(renderer, Affine::identity(), 255);
  // Filled after the scene so that it covers it; alpha 0 skips the rectangle.
  if (uint8_t alpha = s.fade.overlayAlpha())
    renderer.fillRect(Affine::identity(), s.designSize, {0, 0, 0, alpha});
  renderer.endFrame();
}

void Director::setRenderer(Renderer* renderer) {
  state_->renderer = renderer;
}

uint64_t Director::getTotalFrames() const {
  return state_->frames;
}

float Director::getDeltaTime() const {
  return state_->deltaTime;
}

// --- pausing and the loop
// -------------------------------------------------------------------------

void Director::pause() {
  // A second pause must not save again: it would store 1/4 s as the interval to return to, and
  // resume would leave the game at four frames a second.
  if (state_->paused) return;
  state_->paused = true;
  state_->intervalBeforePause = state_->interval;
  state_->interval = kPausedInterval;
}

void Director::resume() {
  if (!state_->paused) return;
  state_->paused = false;
  // Replaces any interval that was set during the pause.
  state_->interval = state_->intervalBeforePause;
}

bool Director::isPaused() const {
  return state_->paused;
}

void Director::stopAnimation() {
  state_->animating = false;
}

void Director::startAnimation() {
  state_->animating = true;
}

bool Director::isAnimating() const {
  return state_->animating;
}

void Director::setAnimationInterval(double seconds) {
  // Zero, negative and NaN intervals are ignored and the current one stays.
  if (seconds > 0) state_->interval = seconds;
}

double Director::getAnimationInterval() const {
  return state_->interval;
}

void Director::setDesignResolutionSize(Size size) {
  state_->designSize = size;
}

Size Director::getVisibleSize() const {
  return state_->designSize;
}

void Director::end() {
  state_->ended = true;
}

bool Director::hasEnded() const {
  return state_->ended;
}

Scheduler& Director::getScheduler() {
  return state_->scheduler;
}

ActionManager& Director::getActionManager() {
  return state_->actionManager;
}

TouchDispatcher& Director::getTouchDispatcher() {
  return state_->touchDispatcher;
}

KeyboardDispatcher& Director::getKeyboardDispatcher() {
  return state_->keyboardDispatcher;
}

}  // namespace engine
