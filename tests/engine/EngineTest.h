#pragma once
// Shared fixture of the engine tests: a fresh director with an empty running scene, stepped frame
// by frame at 60 frames per second.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

constexpr float kFrame = 1.0f / 60;

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::reset();
    Ptr<Scene> first = Scene::create();
    scene = first.get();
    director().runWithScene(first);
    frame();
  }
  void TearDown() override { Director::reset(); }

  static Director& director() { return Director::instance(); }
  static void frame(float dt = kFrame) { director().mainLoop(dt); }
  static void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) frame(dt);
  }

  Scene* scene = nullptr;  // owned by the director
};

/// A node that tells when it dies and runs a function as its per-frame update.
class Probe : public Node {
 public:
  static Ptr<Probe> create(bool* destroyed = nullptr) {
    Ptr<Probe> probe(new Probe());
    probe->destroyed_ = destroyed;
    return probe;
  }
  ~Probe() override {
    if (destroyed_) *destroyed_ = true;
  }
  void update(float dt) override {
    if (onUpdate) onUpdate(dt);
  }

  std::function<void(float)> onUpdate;

 private:
  bool* destroyed_ = nullptr;
};

/// Collects what happened, in order.
using Log = std::vector<std::string>;

}  // namespace engine::testing
