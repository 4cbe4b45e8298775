#include "host/PlayedMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class PlayedMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(FD_BINARY_DIR) / "played-map" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The shipped tileset, copied beside the maps as a map maker would.
    for (const char* name : {"tiles.tsx", "tiles.png"})
      fs::copy_file(fs::path(FD_BINARY_DIR) / "assets/map" / name, dir / name);
  }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  fs::path dir;
};

/// A map of `columns` x 12 tiles of 64 with `inside` after its first line.
std::string mapText(int columns, const std::string& inside,
                    const std::string& tileset = "<tileset firstgid=\"1\" source=\"tiles.tsx\"/>",
                    const std::string& orientation = "orthogonal") {
  return "<?xml version=\"1.0\"?>\n<map version=\"1.10\" orientation=\"" + orientation +
         "\" renderorder=\"right-down\" width=\"" + std::to_string(columns) +
         "\" height=\"12\" tilewidth=\"64\" tileheight=\"64\">\n" + tileset + "\n" + inside +
         "\n</map>\n";
}

const std::string kFloor =
    "<objectgroup name=\"collision\"><object x=\"0\" y=\"640\" width=\"2560\" height=\"128\"/>"
    "</objectgroup>";

TEST_F(PlayedMapTest, AMapItCannotPlayIsRefusedWithTheReasonAndHostileFilesAreNotRead) {
  // A file far larger than any map, without writing its bytes.
  const std::string huge = (dir / "huge.tmx").string();
  std::ofstream(huge).close();
  fs::resize_file(huge, 9u << 20);
  struct Case {
    const char* name;
    std::string path;
    std::string problem;  ///< the line's start
  } cases[] = {
      {"missing", (dir / "nothere.tmx").string(), "no such file"},
      {"a folder", dir.string(), "a folder, not a file"},
      {"a device that never ends", "/dev/zero", "not a regular file"},
      {"too large", huge, "larger than 8388608 bytes"},
      {"not XML", write("text.tmx", "hello"), "not a map the game can read: malformed XML"},
      {"another orientation", write("iso.tmx", mapText(40, kFloor, "", "isometric")),
       "not a map the game can read: orientation 'isometric' is not supported"},
      {"a layer asking for gigabytes",
       write("vast.tmx", mapText(40,
                                 "<layer name=\"floor\" width=\"65536\" height=\"65536\">"
                                 "<data encoding=\"csv\">0</data></layer>")),
       "not a map the game can read: layer 'floor' is too large"},
      {"a tileset that is a device",
       write("devts.tmx", mapText(40, kFloor, "<tileset firstgid=\"1\" source=\"/dev/zero\"/>")),
       "not a map the game can read: cannot read tileset /dev/zero"},
      {"narrower than a run's map", write("narrow.tmx", mapText(10, kFloor)),
       "the map is 640 x 768 points; a run chains maps of 2560 x 768 points"},
      {"its picture missing",
       write("nopic.tmx", mapText(40, kFloor,
                                  "<tileset firstgid=\"1\" name=\"mine\" tilewidth=\"64\" "
                                  "tileheight=\"64\" columns=\"8\"><image source=\"gone.png\" "
                                  "width=\"512\" height=\"256\"/></tileset>")),
       "tileset picture " + (dir / "gone.png").string() + " cannot be read"},
      {"no floor at all", write("nofloor.tmx", mapText(40, "")), "no \"collision\" object group"},
  };
  for (const Case& c : cases) {
    const std::string problem = host::playedMapProblem(c.path);
    EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << c.name << ": " << problem;
  }
}

TEST_F(PlayedMapTest, AShippedMapBesideTheTilesetCanBePlayed) {
  fs::copy_file(fs::path(FD_BINARY_DIR) / "assets/map/map0Pass5.tmx", dir / "mine.tmx");
  EXPECT_EQ(host::playedMapProblem((dir / "mine.tmx").string()), "");
  EXPECT_EQ(host::playedMapProblem(write("plain.tmx", mapText(40, kFloor))), "");
}

}  // namespace
