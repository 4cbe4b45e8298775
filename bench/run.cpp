// Ten minutes of an endless run (36,000 frames at 1/60 s) on the shipped maps, headless, as the
// host's fixed-step loop runs it: the loading screen loads the run for real, then an autopilot
// jumps over the gaps so that the run goes on and chains map after map. Reports the simulated
// frames per second and the worst single frame, map loads included; a shorter run does the same
// with every frame drawn. Only the director's frames are timed; the autopilot's look-ahead is not
// part of the game and stays off the clock.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/Global.h"
#include "app/SceneWithLayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/BackgroundLoads.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "menus/LoadLayer.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run/RunnerPhysics.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kRunFrames = 36000;

std::shared_ptr<engine::ManualClock> gameClock;

void frame() {
  engine::waitForBackgroundLoads();
  engine::Director::instance().mainLoop(kStep);
  gameClock->advance(kStep);
}

/// The world as the runner's own steps see it this frame.
run::RunnerWorld worldNow(GameLayer& world) {
  run::RunnerWorld now;
  now.containerX = world.getMap()->getPositionX();
  now.mapMoveTime = mapMoveTime;
  now.baseMapMoveTime = baseMapMoveTime;
  now.solidRects = world.getRectVector();
  now.moveRects = world.getMoveRectVector();
  return now;
}

run::RunnerBody bodyNow(const Player& runner) {
  run::RunnerBody body;
  body.position = runner.getPosition();
  body.dropSpeed = runner.getDropSpeed();
  body.jumpCount = runner.getJumpCount();
  body.maxJumpCount = runner.getMaxJumpCount();
  return body;
}

/// Follows the runner without a press until its fall ends; false when it ends in a gap.
bool landsWithoutPressing(run::RunnerBody body, run::RunnerWorld world) {
  const double scroll = run::worldStep(world.mapMoveTime, world.baseMapMoveTime);
  for (int i = 0; i < 600; ++i) {
    world.containerX = static_cast<float>(world.containerX - scroll);  // the world moves first
    const run::RunnerFrameResult result = run::stepRunningFrame(body, world, kStep);
    if (result.died) return false;
    if (result.landed) return true;
  }
  return true;
}

/// Jumps off the last frame of an edge over a gap, and presses again at the top of a jump that
/// would come down in a gap: enough for the shipped maps, which the map checker proves crossable.
void autopilot(GameLayer& world, Player& runner) {
  if (runner.isInDie() || world.getCartoonState() != GameLayer::kRunning) return;
  const run::RunnerBody body = bodyNow(runner);
  const run::RunnerWorld now = worldNow(world);
  if (body.jumpCount == 0 && body.dropSpeed <= 0.4f) {
    run::RunnerBody next = body;
    run::RunnerWorld then = now;
    then.containerX =
        static_cast<float>(then.containerX - run::worldStep(mapMoveTime, baseMapMoveTime));
    run::stepRunningFrame(next, then, kStep);
    const bool leavesTheGround = next.position.y < body.position.y - 0.5f;
    if (leavesTheGround && !landsWithoutPressing(body, now)) runner.doJump();
    return;
  }
  if (body.jumpCount < body.maxJumpCount && body.dropSpeed >= 0 && !landsWithoutPressing(body, now))
    runner.doJump();
}

/// The loading screen into a run, the opening cartoon skipped, until the runner is in the world.
GameLayer* startRun() {
  engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
  engine::AudioEngine::instance().setBackend(std::make_unique<engine::SilentAudioBackend>());
  gameClock = std::make_shared<engine::ManualClock>(1798000000);
  engine::setClock(gameClock);
  engine::Director& director = engine::Director::instance();
  director.setDesignResolutionSize({1280, 768});
  Global& global = Global::instance();
  global.gameMode = 2;
  global.isTeached = true;  // endless mode on the themed maps
  global.currentRole = 1;
  director.runWithScene(getSceneWithLayer(LoadLayer::create(LoadMode::kIntoRun)));
  for (int i = 0; i < 600 && !dynamic_cast<GameScene*>(director.getRunningScene()); ++i) frame();
  auto* scene = dynamic_cast<GameScene*>(director.getRunningScene());
  if (!scene) return nullptr;
  scene->callBack_splash();
  for (int i = 0; i < 200; ++i) {
    GameLayer* world = GameScene::shareGameLayer();
    if (world && world->getCartoonState() == GameLayer::kRunning) return world;
    frame();
  }
  return nullptr;
}

/// Runs `runFrames` frames of the run, drawn into a 1280 × 768 software picture when `drawn`.
void runFor(benchmark::State& state, int runFrames, bool drawn) {
  auto target = engine::OffscreenTarget::create(1280, 768);
  std::unique_ptr<engine::Renderer> renderer;
  for (auto _ : state) {
    GameLayer* world = startRun();
    if (!world || !Player::sharePlayer() || !target) {
      state.SkipWithError("the run did not start (are the assets baked?)");
      return;
    }
    if (drawn) {
      renderer = std::make_unique<engine::Renderer>(target->sdl(),
                                                    engine::Director::instance().getVisibleSize());
      engine::Director::instance().setRenderer(renderer.get());
    }
    const int firstMapCount = world->getMapCount();
    double total = 0, worst = 0, worstMapFrame = 0;
    int frames = 0;
    for (; frames < runFrames; ++frames) {
      Player* runner = Player::sharePlayer();
      if (!runner || runner->isInDie()) break;
      autopilot(*world, *runner);
      const int maps = world->getMapCount();
      const auto begin = std::chrono::steady_clock::now();
      frame();
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      total += seconds;
      worst = std::max(worst, seconds);
      if (world->getMapCount() != maps) worstMapFrame = std::max(worstMapFrame, seconds);
    }
    state.SetIterationTime(total);
    state.counters["frames"] = frames;
    state.counters["maps_chained"] = world->getMapCount() - firstMapCount;
    state.counters["frames_per_s"] = frames / total;
    state.counters["worst_frame_ms"] = worst * 1000;
    state.counters["worst_map_frame_ms"] = worstMapFrame * 1000;
    if (frames < runFrames) state.SkipWithError("the runner died before the time was up");
    engine::Director::instance().setRenderer(nullptr);
    engine::Director::reset();
  }
}

/// Ten minutes simulated as the headless host runs them: nothing drawn.
void BM_TenMinutesOfRunning(benchmark::State& state) {
  runFor(state, 36000, false);
}
BENCHMARK(BM_TenMinutesOfRunning)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// One minute with every frame drawn by the software renderer, as a window shows it.
void BM_OneMinuteOfRunningDrawn(benchmark::State& state) {
  runFor(state, 3600, true);
}
BENCHMARK(BM_OneMinuteOfRunningDrawn)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
