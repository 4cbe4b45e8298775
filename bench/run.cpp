// Ten minutes of an endless run (36,000 frames at 1/60 s) on the shipped maps, headless, as the
// host's fixed-step loop runs it with --autoplay: the loading screen loads the run for real, then
// the autoplayer taps the HUD's buttons so that the run goes on and chains map after map; a death
// is relived at once. Reports the simulated frames per second and the worst single frame, map
// loads included; a shorter run does the same with every frame drawn. Frames are timed in the main
// thread's CPU time, so that other work on the machine does not count; the director's frames and
// the autoplayer's planning are timed apart: the planning is not part of the game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/GameMode.h"
#include "app/Global.h"
#include "app/SavedKeys.h"
#include "app/SceneWithLayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/platform/BackgroundLoads.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "menus/LoadLayer.h"
#include "run/GameLayer.h"
#include "run/GameScene.h"
#include "run/Gift.h"
#include "run/MapSequence.h"
#include "run/Player.h"
#include "run/RunGlobals.h"
#include "run/RunObjectLists.h"
#include "run_ui/AutoPlayer.h"
#include "run_ui/GameUILayer.h"
#include "run_ui/ReliveBoard.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kRunFrames = 36000;

std::shared_ptr<engine::ManualClock> gameClock;

void frame() {
  engine::waitForBackgroundLoads();
  engine::Director::instance().mainLoop(kStep);
  gameClock->advance(kStep);
}

/// The main thread's CPU time: what a frame costs, whatever else the machine is doing.
double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A dead runner comes back as a player tapping "relive" on the relive board does (the board stays
/// over the HUD and takes every touch until it is answered).
void reliveIfDead(Player& runner) {
  if (!runner.isInDie()) return;
  GameUILayer* ui = GameScene::shareUILayer();
  if (!ui) return;
  for (const engine::Ptr<engine::Node>& child : ui->getChildren())
    if (auto* board = dynamic_cast<ReliveBoard*>(child.get()))
      board->callBack(board->getWidgetByName("btn_fuhuo"), engine::ui::TouchEventType::Ended);
}

/// Counts a run's deaths and relives each, frame after frame.
struct Relives {
  int deaths = 0;
  bool wasDead = false;
  /// Before a frame: false once the run is over (no runner, or the world is not `world`).
  bool keepGoing(const GameLayer* world) {
    Player* runner = Player::sharePlayer();
    if (!runner || GameScene::shareGameLayer() != world) return false;
    if (runner->isInDie()) {
      deaths += !wasDead;
      reliveIfDead(*runner);
    }
    wasDead = runner->isInDie();
    return true;
  }
};

/// The loading screen into a run, the opening cartoon skipped, until the runner is in the world.
GameLayer* startRun(int64_t clockStart = 1798000000, int level = 0) {
  engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
  engine::AudioEngine::instance().setBackend(std::make_unique<engine::SilentAudioBackend>());
  gameClock = std::make_shared<engine::ManualClock>(clockStart);
  engine::setClock(gameClock);
  engine::Director& director = engine::Director::instance();
  director.setDesignResolutionSize({1280, 768});
  Global& global = Global::instance();
  global.gameMode = level > 0 ? GameMode::kLevel : GameMode::kEndless;
  global.levelIndex = level;
  global.isTeached = true;  // endless mode on the themed maps
  global.currentRole = 1;
  writeFirstRunValues(engine::KeyValueStore::instance());  // a new player's save, in memory
  engine::KeyValueStore::instance().setBoolForKey(keys::isTeached, true);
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
      renderer = std::make_unique<engine::Renderer>(
          target->sdl(), engine::Director::instance().getVisibleSize(), target->surface());
      engine::Director::instance().setRenderer(renderer.get());
    }
    const int firstMapCount = world->getMapCount();
    double total = 0, worst = 0, worstMapFrame = 0, planning = 0, worstPlan = 0;
    int frames = 0, worstAt = 0;
    Relives relives;
    AutoPlayer autoplay;
    for (; frames < runFrames; ++frames) {
      if (!relives.keepGoing(world)) break;
      const double planBegin = cpuSeconds();
      autoplay.beforeFrame();
      const double planSeconds = cpuSeconds() - planBegin;
      planning += planSeconds;
      worstPlan = std::max(worstPlan, planSeconds);
      const int maps = world->getMapCount();
      const double begin = cpuSeconds();
      frame();
      const double seconds = cpuSeconds() - begin;
      total += seconds;
      if (seconds > worst) worstAt = frames;
      worst = std::max(worst, seconds);
      if (world->getMapCount() != maps) worstMapFrame = std::max(worstMapFrame, seconds);
    }
    state.SetIterationTime(total);
    state.counters["frames"] = frames;
    state.counters["maps_chained"] = world->getMapCount() - firstMapCount;
    state.counters["frames_per_s"] = frames / total;
    state.counters["worst_frame_ms"] = worst * 1000;
    state.counters["worst_map_frame_ms"] = worstMapFrame * 1000;
    state.counters["worst_frame_number"] = worstAt;
    state.counters["deaths_relived"] = relives.deaths;
    if (const GameUILayer* ui = GameScene::shareUILayer()) {
      state.counters["hits_taken"] = ui->getTally().hurtCount;
      state.counters["bonus_bars_filled"] = ui->getBonusCount();
    }
    state.counters["defences_pressed"] = autoplay.defencesPressed();
    state.counters["autoplay_us_per_frame"] = planning / std::max(frames, 1) * 1e6;
    state.counters["autoplay_worst_ms"] = worstPlan * 1000;
    if (frames < runFrames) state.SkipWithError("the run ended before the time was up");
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

/// How long the autoplayer lasts in an endless run without a relive, over 20 runs whose clocks
/// (and so whose maps) differ: the median and the shortest, in seconds of running (at most ten
/// minutes), the hits taken and the runs that filled the bonus bar.
void BM_AutoplaySurvival(benchmark::State& state) {
  constexpr int kRuns = 20, kLimit = 60 * 60 * 10;
  for (auto _ : state) {
    std::vector<double> seconds, hits;
    int fellOrLeftBehind = 0, bonusBarsFilled = 0;
    for (int run = 0; run < kRuns; ++run) {
      GameLayer* world = startRun(1798000000 + 7919 * run);
      if (!world) {
        state.SkipWithError("the run did not start (are the assets baked?)");
        return;
      }
      AutoPlayer autoplay;
      int frames = 0;
      for (; frames < kLimit; ++frames) {
        Player* runner = Player::sharePlayer();
        if (!runner || runner->isInDie()) break;
        autoplay.beforeFrame();
        frame();
      }
      const GameUILayer* ui = GameScene::shareUILayer();
      if (frames < kLimit && ui && ui->getStamina() > 0) ++fellOrLeftBehind;
      if (ui) {
        hits.push_back(ui->getTally().hurtCount);
        bonusBarsFilled += ui->getBonusCount() > 0;
      }
      seconds.push_back(frames / 60.0);
      engine::Director::reset();
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_s"] = (seconds[kRuns / 2 - 1] + seconds[kRuns / 2]) / 2;
    state.counters["shortest_s"] = seconds.front();
    state.counters["deaths_not_by_stamina"] = fellOrLeftBehind;  // hits, falls, left behind
    std::sort(hits.begin(), hits.end());
    if (!hits.empty()) state.counters["median_hits"] = hits[hits.size() / 2];
    state.counters["runs_filling_the_bonus_bar"] = bonusBarsFilled;
  }
}
BENCHMARK(BM_AutoplaySurvival)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The first ten maps of every map set in level mode (levels 1, 2 and 3 play sets 0, 1, 2 from
/// their first map; a level beyond 24 plays set 3), with the distance goal switched off so that
/// the run goes on: the maps each set's run crossed before its first death (at most 10).
void BM_AutoplayFirstTenMapsOfEachSet(benchmark::State& state) {
  constexpr int kLevels[] = {1, 2, 3, 25};
  constexpr int kMaps = 10;
  for (auto _ : state) {
    int allTen = 0;
    for (int set = 0; set < 4; ++set) {
      GameLayer* world = startRun(1798000000, kLevels[set]);
      if (!world) {
        state.SkipWithError("the run did not start (are the assets baked?)");
        return;
      }
      world->unschedule("check");
      AutoPlayer autoplay;
      // Map n + 2 comes when map n has scrolled past the left edge: map 10 is behind the runner.
      while (world->getMapCount() < kMaps + 3) {
        Player* runner = Player::sharePlayer();
        if (!runner || runner->isInDie()) break;
        autoplay.beforeFrame();
        frame();
      }
      const int crossed = std::min(kMaps, std::max(0, world->getMapCount() - 3));
      state.counters["set" + std::to_string(set) + "_maps"] = crossed;
      if (crossed == kMaps) ++allTen;
      engine::Director::reset();
    }
    state.counters["sets_crossed"] = allTen;
  }
}
BENCHMARK(BM_AutoplayFirstTenMapsOfEachSet)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The resident memory of the process, in MB.
double residentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

/// The most objects the world held at once over one stretch of the run: furniture, chasers,
/// traps, missiles and items on stage.
struct ObjectPeaks {
  std::array<std::size_t, 5> counts{};
  void take(const GameLayer& world) {
    const std::array<std::size_t, 5> now{
        enemyList ? enemyList->size() : 0, chaserList ? chaserList->size() : 0,
        trapList ? trapList->size() : 0, fireList ? fireList->size() : 0,
        static_cast<std::size_t>(Gift::countOnStage(world))};
    for (std::size_t i = 0; i < now.size(); ++i) counts[i] = std::max(counts[i], now[i]);
  }
};

/// The level map with the most objects in its "enemy", "item" and "fire" groups.
std::string densestMap(int& objects) {
  engine::FileUtils::instance().setAssetRoot(FD_BINARY_DIR "/assets");
  std::string densest;
  objects = -1;
  for (int set = 0; set < 4; ++set) {
    for (int number = 0; number <= run::lastMapNumberOfSet(set); ++number) {
      const std::string file =
          "map/map" + std::to_string(set) + "Pass" + std::to_string(number) + ".tmx";
      engine::Ptr<engine::TMXTiledMap> map = engine::TMXTiledMap::create(file);
      if (!map) continue;
      int count = 0;
      for (const char* group : {"enemy", "item", "fire"})
        if (const engine::TMXObjectGroup* found = map->objectGroupNamed(group))
          count += static_cast<int>(found->getObjects().size());
      if (count > objects) objects = count, densest = file;
    }
  }
  return densest;
}

/// The shipped map with the most objects (map0Pass77 today: 36 items, 3 missiles, 2 pieces of
/// furniture), chained over and over for ten minutes of an endless run under the autoplayer:
/// the worst frame, and whether the object lists or the memory grow from the first minute to the
/// last (each minute's peak counts; resident memory after the first and the last minute).
void BM_DensestMapTenMinutes(benchmark::State& state) {
  constexpr int kMinute = 3600;
  for (auto _ : state) {
    int objects = 0;
    const std::string densest = densestMap(objects);
    state.SetLabel(densest);
    state.counters["map_objects"] = objects;
    run::setPlayedMap(densest);
    GameLayer* world = startRun();
    if (!world) {
      run::setPlayedMap({});
      state.SkipWithError("the run did not start (are the assets baked?)");
      return;
    }
    AutoPlayer autoplay;
    ObjectPeaks firstMinute, lastMinute;
    double worst = 0, memoryAfterFirst = 0;
    int frames = 0;
    Relives relives;
    for (; frames < kRunFrames; ++frames) {
      if (!relives.keepGoing(world)) break;
      autoplay.beforeFrame();
      const double begin = cpuSeconds();
      frame();
      worst = std::max(worst, cpuSeconds() - begin);
      if (frames < kMinute) firstMinute.take(*world);
      if (frames >= kRunFrames - kMinute) lastMinute.take(*world);
      if (frames == kMinute) memoryAfterFirst = residentMegabytes();
    }
    const char* names[] = {"enemyList", "chaserList", "trapList", "fireList", "items"};
    for (std::size_t i = 0; i < 5; ++i) {
      state.counters[std::string(names[i]) + "_peak_first_min"] =
          static_cast<double>(firstMinute.counts[i]);
      state.counters[std::string(names[i]) + "_peak_last_min"] =
          static_cast<double>(lastMinute.counts[i]);
    }
    state.counters["frames"] = frames;
    state.counters["maps_chained"] = world->getMapCount();
    state.counters["deaths_relived"] = relives.deaths;
    state.counters["worst_frame_ms"] = worst * 1000;
    state.counters["rss_after_first_min_mb"] = memoryAfterFirst;
    state.counters["rss_at_end_mb"] = residentMegabytes();
    run::setPlayedMap({});
    if (frames < kRunFrames) state.SkipWithError("the run ended before the time was up");
    engine::Director::reset();
  }
}
BENCHMARK(BM_DensestMapTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
