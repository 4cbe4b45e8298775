// The engine core's share of a frame: per-frame updates, interval callbacks, running actions and
// the transform visit of the tree, for 2,000 nodes. Target: a whole frame under 1 ms.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kGroups = 20;
constexpr int kPerGroup = 100;  // 20 × 100 = 2,000 nodes under 20 group nodes
constexpr float kFrame = 1.0f / 60;

// A node that drifts a little every frame, as world objects do.
class Drifter : public Node {
 public:
  static Ptr<Drifter> create() { return Ptr<Drifter>(new Drifter()); }
  void update(float dt) override { setPositionX(getPositionX() - 9.3f * dt); }
};

struct Work {
  bool updates = false, timers = false, actions = false;
};

// A running scene with 2,000 nodes doing the chosen kinds of work.
void buildScene(Work work) {
  Director::reset();
  auto scene = Scene::create();
  for (int g = 0; g < kGroups; ++g) {
    auto group = Node::create();
    group->setPosition(float(g * 60), 100);
    group->setRotation(float(g));
    scene->addChild(group, g % 3);
    for (int i = 0; i < kPerGroup; ++i) {
      auto node = Drifter::create();
      node->setContentSize({64, 64});
      node->setAnchorPoint({0.5f, 0.5f});
      node->setPosition(float(i * 12), float(i % 10) * 50);
      node->setScale(i % 2 ? 1.0f : -1.0f);
      if (work.updates) node->scheduleUpdate();
      if (work.timers)
        node->schedule(
            "tick", [](float) {}, i % 2 ? 0 : 0.5f);
      if (work.actions)
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5f, {0, 20}), EaseSineInOut::create(MoveBy::create(0.5f, {0, -20})),
            CallFunc::create([] {}))));
      group->addChild(node, i % 5 - 2);
    }
  }
  Director::instance().runWithScene(scene);
  Director::instance().mainLoop(kFrame);
}

void runFrames(benchmark::State& state, Work work) {
  buildScene(work);
  for (auto _ : state) Director::instance().mainLoop(kFrame);
  state.counters["nodes"] = kGroups * kPerGroup;
  Director::reset();
}

void BM_Updates(benchmark::State& state) {
  runFrames(state, {.updates = true});
}
void BM_IntervalCallbacks(benchmark::State& state) {
  runFrames(state, {.timers = true});
}
void BM_Actions(benchmark::State& state) {
  runFrames(state, {.actions = true});
}

// Only the transform visit: plain nodes draw nothing, so this is the tree walk itself.
void BM_Visit(benchmark::State& state) {
  buildScene({});
  auto target = OffscreenTarget::create(64, 64);
  if (!target) return state.SkipWithError(SDL_GetError());
  Renderer renderer(target->sdl(), Director::instance().getVisibleSize(), target->surface());
  Scene* scene = Director::instance().getRunningScene();
  for (auto _ : state) scene->visit(renderer, Affine::identity(), 255);
  Director::reset();
}

// A whole frame of all of it, visit included.
void BM_Frame(benchmark::State& state) {
  buildScene({.updates = true, .timers = true, .actions = true});
  auto target = OffscreenTarget::create(64, 64);
  if (!target) return state.SkipWithError(SDL_GetError());
  Renderer renderer(target->sdl(), Director::instance().getVisibleSize(), target->surface());
  Scene* scene = Director::instance().getRunningScene();
  for (auto _ : state) {
    Director::instance().mainLoop(kFrame);
    scene->visit(renderer, Affine::identity(), 255);
  }
  Director::reset();
}

}  // namespace

BENCHMARK(BM_Updates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntervalCallbacks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Actions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Visit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
