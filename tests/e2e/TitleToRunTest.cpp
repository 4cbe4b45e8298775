// Runs the game headless at the fixed step from a first launch through the title and the loading
// screen into the tutorial run, and checks the state it leaves and the pictures it takes.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/PictureCompare.h"

namespace fs = std::filesystem;

namespace {

// Frames of a first launch: the title until 2 s and its loads, the loading screen, the run.
constexpr int kTitleFrame = 100, kLoadingFrame = 140, kRunFrame = 480;

class TitleToRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(FD_BINARY_DIR) / "e2e-title-to-run" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  std::string file(const std::string& name) const { return (dir / name).string(); }

  /// A first launch (a save of its own) of `kRunFrame` frames; pictures are named after `tag`.
  int launch(const std::string& tag) const {
    std::string command = "'" FD_GAME_BINARY "' --headless --fixed-step --frames " +
                          std::to_string(kRunFrame) + " --clock 2026-12-23T12:00 --data-dir '" +
                          file(tag + "-save") + "' --dump-state '" + file(tag + "-state.json") +
                          "'";
    for (auto [frame, name] : {std::pair{kTitleFrame, "title"}, std::pair{kLoadingFrame, "loading"},
                               std::pair{kRunFrame, "run"}})
      command += " --screenshot " + std::to_string(frame) + ":'" + picture(tag, name) + "'";
    command += " > '" + file(tag + "-out.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string picture(const std::string& tag, const std::string& name) const {
    return file(tag + "-" + name + ".png");
  }

  fs::path dir;
};

/// The share of the picture taken by its most common colour, and the number of colours.
std::pair<double, size_t> colourSpread(SDL_Surface* picture) {
  std::map<uint32_t, long> counts;
  for (int y = 0; y < picture->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
    for (int x = 0; x < picture->w; ++x) ++counts[row[x]];
  }
  long most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return {double(most) / (picture->w * picture->h), counts.size()};
}

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                    static_cast<const uint8_t*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
      return false;
  return true;
}

TEST_F(TitleToRun, AFirstLaunchReachesTheTutorialRunAndEveryScreenIsDrawn) {
  ASSERT_EQ(launch("first"), 0);
  std::ifstream in(file("first-state.json"));
  const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(state.is_discarded());
  EXPECT_EQ(state["frames"], kRunFrame);
  EXPECT_EQ(state["scene"], "GameScene");
  const std::vector<std::string> layers = state["layers"];
  for (const char* layer : {"BackgroundLayer", "GameLayer", "FrontGroundLayer"})
    EXPECT_NE(std::find(layers.begin(), layers.end(), layer), layers.end()) << layer;
  EXPECT_EQ(state["global"]["isInRun"], 1);
  EXPECT_EQ(state["global"]["gameMode"], 2);  // the tutorial is an endless run
  EXPECT_EQ(state["global"]["isTeached"], false);
  // Every screen on the way found the widgets it asked its layout for.
  EXPECT_EQ(state["missingWidgets"], nlohmann::json::array()) << state["missingWidgets"].dump();

  for (const char* name : {"title", "loading", "run"}) {
    testsupport::SurfacePtr shot = testsupport::loadRGBA(picture("first", name));
    ASSERT_TRUE(shot) << name;
    EXPECT_EQ(shot->w, 1280);
    EXPECT_EQ(shot->h, 768);
    const auto [largestShare, colours] = colourSpread(shot.get());
    EXPECT_LT(largestShare, 0.5) << name << ": mostly one colour";
    EXPECT_GT(colours, 500u) << name << ": hardly any picture";
  }
}

TEST_F(TitleToRun, TwoLaunchesWithTheSameClockShowTheSameFrames) {
  // The loads finish on worker threads; at the fixed step the host waits for them before every
  // frame, so their completions, the screens' changes and the pictures repeat exactly.
  ASSERT_EQ(launch("one"), 0);
  ASSERT_EQ(launch("two"), 0);
  for (const char* name : {"loading", "run"}) {
    testsupport::SurfacePtr one = testsupport::loadRGBA(picture("one", name));
    testsupport::SurfacePtr two = testsupport::loadRGBA(picture("two", name));
    EXPECT_TRUE(samePixels(one.get(), two.get())) << name;
  }
}

}  // namespace
