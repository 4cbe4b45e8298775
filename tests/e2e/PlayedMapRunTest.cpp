// A map maker's loop: the game started with --map FILE goes straight into an endless run that
// plays that file, or stops at once with one line saying what is wrong with it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace fs = std::filesystem;

namespace {

class PlayedMapRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(FD_BINARY_DIR) / "e2e-map" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir / "my maps");
    for (const char* name : {"tiles.tsx", "tiles.png"})
      fs::copy_file(fs::path(FD_BINARY_DIR) / "assets/map" / name, dir / "my maps" / name);
  }
  /// Runs the game headless with `args`; its exit code, and what it wrote to stderr in `errors`.
  int launch(const std::string& args) {
    const std::string command = "'" FD_GAME_BINARY "' --headless --fixed-step --data-dir '" +
                                (dir / "save").string() + "' " + args + " 2> '" +
                                (dir / "stderr.txt").string() + "' > /dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(dir / "stderr.txt");
    errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir;
  std::string errors;
};

TEST_F(PlayedMapRun, TheRunPlaysTheMapMakersFileOverAndOver) {
  // A shipped map with one object of a type that makes nothing: the warning naming it names the
  // file the run loaded.
  std::ifstream shipped(fs::path(FD_BINARY_DIR) / "assets/map/map0Pass5.tmx");
  std::stringstream text;
  text << shipped.rdbuf();
  std::string map = text.str();
  const std::string group = "name=\"item\">";
  ASSERT_NE(map.find(group), std::string::npos);
  map.insert(map.find(group) + group.size(),
             "<object id=\"900\" x=\"100\" y=\"100\"><properties>"
             "<property name=\"type\" value=\"99\"/></properties></object>");
  const fs::path file = dir / "my maps" / "mine.tmx";
  std::ofstream(file) << map;

  // A new player (who would get the tutorial) and a tutored one (who would get the mode menu).
  for (const bool tutored : {false, true}) {
    SCOPED_TRACE(tutored ? "tutored" : "new player");
    fs::remove_all(dir / "save");
    if (tutored) {
      engine::KeyValueStore save;
      ASSERT_TRUE(save.open(dir / "save"));
      save.setBoolForKey("isFirstPlay", true);  // the first launch is behind this player
      save.setBoolForKey("isTeached", true);
      save.close();
    }
    const std::string state = (dir / "state.json").string();
    ASSERT_EQ(launch("--verbose --autoplay --frames 1500 --map '" + file.string() +
                     "' --dump-state '" + state + "'"),
              0)
        << errors;
    std::ifstream in(state);
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["scene"], "GameScene");
    EXPECT_EQ(dump["global"]["gameMode"], 2);
    EXPECT_GE(dump["run"]["mapCount"].get<int>(), 3);
    EXPECT_EQ(dump["savedKeys"]["isTeached"] == true, tutored)
        << "the tutorial is skipped, not finished";
    // Once for every map after the first plain floor.
    std::istringstream lines(errors);
    int found = 0;
    for (std::string line; std::getline(lines, line);)
      found += line.find(file.string() + ": \"item\" object ") != std::string::npos &&
               line.find(" of type 99 makes nothing") != std::string::npos;
    EXPECT_EQ(found, dump["run"]["mapCount"].get<int>() - 1) << errors;
  }
}

TEST_F(PlayedMapRun, AMapItCannotPlayStopsItWithOneLineNamingTheFile) {
  std::ofstream(dir / "my maps" / "broken.tmx") << "<map orientation=\"orthogonal\"";
  EXPECT_EQ(launch("--frames 3 --map 'my maps/nothere.tmx'"), 1);
  EXPECT_EQ(errors, "flatmate-dash: --map my maps/nothere.tmx: no such file\n");
  const std::string broken = (dir / "my maps" / "broken.tmx").string();
  EXPECT_EQ(launch("--frames 3 --map '" + broken + "'"), 1);
  EXPECT_EQ(errors.rfind("flatmate-dash: --map " + broken +
                             ": not a map the game can read: "
                             "malformed XML",
                         0),
            0u)
      << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

}  // namespace
