/*
 * Checks when a scene change takes effect, what becomes of the old scene and its touches, and what
 * a director reset clears. The call only requests a replacement; later frames carry it out, at
 * once or halfway through a fade. Probes planted in scenes set a flag on destruction, and pixels
 * read back from an offscreen target show how dark a fade is.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/EngineTest.h"

using namespace engine;
using namespace engine::testing;

namespace {

// A scene holding a probe, so that its destruction shows.
Ptr<Scene> sceneWithProbe(bool* destroyed) {
  auto s = Scene::create();
  // The flag may be null when the caller does not watch the scene; otherwise it must outlive the
  // probe, which writes to it.
  s->addChild(Probe::create(destroyed));
  return s;
}

}  // namespace

using SceneReplacementTest = EngineTest;

TEST_F(SceneReplacementTest, ReplacingTakesEffectNextFrameAndDestroysTheOldScene) {
  bool firstGone = false, secondGone = false;
  director().replaceScene(sceneWithProbe(&firstGone));
  EXPECT_EQ(director().getRunningScene(), scene) << "not before the next frame";
  frame();
  Scene* first = director().getRunningScene();
  EXPECT_TRUE(first->isRunning());
  director().replaceScene(sceneWithProbe(&secondGone));
  frame();
  EXPECT_TRUE(firstGone);
  EXPECT_FALSE(secondGone);
  // The second scene was made while the first still existed, so their addresses differ. The old
  // pointer is compared here but no longer followed.
  EXPECT_NE(director().getRunningScene(), first);
  // The second scene goes the same way, while its probe's flag is still alive to be told.
  director().replaceScene(Scene::create());
  frame();
  EXPECT_TRUE(secondGone);
}

// Both scenes are plain white, so any darkness in the pixels comes from the fade. After the
// starting frame, 0.5 s is 30 frames of 1/60 s, which puts the midpoint at the 15th.
TEST_F(SceneReplacementTest, AFadeSwapsTheScenesWhenTheScreenIsBlack) {
  auto target = OffscreenTarget::create(32, 32);
  ASSERT_TRUE(target) << SDL_GetError();
  Renderer renderer(target->sdl(), director().getVisibleSize());
  auto white = [] {
    auto s = Scene::create();
    s->addChild(LayerColor::create({255, 255, 255, 255}));
    return s;
  };
  director().replaceScene(white());
  frame();
  bool oldGone = false;
  auto next = sceneWithProbe(nullptr);
  next->addChild(LayerColor::create({255, 255, 255, 255}));
  Scene* old = director().getRunningScene();
  old->addChild(Probe::create(&oldGone));
  director().replaceScene(next, 0.5f);

  frame();  // the fade starts: nothing is dark yet
  director().drawScene(renderer);
  EXPECT_EQ(target->pixel(16, 16), (Color4B{255, 255, 255, 255}));
  frames(14);  // 14 frames into the fade: darkening, the old scene still shown
  EXPECT_EQ(director().getRunningScene(), old);
  director().drawScene(renderer);
  // One frame short of black, a linear fade leaves 1/15 of the light: 255 / 15 = 17, between the
  // two bounds.
  EXPECT_LT(target->pixel(16, 16).r, 40);
  EXPECT_GT(target->pixel(16, 16).r, 0);
  frame();  // the midpoint: black, and the new scene takes over
  EXPECT_TRUE(oldGone);
  EXPECT_EQ(director().getRunningScene(), next.get());
  director().drawScene(renderer);
  EXPECT_EQ(target->pixel(16, 16), (Color4B{0, 0, 0, 255}));
  frames(15);  // uncovered
  director().drawScene(renderer);
  EXPECT_EQ(target->pixel(16, 16), (Color4B{255, 255, 255, 255}));
}

// Touch 0 is claimed before the fade, so it gets one cancellation and its later Ended goes
// nowhere. Touch 1 begins during the fade and is never seen, not even by the claiming layer.
TEST_F(SceneReplacementTest, TouchesDuringAFadeAreDroppedAndTouchesInProgressCancelled) {
  struct Claimer : Layer {
    Log* log;
    bool onTouchBegan(Touch*) override {
      log->push_back("began");
      return true;
    }
    void onTouchEnded(Touch*) override { log->push_back("ended"); }
    void onTouchCancelled(Touch*) override { log->push_back("cancelled"); }
  };
  Log log;
  Ptr<Claimer> layer(new Claimer());
  layer->init();
  layer->log = &log;
  layer->setTouchEnabled(true);
  scene->addChild(layer);
  auto& touches = director().getTouchDispatcher();
  touches.queueTouch(TouchPhase::Began, 0, {1, 1});
  frame();
  director().replaceScene(Scene::create(), 0.2f);
  touches.queueTouch(TouchPhase::Began, 1, {1, 1});
  frames(3);
  touches.queueTouch(TouchPhase::Ended, 0, {1, 1});
  frames(20);
  EXPECT_EQ(log, (Log{"began", "cancelled"}));
}

// Works without the fixture, so it resets the shared director itself before and after.
TEST(DirectorTest, DesignSizeEndAndReset) {
  Director::reset();
  Director& director = Director::instance();
  EXPECT_EQ(director.getVisibleSize(), (Size{1280, 768}));
  director.setDesignResolutionSize({640, 480});
  EXPECT_EQ(director.getWinSize(), (Size{640, 480}));
  EXPECT_FALSE(director.hasEnded());
  director.end();
  EXPECT_TRUE(director.hasEnded());
  bool destroyed = false;
  director.runWithScene(sceneWithProbe(&destroyed));
  director.mainLoop(kFrame);
  // The reset destroys the running scene, whose probe writes to the local flag, so it has to
  // happen inside this test.
  Director::reset();
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(Director::instance().hasEnded());
  EXPECT_EQ(Director::instance().getVisibleSize(), (Size{1280, 768}));
  Director::reset();
}
