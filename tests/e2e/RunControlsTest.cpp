// Plays the start of a run with the game itself, headless: a new player's first run (the tutorial
// maps) driven by replayed keys and taps on the HUD, and the same run played by --autoplay. The
// state dump says what the HUD counted.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

class RunControls : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(FD_BINARY_DIR) / "e2e-run-controls" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  /// Runs `frames` headless frames of a first launch with `extra` options; the state dump.
  nlohmann::json play(int frames, const std::string& extra) const {
    const std::string state = (dir / "state.json").string();
    const std::string command =
        "'" FD_GAME_BINARY "' --headless --fixed-step --frames " + std::to_string(frames) +
        " --clock 2026-12-25T12:00:00 --data-dir '" + (dir / "save").string() + "' --dump-state '" +
        state + "' " + extra + " > /dev/null 2> '" + (dir / "stderr.txt").string() + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(state);
    return nlohmann::json::parse(in, nullptr, false);
  }
  /// A returning player's save: the first launch's values, the tutorial done, `energy` units held.
  void writeReturningSave(int energy) const {
    play(5, "");  // writes the first-run values
    engine::KeyValueStore save;
    ASSERT_TRUE(save.open(dir / "save"));
    save.setBoolForKey("isTeached", true);
    save.setIntegerForKey("bloodNum", energy);
    save.setIntegerForKey("preTime", 0x7fffffff);  // in the future: the countdown starts at launch
    save.close();
  }
  /// The screens of a --frame-times file ("tick ms screen board time"), each once per visit, in
  /// order.
  static std::vector<std::string> screensVisited(const fs::path& frameTimes) {
    std::vector<std::string> screens;
    std::ifstream in(frameTimes);
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string tick, milliseconds, screen;
      std::getline(fields, tick, '\t');
      std::getline(fields, milliseconds, '\t');
      std::getline(fields, screen, '\t');
      if (screens.empty() || screens.back() != screen) screens.push_back(screen);
    }
    return screens;
  }
  std::string write(const std::string& name, const std::string& text) const {
    const fs::path path = dir / name;
    std::ofstream(path) << text;
    return path.string();
  }
  fs::path dir;
};

TEST_F(RunControls, KeysAndTapsOnTheJumpButtonJumpAndAreCounted) {
  // The runner is in the world by frame 440 and the tutorial's first lesson comes near at about
  // frame 497 (from then on only the pause button reacts); each press before it is a jump (or a
  // press that comes too late) and one counted release. The run is still on screen at frame 700.
  const std::string script = write("run.txt",
                                   "450 key down Space\n"
                                   "456 key up Space\n"
                                   "462 tap btn_jump\n"
                                   "470 key down W\n"
                                   "471 key up W\n"
                                   "478 touch began 1 1100 300\n"
                                   "482 touch ended 1 1100 300\n");
  const nlohmann::json state = play(700, "--replay '" + script + "'");
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["scene"], "GameScene");
  const nlohmann::json& run = state["run"];
  ASSERT_TRUE(run.is_object());
  EXPECT_EQ(run["hud"]["jumpsMade"], 4);
  EXPECT_GT(run["hud"]["distance"], 0);
  for (const char* member :
       {"taskIndex", "tasksDone", "taskSeconds", "pillowThrows", "pillowLevel"})
    EXPECT_EQ(run["hud"][member], 0) << member << ": nothing started in the tutorial";
}

// A first launch is the tutorial: the autoplayer answers each lesson (its jumps are the lessons')
// and crosses the maps between them.
TEST_F(RunControls, AutoplayCrossesTheFirstMapsThroughTheLessons) {
  // Idle, the runner stands frozen at the first lesson from frame 540 on.
  const nlohmann::json state = play(1500, "--autoplay");
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["scene"], "GameScene");
  const nlohmann::json& run = state["run"];
  ASSERT_TRUE(run.is_object());
  EXPECT_EQ(run["player"]["inDie"], false);
  EXPECT_GE(run["mapCount"], 4);
}

// Past the tutorial the autoplayer picks endless mode, starts a run from the ready screen (an
// energy unit), jumps by the HUD's button and takes the relive board's offer when it falls.
TEST_F(RunControls, AutoplayGoesOnFromTheTutorialIntoAnEndlessRunAndRelives) {
  // Each life is left to itself after 30 s: the autoplayer alone would outlast the test.
  const nlohmann::json state = play(9000, "--autoplay --autoplay-life 30");
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["savedKeys"]["isTeached"], true);
  EXPECT_EQ(state["savedKeys"]["bloodNum"], 9) << "one run started from the ready screen";
  EXPECT_EQ(state["savedKeys"]["mianfeifuhuo_count"], 1) << "a relive was taken";
  EXPECT_EQ(state["scene"], "GameScene");
  ASSERT_TRUE(state["run"].is_object());
  EXPECT_GT(state["run"]["hud"]["jumpsMade"], 0);
}

// Without energy for an endless run the autoplayer plays the levels, which are free: level 1 from
// the level map; won, back to the map (which gives the energy unit back) and on to level 2; won
// again, it spends that unit to go straight on to level 3.
TEST_F(RunControls, AutoplayWithoutEnergyPlaysTheLevelsOneAfterAnother) {
  writeReturningSave(0);
  const fs::path frameTimes = dir / "frames.txt";
  const nlohmann::json state = play(7000, "--autoplay --frame-times '" + frameTimes.string() + "'");
  ASSERT_TRUE(state.is_object());
  const std::vector<std::string> run = {"LoadLayer", "GameScene", "LoadLayer", "OverLayer"};
  std::vector<std::string> expected = {"StartScene", "ChooseModLayer", "ChooseLevelLayer",
                                       "MainScene"};
  expected.insert(expected.end(), run.begin(), run.end());  // level 1
  expected.insert(expected.end(), {"ChooseLevelLayer", "MainScene"});
  expected.insert(expected.end(), run.begin(), run.end());      // level 2
  expected.insert(expected.end(), {"LoadLayer", "GameScene"});  // level 3
  EXPECT_EQ(screensVisited(frameTimes), expected);
  const nlohmann::json& saved = state["savedKeys"];
  EXPECT_EQ(saved["levelindex"], 3);
  EXPECT_GE(saved["pingXing1"], 1);
  EXPECT_GE(saved["pingXing2"], 1);
  EXPECT_EQ(saved["bloodNum"], 0) << "level 1's unit back, spent on going on after level 2";
}

// With energy the autoplayer plays endless runs, and from a run's results it goes straight on to
// the next one (an energy unit each) without the menus in between. (The autoplayer drinks,
// dodges and defends: each life is left to itself after 30 s, so that the first run ends.)
TEST_F(RunControls, AutoplayGoesFromAnEndlessRunsResultsIntoTheNextRun) {
  writeReturningSave(2);
  const fs::path frameTimes = dir / "frames.txt";
  const nlohmann::json state =
      play(30000, "--autoplay --autoplay-life 30 --frame-times '" + frameTimes.string() + "'");
  ASSERT_TRUE(state.is_object());
  const std::vector<std::string> expected = {"StartScene", "ChooseModLayer", "MainScene",
                                             "LoadLayer",  "GameScene",      "LoadLayer",
                                             "OverLayer",  "LoadLayer",      "GameScene"};
  std::vector<std::string> visited = screensVisited(frameTimes);
  ASSERT_GE(visited.size(), expected.size()) << "the first run is still going on";
  visited.resize(expected.size());
  EXPECT_EQ(visited, expected);
}

// An autoplayed endless run goes through a bonus stage: it pelts the boss while the stage lasts
// and comes out running, with the next boss's turn to come. (A levelled character fills the bonus
// bar sooner.)
TEST_F(RunControls, AutoplayPeltsTheBossInABonusStageAndComesOut) {
  writeReturningSave(1);
  {
    engine::KeyValueStore save;
    ASSERT_TRUE(save.open(dir / "save"));
    save.setIntegerForKey("contentLevel1", 10);
    save.setIntegerForKey("skillLevel5", 10);
  }
  const std::string script =
      write("bonus.txt", "10 wait btn_screen 300\n11 wait btn_jump 30\n12 quit\n");
  const nlohmann::json state = play(40000, "--autoplay --replay '" + script + "'");
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["global"]["nextBossIndex"], 1) << "one stage over";
  const nlohmann::json& run = state["run"];
  ASSERT_TRUE(run.is_object());
  EXPECT_EQ(run["inGold"], false);
  EXPECT_EQ(run["hud"]["bonusCount"], 1);
  EXPECT_GE(run["hud"]["pillowLevel"], 1) << "the taps threw pillows";
  EXPECT_EQ(run["player"]["inDie"], false);
}

}  // namespace
