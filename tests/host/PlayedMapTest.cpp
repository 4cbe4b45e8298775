/*
 * Runs playedMapProblem on map files written to disk: an empty string means the map can be played,
 * other text is the reason it cannot. The fixture gives each test a clean folder holding the real
 * tileset, and the helpers below build map text and picture headers around one fault at a time. A
 * valid map made by the same helpers is accepted in the last test, which shows that the refusals
 * come from the faults and not from the helpers.
 */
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
    // The folder is named after the running test, so tests do not see each other's files even when
    // run in parallel.
    dir = fs::path(FD_BINARY_DIR) / "played-map" /
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left; copy_file fails when its target exists.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The shipped tileset, copied beside the maps as a map maker would.
    for (const char* name : {"tiles.tsx", "tiles.png"})
      fs::copy_file(fs::path(FD_BINARY_DIR) / "assets/map" / name, dir / name);
  }
  std::string write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is handed out. Writing a std::string keeps zero bytes, which the picture
    // headers contain.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  fs::path dir;
};

/// A map of `columns` x 12 tiles of 64 with `inside` after its first line.
std::string mapText(int columns, const std::string& inside,
                    const std::string& tileset = "<tileset firstgid=\"1\" source=\"tiles.tsx\"/>",
                    const std::string& orientation = "orthogonal") {
  // With 40 columns the map is 40 x 64 = 2560 by 12 x 64 = 768 points, the size a run needs. The
  // default tileset is named without a folder, so the map has to lie beside tiles.tsx.
  return "<?xml version=\"1.0\"?>\n<map version=\"1.10\" orientation=\"" + orientation +
         "\" renderorder=\"right-down\" width=\"" + std::to_string(columns) +
         "\" height=\"12\" tilewidth=\"64\" tileheight=\"64\">\n" + tileset + "\n" + inside +
         "\n</map>\n";
}

// The floor fills the two lowest tile rows, from y 640 to 768, over the full 2560 points. It
// counts as one object towards the limit on objects.
const std::string kFloor =
    "<objectgroup name=\"collision\"><object x=\"0\" y=\"640\" width=\"2560\" height=\"128\"/>"
    "</objectgroup>";

/// A tile layer of `columns` x 12 empty tiles.
std::string layer(const std::string& name, int columns) {
  std::string csv;
  // The first value goes without a comma, as a trailing or leading one would make an extra empty
  // cell. For 41 columns this writes 41 x 12 = 492 values.
  for (int i = 0; i < columns * 12; ++i) csv += i ? ",0" : "0";
  return "<layer name=\"" + name + "\" width=\"" + std::to_string(columns) +
         "\" height=\"12\"><data encoding=\"csv\">" + csv + "</data></layer>";
}

/// An "item" group of `count` points.
std::string points(int count) {
  std::string group = "<objectgroup name=\"item\">";
  for (int i = 0; i < count; ++i) group += "<object x=\"" + std::to_string(i) + "\" y=\"9\"/>";
  return group + "</objectgroup>";
}

/// The first bytes of a PNG file that says it is `width` x `height` pixels.
std::string pngHeader(uint32_t width, uint32_t height) {
  // The length is passed because the text contains zero bytes; without it the string would end at
  // the first one.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // Width comes first, each side as four bytes with the highest first: 30000 is 0x7530 and is
  // written 00 00 75 30.
  for (uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char((side >> shift) & 0xff);
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

/// The first bytes of a JPEG file with a Huffman table (which looks like a frame header to a
/// careless reader) before the frame header that says it is `width` x `height` pixels.
std::string jpegHeader(int width, int height) {
  // A segment's length counts its own two bytes, so the 6 after ff c4 covers four more bytes. A
  // reader has to skip exactly those to land on the ff c0 that follows.
  std::string bytes("\xff\xd8\xff\xc4\x00\x06\x00\x01\x02\x03", 10);
  bytes += std::string("\xff\xc0\x00\x11\x08", 5);
  // Here the height comes first, as two bytes each: 16 and 5000 become 00 10 and 13 88. Reading
  // them in the PNG order would swap the sides in the reported size.
  for (int side : {height, width}) bytes += {char(side >> 8), char(side & 0xff)};
  return bytes + std::string(12, '\x01');
}

// Goes through the ways a map is turned down, with limits meant to hold before costly work starts:
// a short file can ask for a vast layer or picture, and a device can be read forever.
TEST_F(PlayedMapTest, AMapItCannotPlayIsRefusedWithTheReasonAndHostileFilesAreNotRead) {
  // A tileset of its own whose picture holds `bytes`.
  auto tilesetWithPicture = [this](const std::string& picture, const std::string& bytes) {
    // The picture is written before the map that names it. The markup declares 512 x 256 whatever
    // the bytes say, so a size in the reason must have come from the picture file itself.
    write(picture, bytes);
    return std::string(
        "<tileset firstgid=\"1\" name=\"mine\" tilewidth=\"64\" tileheight=\"64\" "
        "columns=\"8\"><image source=\"" +
        picture + "\" width=\"512\" height=\"256\"/></tileset>");
  };
  // A file far larger than any map, without writing its bytes.
  const std::string huge = (dir / "huge.tmx").string();
  std::ofstream(huge).close();
  // 9 << 20 is 9437184 bytes, just over the 8388608 allowed. The file has to exist before it can
  // be resized, hence the empty one above.
  fs::resize_file(huge, 9u << 20);
  // Building the array writes the files, so they are in place before the first check. In
  // "vast.tmx" the layer claims 65536 x 65536 tiles, over four billion, yet holds one value, so
  // the file's size gives no warning. In "crowd.tmx" the floor joins 2001 points to make 2002
  // objects.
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
      {"a picture declaring a billion pixels",
       write("bomb.tmx",
             mapText(40, kFloor, tilesetWithPicture("bomb.png", pngHeader(30000, 30000)))),
       "tileset picture " + (dir / "bomb.png").string() + " is 30000 x 30000 pixels"},
      {"a picture that is none",
       write("notapicture.tmx", mapText(40, kFloor, tilesetWithPicture("hi.png", "hi"))),
       "tileset picture " + (dir / "hi.png").string() + " is not a PNG or JPEG picture"},
      {"a JPEG with its tables before its frame, too wide",
       write("tables.tmx",
             mapText(40, kFloor, tilesetWithPicture("tables.jpg", jpegHeader(5000, 16)))),
       "tileset picture " + (dir / "tables.jpg").string() + " is 5000 x 16 pixels"},
      {"a layer larger than the map", write("wide.tmx", mapText(40, kFloor + layer("floor", 41))),
       "layer 'floor' is 41 x 12 tiles; the map's are 40 x 12"},
      {"objects by the thousand", write("crowd.tmx", mapText(40, kFloor + points(2001))),
       "2002 objects; a map holds at most 2000"},
  };
  for (const Case& c : cases) {
    const std::string problem = host::playedMapProblem(c.path);
    // Just the start is compared, leaving the parser's details free to change. A shorter answer,
    // such as the empty one for an accepted map, simply differs.
    EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << c.name << ": " << problem;
  }
}

TEST_F(PlayedMapTest, AShippedMapBesideTheTilesetCanBePlayed) {
  // The copy has to find its tileset beside itself in the test folder, as a player's own map
  // would.
  fs::copy_file(fs::path(FD_BINARY_DIR) / "assets/map/map0Pass5.tmx", dir / "mine.tmx");
  EXPECT_EQ(host::playedMapProblem((dir / "mine.tmx").string()), "");
  EXPECT_EQ(host::playedMapProblem(write("plain.tmx", mapText(40, kFloor))), "");
  // A JPEG picture is read for its size too (a photo of 1280 x 768).
  fs::copy_file(fs::path(FD_BINARY_DIR) / "assets/gui/welcomeBg.jpg", dir / "photo.jpg");
  // Twenty columns of 64 make the 1280 points of width, and 768 is twelve rows, so markup and
  // picture agree.
  const std::string photo =
      "<tileset firstgid=\"1\" name=\"photo\" tilewidth=\"64\" tileheight=\"64\" columns=\"20\">"
      "<image source=\"photo.jpg\" width=\"1280\" height=\"768\"/></tileset>";
  EXPECT_EQ(host::playedMapProblem(write("photo.tmx", mapText(40, kFloor, photo))), "");
}

}  // namespace
