// Runs the game itself headless and reads its state dump: the application shell's start-up as a
// player's first launch and the launches after it see it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

namespace {

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(FD_BINARY_DIR) / "e2e-game" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  /// Runs a few headless frames with `extra` options; the state dump it leaves, parsed.
  nlohmann::json launch(const std::string& extra) const {
    std::string state = (dir / "state.json").string();
    std::string command = "'" FD_GAME_BINARY "' --headless --frames 3 --fixed-step --data-dir '" +
                          (dir / "save").string() + "' --dump-state '" + state + "' " + extra +
                          " > /dev/null 2>&1";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(state);
    return nlohmann::json::parse(in, nullptr, false);
  }
  fs::path dir;
};

TEST_F(GameRun, FirstLaunchWritesTheNewInstallationAndTheHostSoundRulesEveryLaunch) {
  nlohmann::json first = launch("--host-sound 0");
  ASSERT_TRUE(first.is_object());
  EXPECT_EQ(first["global"]["gameMode"], 1);
  EXPECT_EQ(first["global"]["currentRole"], 1);
  EXPECT_EQ(first["savedKeys"]["currentMoney"], 1000);
  EXPECT_EQ(first["savedKeys"]["bloodNum"], 10);
  EXPECT_EQ(first["savedKeys"]["isFirstPlay"], true);
  EXPECT_EQ(first["savedKeys"]["isMusic"], false);
  EXPECT_EQ(first["savedKeys"]["isSound"], false);

  nlohmann::json kept = launch("");  // no option: the player's switches stay as they are
  EXPECT_EQ(kept["savedKeys"]["isMusic"], false);
  nlohmann::json on = launch("--host-sound 1");
  EXPECT_EQ(on["savedKeys"]["isMusic"], true);
  EXPECT_EQ(on["savedKeys"]["isSound"], true);
}

}  // namespace
