#include "host/Host.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/LargeBlocks.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/LargeBlockReturn.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/storage/KeyValueStore.h"
#include "host/HostLoop.h"
#include "host/HostOptions.h"
#include "host/HostPaths.h"
#include "host/PlayedMap.h"
#include "host/StateDump.h"
#include "host/WindowSettings.h"
#include "run/MapSequence.h"
#include "run_ui/KeyBindings.h"

#ifndef FD_INSTALL_PREFIX
#define FD_INSTALL_PREFIX "/usr/local"
#endif

namespace host {
namespace {

SDL_Window* currentWindow = nullptr;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

int usageError(const std::string& program, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n%s", program.c_str(), message.c_str(), usageText(program).c_str());
  return kExitUsage;
}

// Points the engine's file lookups at the asset tree; false when --assets names no directory.
bool setUpAssets(const HostOptions& options) {
  std::filesystem::path root;
  if (!options.assetsDir.empty()) {
    root = options.assetsDir;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return false;
  } else {
    const auto candidates = assetCandidates(binaryDirectory(), FD_INSTALL_PREFIX);
    if (auto found = findAssets(candidates)) {
      root = *found;
    } else {
      root = candidates.front();
      std::string tried;
      for (const auto& candidate : candidates)
        tried += (tried.empty() ? "" : ", ") + candidate.string();
      engine::logWarning("no asset tree at any of " + tried);
    }
  }
  engine::FileUtils::instance().setAssetRoot(root.string());
  return true;
}

std::optional<std::filesystem::path> dataDirectory(const HostOptions& options) {
  if (!options.dataDir.empty()) return std::filesystem::path(options.dataDir);
  return defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

// The save, and beside it the player's files: keys.txt (the run's keys).
void openSave(const HostOptions& options) {
  const std::optional<std::filesystem::path> dir = dataDirectory(options);
  if (!dir) {
    engine::logNotice(
        "no data directory (neither XDG_DATA_HOME nor HOME is set): progress will not be saved");
    return;
  }
  engine::KeyValueStore::instance().open(*dir);  // says itself what it could not do
  loadKeyBindings(*dir / "keys.txt");
}

// window.txt in the data directory: the window as it was left, the fit the player chose. The
// command line's --window and --fullscreen come first.
WindowSettings readWindowSettings(const HostOptions& options) {
  WindowSettings settings;
  if (const auto dir = dataDirectory(options)) {
    const std::filesystem::path file = *dir / "window.txt";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& problem : applyWindowSettings(text.str(), file.string(), settings))
      engine::logNotice(problem);
  }
  if (options.windowSizeGiven)
    settings.width = options.windowWidth, settings.height = options.windowHeight;
  if (options.fullscreen) settings.fullscreen = true;
  return settings;
}

void writeWindowSettings(const HostOptions& options, const WindowSettings& settings) {
  const auto dir = dataDirectory(options);
  if (!dir) return;
  std::ofstream out(*dir / "window.txt");
  out << windowSettingsText(settings);  // a read-only place keeps no file: the next launch guesses
}

std::unique_ptr<engine::Platform> makePlatform(const HostOptions& options,
                                               const WindowSettings& kept) {
  currentWindow = nullptr;
  if (options.headless) {
    engine::HeadlessPlatform::Settings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    return std::make_unique<engine::HeadlessPlatform>(settings);
  }
  engine::WindowPlatform::Settings settings;
  settings.width = kept.width;
  settings.height = kept.height;
  settings.fullscreen = kept.fullscreen;
  settings.fit = kept.fit;
  settings.fixedStep = options.fixedStep;
  auto platform = engine::WindowPlatform::create(settings);
  if (platform) currentWindow = platform->window();
  return platform;
}

// Prepares the loop's automation; false (after one error line) when a file cannot be used.
bool setUpAutomation(const HostOptions& options, HostLoop& loop) {
  std::string error;
  if (!options.replayPath.empty()) {
    auto events = loadReplay(options.replayPath, error);
    if (!events) {
      engine::logError(error);
      return false;
    }
    loop.setReplay(std::make_unique<ReplayPlayer>(std::move(*events), options.replayPath));
  }
  if (!options.recordPath.empty()) {
    auto recorder = InputRecorder::open(options.recordPath, error);
    if (!recorder) {
      engine::logError(error);
      return false;
    }
    loop.setRecorder(std::move(recorder));
  }
  if (options.clockStart) {
    auto clock = std::make_shared<engine::ManualClock>(*options.clockStart);
    engine::setClock(clock);
    loop.setClock(clock);
  }
  return true;
}

// --map: the run plays the player's map; false (after one line naming it and the reason) when the
// game could not play it.
bool setUpPlayedMap(const std::string& program, const std::string& path) {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(path, error).lexically_normal();
  const std::string problem = error ? error.message() : playedMapProblem(file.string());
  if (!problem.empty()) {
    std::fprintf(stderr, "%s: --map %s: %s\n", program.c_str(), path.c_str(), problem.c_str());
    return false;
  }
  run::setPlayedMap(file.string());
  return true;
}

int runApplication(const HostOptions& options, const ApplicationFactory& makeApplication) {
  // Read once: its bad lines are reported once, and its fit is written back as the player left it.
  const WindowSettings kept = options.headless ? WindowSettings{} : readWindowSettings(options);
  std::unique_ptr<engine::Platform> platform = makePlatform(options, kept);
  if (!platform) return kExitFailure;  // the platform said why
  std::unique_ptr<engine::Application> app = makeApplication();
  HostLoop loop(*app, options);
  if (!setUpAutomation(options, loop)) return kExitFailure;

  int code = platform->run(*app, loop);
  if (auto* window = dynamic_cast<engine::WindowPlatform*>(platform.get())) {
    WindowSettings left = kept;
    const engine::WindowPlatform::WindowState state = window->windowState();
    left.width = state.width, left.height = state.height, left.fullscreen = state.fullscreen;
    writeWindowSettings(options, left);
  }
  engine::logInfo(platform->frameStats().summary());  // with --verbose
  loop.reportMissedScreenshots();
  loop.writeFrameTimes();
  if (!options.dumpStatePath.empty()) {
    std::string error;
    if (!writeStateDump(options.dumpStatePath, loop.ticks(), error)) {
      engine::logError(error);
      code = kExitFailure;
    }
  }
  // Scenes go before the platform's renderer, the application last (it may end the audio).
  engine::Director::reset();
  platform.reset();
  currentWindow = nullptr;
  app.reset();
  engine::AudioEngine::instance().end();
  return code != 0 ? code : loop.exitCode();
}

}  // namespace

SDL_Window* hostWindow() {
  return currentWindow;
}

int runHost(int argc, char** argv, const ApplicationFactory& makeApplication) {
  engine::returnLargeBlocksToSystem();
  engine::LargeBlocks::serveSdlAllocations();
  const std::string program =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("flatmate-dash");
  const ParsedOptions parsed = parseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.ok) return usageError(program, parsed.error);
  if (parsed.helpRequested) {
    std::fputs(usageText(program).c_str(), stdout);
    return 0;
  }
  const HostOptions& options = parsed.options;
  engine::setVerbose(options.verbose);
  if (!setUpAssets(options))
    return usageError(program, "--assets: no directory " + options.assetsDir);
  if (!options.mapPath.empty() && !setUpPlayedMap(program, options.mapPath)) return kExitFailure;
  openSave(options);
  // Headless runs must not depend on (or wait for) a sound device.
  if (options.headless)
    engine::AudioEngine::instance().setBackend(std::make_unique<engine::SilentAudioBackend>());
  setHostOptions(options);
  return runApplication(options, makeApplication);
}

}  // namespace host
