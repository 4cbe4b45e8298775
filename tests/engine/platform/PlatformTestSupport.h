/*
 * Gives platform tests a scripted application and an observer that both steers and records the
 * loop. On launch the application hands the Director a scene whose node counts draws; the platform
 * then calls the observer around each tick, where a test's onTick hook can push events or change
 * the Director. Tests set the inputs (launches, lastTick, pictureTicks, onTick) before run and
 * read the records after it.
 */
#pragma once
// An application and a loop observer for platform tests: the application shows a scene with one
// node that counts its draws; the observer records what the platform tells it and stops the loop
// after a given tick.

#include <functional>
#include <vector>

#include "engine/director/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/LoopObserver.h"
#include "engine/scene/Scene.h"

namespace platformtest {

class DrawCounter : public engine::Node {
 public:
  void draw(engine::Renderer&, const engine::Affine&, engine::Color4B) override { ++draws; }
  int draws = 0;
};

class TestApp : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    if (!launches) return false;
    auto scene = engine::Scene::create();
    engine::Ptr<DrawCounter> node(new DrawCounter());
    // Kept as a raw pointer for reading draws after run, so it must not be used once the scene is
    // gone; it stays null when launches is false.
    counter = node.get();
    scene->addChild(node);
    engine::Director::instance().runWithScene(scene);
    return true;
  }
  void applicationDidEnterBackground() override { lifecycle.push_back("background"); }
  void applicationWillEnterForeground() override { lifecycle.push_back("foreground"); }
  void applicationShouldPause() override { lifecycle.push_back("pause"); }

  bool launches = true;
  DrawCounter* counter = nullptr;  // owned by the scene
  std::vector<std::string> lifecycle;
};

struct TouchSeen {
  uint64_t tick;
  engine::TouchPhase phase;
  int id;
  engine::Vec2 point;
};

class RecordingObserver : public engine::LoopObserver {
 public:
  bool beforeTick(uint64_t tick) override {
    // Recorded before the hook runs, so a tick whose hook ends the loop is still counted.
    ticks.push_back(tick);
    if (onTick) onTick(tick);
    return true;
  }
  bool afterTick(uint64_t tick, double seconds) override {
    steps.push_back(seconds);
    // The tick equal to lastTick still runs in full: with lastTick 5, ticks 1 to 4 return true and
    // 5 returns false.
    return tick < lastTick;
  }
  bool wantsPicture(uint64_t tick) override {
    for (uint64_t t : pictureTicks) {
      if (t == tick) return true;
    }
    return false;
  }
  void onPicture(uint64_t tick, engine::Renderer&) override { pictures.push_back(tick); }
  void onTouch(uint64_t tick, engine::TouchPhase phase, int id, engine::Vec2 point) override {
    touches.push_back({tick, phase, id, point});
  }
  void onKey(uint64_t, int keycode, bool pressed) override { keys.push_back({keycode, pressed}); }
  void onLifecycle(uint64_t, bool background) override { backgrounds.push_back(background); }

  uint64_t lastTick = 1;
  std::vector<uint64_t> pictureTicks;
  std::function<void(uint64_t)> onTick;

  std::vector<uint64_t> ticks, pictures;
  std::vector<double> steps;
  std::vector<TouchSeen> touches;
  std::vector<std::pair<int, bool>> keys;
  std::vector<bool> backgrounds;
};

}  // namespace platformtest
