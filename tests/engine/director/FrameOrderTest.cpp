/*
 * Checks the order of the work inside one frame, and what pausing or stopping the director leaves
 * out of it. A stage layer, its child probes and its callbacks all append words to one shared log,
 * and each test compares the whole log with the expected list, so a missing, repeated or misplaced
 * step fails. Input is queued first and reaches the log when a frame runs.
 */
#include <SDL.h>
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/input/KeyboardDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Every kind of work a frame does, each writing to one log.
class Stage : public Layer {
 public:
  // The log is set before the stage can enter a scene, because entering, touches and drawing all
  // write through the pointer unchecked.
  static Ptr<Stage> create(Log* log) {
    Ptr<Stage> stage(new Stage());
    stage->init();
    stage->log_ = log;
    stage->setTouchEnabled(true);
    return stage;
  }
  void onEnter() override {
    log_->push_back("scene replaced");
    Layer::onEnter();
  }
  // Declines the touch, so the Ended event queued after it adds nothing and a tap leaves one
  // entry.
  bool onTouchBegan(Touch*) override {
    log_->push_back("touch");
    return false;
  }
  void draw(Renderer&, const Affine&, Color4B) override { log_->push_back("draw"); }

 private:
  Log* log_ = nullptr;
};

// The callback copies the name and the log pointer, since it runs in later frames, when the
// argument may be gone.
Ptr<Probe> updater(const std::string& name, Log* log) {
  auto probe = Probe::create();
  probe->onUpdate = [=](float) { log->push_back(name); };
  probe->scheduleUpdate();
  return probe;
}

class FrameOrderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    target = OffscreenTarget::create(64, 32);
    ASSERT_TRUE(target) << SDL_GetError();
    renderer = std::make_unique<Renderer>(target->sdl(), director().getVisibleSize());
    director().setRenderer(renderer.get());
  }
  void TearDown() override {
    // The director was given a bare pointer, so it is cleared while the renderer still exists.
    director().setRenderer(nullptr);
    EngineTest::TearDown();
  }
  static void queueInput() {
    director().getTouchDispatcher().queueTouch(TouchPhase::Began, 0, {5, 5});
    director().getTouchDispatcher().queueTouch(TouchPhase::Ended, 0, {5, 5});
    director().getKeyboardDispatcher().queueKey(SDLK_SPACE, true);
  }

  // Declared before the renderer built on it, so that it is destroyed after it.
  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<Renderer> renderer;
  Log log;
};

}  // namespace

TEST_F(FrameOrderTest, ReplacementInputActionsUpdatesTimersThenDrawing) {
  auto next = Scene::create();
  auto stage = Stage::create(&log);
  next->addChild(stage);
  director().getKeyboardDispatcher().addKeyHandler(stage, [&](int, bool) { log.push_back("key"); });
  // Registered in this order; the updates must keep it.
  stage->addChild(updater("first update", &log));
  stage->addChild(updater("second update", &log));
  stage->schedule("timer", [&](float) { log.push_back("interval callback"); });
  stage->runAction(CallFunc::create([&] { log.push_back("action end callback"); }));
  director().replaceScene(next);
  // Queued while the old scene still runs, yet the new stage must get it: the replacement comes
  // before input is delivered.
  queueInput();
  frame();
  EXPECT_EQ(log, (Log{"scene replaced", "touch", "key", "action end callback", "first update",
                      "second update", "interval callback", "draw"}));
  EXPECT_EQ(director().getRunningScene(), next.get());
}

TEST_F(FrameOrderTest, PausingStopsTheWorkButNotInputOrDrawing) {
  auto stage = Stage::create(&log);
  scene->addChild(stage);
  director().getKeyboardDispatcher().addKeyHandler(stage, [&](int, bool) { log.push_back("key"); });
  stage->addChild(updater("update", &log));
  stage->schedule("timer", [&](float) { log.push_back("interval callback"); });
  stage->runAction(RepeatForever::create(
      Sequence::create(DelayTime::create(0), CallFunc::create([&] { log.push_back("action"); }))));
  // Drops the entry that onEnter wrote when the stage joined the running scene.
  log.clear();

  director().pause();
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 0.25);
  queueInput();
  frame();
  EXPECT_EQ(log, (Log{"touch", "key", "draw"}));

  director().setAnimationInterval(1.0 / 60);  // a board that must animate sets it back
  director().resume();
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
  log.clear();
  frame();
  // No input was queued again, so the paused frame's touch and key do not repeat. The endless
  // action runs its callback once in the frame, although its delay is zero.
  EXPECT_EQ(log, (Log{"action", "update", "interval callback", "draw"}));
}

TEST_F(FrameOrderTest, AStoppedLoopRunsNoFrames) {
  scene->addChild(Stage::create(&log));
  log.clear();
  uint64_t before = director().getTotalFrames();
  director().stopAnimation();
  EXPECT_FALSE(director().isAnimating());
  frame();
  EXPECT_EQ(director().getTotalFrames(), before);
  EXPECT_TRUE(log.empty());
  director().startAnimation();
  frame();
  EXPECT_EQ(log, (Log{"draw"}));
}
