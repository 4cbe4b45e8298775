// The day's task counters as real runs move them: the game itself plays headless (the autoplayer
// runs, a replay stops it at the results) on a save with some of today's progress, and the
// counters are read back from the save file once the game has exited.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

// Today, as the game's clock gives it below: already signed in, so no daily reset runs.
// An energy countdown started "later" than the clock starts again from now, so no unit comes back
// during these runs.
const std::map<std::string, int> kTodaySignedIn = {
    {"isTeached", 1}, {"year", 2026},  {"month", 12}, {"day", 25},  {"currentDiamond", 100},
    {"task1", 4},     {"task2", 1000}, {"task4", 2},  {"task5", 3}, {"preTime", INT32_MAX},
};

class DailyCounters : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(FD_BINARY_DIR) / "e2e-daily-counters" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  /// A save as a first launch leaves it, then with `keys` written over it.
  void prepareSave(std::map<std::string, int> keys) const {
    play("", "--frames 3");
    engine::KeyValueStore save;
    ASSERT_TRUE(save.open(dir / "save"));
    for (const auto& [key, value] : kTodaySignedIn) keys.emplace(key, value);
    for (const auto& [key, value] : keys) save.setIntegerForKey(key, value);
  }
  /// One autoplayed launch that replays `script` too; the state dump it leaves.
  /// Each life of an autoplayed run is left to itself after 30 s, so that the run ends.
  nlohmann::json play(const std::string& script,
                      const std::string& extra = "--autoplay --autoplay-life 30") const {
    const std::string state = (dir / "state.json").string();
    std::string command = "'" FD_GAME_BINARY
                          "' --headless --fixed-step --clock 2026-12-25T12:00:00 --data-dir '" +
                          (dir / "save").string() + "' --dump-state '" + state + "' " + extra;
    if (!script.empty()) {
      std::ofstream(dir / "script.txt") << script;
      command += " --replay '" + (dir / "script.txt").string() + "'";
    }
    command += " > /dev/null 2> '" + (dir / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(state);
    return nlohmann::json::parse(in, nullptr, false);
  }
  /// The four counters as the save file holds them.
  std::map<std::string, int> savedCounters() const {
    engine::KeyValueStore save;
    EXPECT_TRUE(save.open(dir / "save"));
    std::map<std::string, int> counters;
    for (const char* key : {"task1", "task2", "task4", "task5"})
      counters[key] = save.getIntegerForKey(key);
    return counters;
  }
  fs::path dir;
};

// The ready screen's start spends the day's last energy unit and counts a run; the shield taken
// from the run's opening offer is a prop taking effect; the metres of the endless run count when
// it ends.
TEST_F(DailyCounters, AnEndlessRunCountsItsStartItsPropAndItsMetres) {
  prepareSave({{"bloodNum", 1}, {"shopCount1", 1}});
  // Key 2 takes the second offer while it shows; presses before it comes or after it is taken do
  // nothing, so a few spread over the run's first seconds take it once.
  std::string script = "10 wait btn_jump 60\n";
  for (int frame = 20; frame <= 300; frame += 10)
    script += std::to_string(frame) + " key down 2\n" + std::to_string(frame + 1) + " key up 2\n";
  const nlohmann::json state = play(script + "310 wait ButtonBack 900\n320 quit\n");
  ASSERT_TRUE(state.is_object());
  const nlohmann::json& results = state["results"];
  ASSERT_TRUE(results.is_object()) << "the run did not end in its results";
  ASSERT_EQ(results["OverLayer_type"], 0);
  const int metres = results["distance"];
  EXPECT_GT(metres, 0);
  const std::map<std::string, int> expected = {
      {"task1", 4 + 1}, {"task2", 1000 + metres}, {"task4", 2}, {"task5", 3 + 1}};
  EXPECT_EQ(savedCounters(), expected);
}

// A level started from the level map counts no run (it spends no energy) and no metres; passing
// its distance goal counts one level cleared.
TEST_F(DailyCounters, AClearedLevelCountsOneLevelAndNoRunOrMetres) {
  // Without energy the autoplayer plays the highest open level, level 1 here, and goes back
  // after its results.
  prepareSave({{"bloodNum", 0}});
  const nlohmann::json state = play("10 wait ButtonBack 300\n20 quit\n");
  ASSERT_TRUE(state.is_object());
  const nlohmann::json& results = state["results"];
  ASSERT_TRUE(results.is_object()) << "the level did not end in its results";
  ASSERT_EQ(results["OverLayer_type"], 1) << "the autoplayer did not pass level 1";
  const std::map<std::string, int> expected = {
      {"task1", 4}, {"task2", 1000}, {"task4", 2 + 1}, {"task5", 3}};
  EXPECT_EQ(savedCounters(), expected);
}

}  // namespace
