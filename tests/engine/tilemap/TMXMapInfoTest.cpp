/*
 * Parses Tiled maps and checks the tilesets, tiles and objects that come out, with y turned from
 * downward to upward. The fixture tests go through loadTiny and the asset root, while the edge
 * cases build small maps as strings with mapWith and layerWith and parse them directly. Broken
 * input must give no map and exactly one warning. The last tests open the maps in the assets
 * folder and round-trip the base64 helpers that layer data depends on.
 */
#include "engine/tilemap/TMXMapInfo.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/tilemap/TileData.h"
#include "tests/support/CapturedWarnings.h"

using namespace engine;

namespace {

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the caller gets an empty map, so tests check sizes before they index into it.
TMXMapInfo loadTiny() {
  FileUtils::instance().setAssetRoot(FD_FIXTURES);
  auto text = FileUtils::instance().readText("map/tiny.tmx");
  EXPECT_TRUE(text);
  auto map = TMXMapInfo::parse(text.value_or(""), "map/tiny.tmx");
  EXPECT_TRUE(map);
  return map.value_or(TMXMapInfo{});
}

// The pointer leads into `map` and is valid only as long as that map lives; null means that no
// group has the name.
const TMXObjectGroupInfo* group(const TMXMapInfo& map, const std::string& name) {
  for (const auto& g : map.objectGroups) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

// A one-layer map around `layer` (and `extra` elements before it).
std::string mapWith(const std::string& layer, const std::string& attributes = "",
                    const std::string& extra = "") {
  // The 2 x 1 grid of 8-point tiles means that a default layer needs exactly two tiles and that y
  // is flipped within a height of 8. `attributes` ends up inside the opening tag, so it can add to
  // the map's own settings.
  return "<map version=\"1.8\" orientation=\"orthogonal\" width=\"2\" height=\"1\" "
         "tilewidth=\"8\" tileheight=\"8\" " +
         attributes + ">" + extra + layer + "</map>";
}

// `size` can be replaced to make a layer whose dimensions are too large, negative or otherwise
// different from the map's.
std::string layerWith(const std::string& data,
                      const std::string& size = "width=\"2\" height=\"1\"") {
  return "<layer name=\"l\" " + size + ">" + data + "</layer>";
}

}  // namespace

TEST(TMXMapInfoTest, ReadsTheMapTiledWrote) {
  TMXMapInfo map = loadTiny();
  EXPECT_EQ(map.width, 4);
  EXPECT_EQ(map.height, 3);
  EXPECT_EQ(map.tileSize, Size(8, 8));
  EXPECT_EQ(map.properties.at("theme").asString(), "kitchen");
  ASSERT_EQ(map.tilesets.size(), 2u);
  EXPECT_EQ(map.tilesets[0].imageSource, "map/tiles.png");
  EXPECT_EQ(map.tilesets[1].name, "extra");
  EXPECT_EQ(map.tilesets[1].firstGid, 5u);
  EXPECT_EQ(map.tilesets[1].imageSource, "map/tiles.png");  // "../tiles.png" from map/sets/
  // The second tileset starts at gid 5, so 4 is the last gid that belongs to the first one.
  EXPECT_EQ(map.tilesetFor(4), &map.tilesets[0]);
  // The flip flag is part of the stored tile value and has to be masked off before the lookup;
  // otherwise the number would be far beyond the tileset's range.
  EXPECT_EQ(map.tilesetFor(5 | kTileFlippedHorizontally), &map.tilesets[1]);
  // Gid 0 marks an empty cell and belongs to no tileset.
  EXPECT_EQ(map.tilesetFor(0), nullptr);
}

TEST(TMXMapInfoTest, CsvAndBase64LayersDecodeToTheSameTilesWithFlipBits) {
  TMXMapInfo map = loadTiny();
  ASSERT_EQ(map.layers.size(), 4u);
  // Twelve values for the 4 x 3 map, row by row. Gid 4 appears once for each flip flag, so a
  // decoder that lost or mixed up the high bits would show here.
  const std::vector<uint32_t> expected = {1,
                                          2,
                                          0,
                                          0,
                                          0,
                                          3,
                                          4,
                                          0,
                                          4 | kTileFlippedHorizontally,
                                          4 | kTileFlippedVertically,
                                          4 | kTileFlippedDiagonally,
                                          5};
  // All four layers hold the same tiles in different encodings, so one expected list serves them
  // all.
  for (const auto& layer : map.layers) {
    EXPECT_EQ(layer.tiles, expected) << layer.name;
    EXPECT_EQ(layer.width, 4) << layer.name;
  }
  EXPECT_TRUE(map.layers[0].visible);
  EXPECT_FALSE(map.layers[1].visible);
}

TEST(TMXMapInfoTest, ObjectsAreTextDictionariesWithTheLowerLeftCornerYUp) {
  TMXMapInfo map = loadTiny();
  const TMXObjectGroupInfo* collision = group(map, "collision");
  const TMXObjectGroupInfo* enemy = group(map, "enemy");
  ASSERT_TRUE(collision);
  ASSERT_TRUE(enemy);
  ASSERT_EQ(collision->objects.size(), 1u);
  // The map is 24 points high: a rectangle at Tiled's y = 16 (top, y down), 8 high, rests on 0.
  const ValueMap& floor = collision->objects[0];
  // The values are compared as text, so the formatting counts too: whole numbers must come out
  // without a decimal part, while 12.5 further down keeps its fraction.
  EXPECT_EQ(floor.at("x").asString(), "0");
  EXPECT_EQ(floor.at("y").asString(), "0");
  EXPECT_EQ(floor.at("width").asString(), "32");
  EXPECT_EQ(floor.at("height").asString(), "8");
  ASSERT_EQ(enemy->objects.size(), 3u);
  const ValueMap& cushion = enemy->objects[0];
  EXPECT_EQ(cushion.at("name").asString(), "cushion");
  EXPECT_EQ(cushion.at("type").asString(), "13");  // a custom int property reads as its text
  EXPECT_EQ(cushion.at("type").asInt(), 13);
  EXPECT_EQ(cushion.at("y").asString(), "16");  // 24 - (4 + 4)
  const ValueMap& marker = enemy->objects[1];
  EXPECT_EQ(marker.at("type").asString(), "teach");
  EXPECT_EQ(marker.at("x").asString(), "12.5");
  EXPECT_EQ(marker.at("y").asString(), "14");
  EXPECT_EQ(marker.at("width").asString(), "0");
  // A tile object's y is already its bottom edge in Tiled.
  const ValueMap& stool = enemy->objects[2];
  EXPECT_EQ(stool.at("y").asString(), "0");
  EXPECT_EQ(stool.at("gid").asString(), "2");
}

TEST(TMXMapInfoTest, LayerGroupsAndOffsetsAreFlattened) {
  std::string text = mapWith(
      "<group name=\"g\" offsetx=\"4\" offsety=\"2\">" +
      layerWith("<data encoding=\"csv\">1,0</data>") +
      "<objectgroup name=\"o\"><object x=\"1\" y=\"2\" width=\"3\" height=\"4\"/></objectgroup>"
      "</group>");
  auto map = TMXMapInfo::parse(text, "g.tmx");
  ASSERT_TRUE(map);
  ASSERT_EQ(map->layers.size(), 1u);
  // The group's offset passes to the layer with y negated: 2 down in Tiled becomes -2 with y up.
  EXPECT_EQ(map->layers[0].offset, Vec2(4, -2));
  ASSERT_EQ(map->objectGroups.size(), 1u);
  // x 1 + 4; the bottom edge at y 2 + 4 + 2 (down) is 8 - 8 = 0 up.
  EXPECT_EQ(map->objectGroups[0].objects[0].at("x").asString(), "5");
  EXPECT_EQ(map->objectGroups[0].objects[0].at("y").asString(), "0");
}

TEST(TMXMapInfoTest, MalformedMapsGiveNothingAndOneWarningWithTheReason) {
  const std::string csv = "<data encoding=\"csv\">1,2</data>";
  // Three layers of 1448 x 1448 (2^21 tiles each, zlib-packed to a few kB) exceed the map's bound.
  std::string bigLayers;
  {
    // Four bytes for each tile, all zero: about 8.4 MB that pack down to very little, so the text
    // stays small while the decoded layers are large.
    std::vector<uint8_t> zeros(size_t(1448) * 1448 * 4, 0);
    // compressBound gives the worst-case length to allocate. compress then overwrites `size` with
    // the real length, and the resize drops the unused tail so that it is not encoded as well.
    uLongf size = compressBound(uLong(zeros.size()));
    std::vector<uint8_t> packed(size);
    compress(packed.data(), &size, zeros.data(), uLong(zeros.size()));
    packed.resize(size);
    std::string layer = layerWith(
        "<data encoding=\"base64\" compression=\"zlib\">" + encodeBase64(packed) + "</data>",
        "width=\"1448\" height=\"1448\"");
    // Three copies, so that the sum over the layers is what goes too far; the "huge layer" case
    // below covers a single layer that is too large by itself.
    bigLayers = layer + layer + layer;
  }
  std::string deepGroups;
  // Each pass wraps what is there in one more group, which gives 40 levels of nesting.
  for (int i = 0; i < 40; ++i) deepGroups = "<group>" + deepGroups + "</group>";
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  // Each reason is a fragment that the warning must contain, so a map rejected on other grounds
  // fails the test. In "short base64", eight characters with two of padding are four bytes, which
  // is one tile where the layer needs two, hence "holds 1".
  const Case cases[] = {
      {"not XML", "<map", "malformed XML"},
      {"no map", "<tileset/>", "no <map>"},
      {"isometric",
       "<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"8\" "
       "tileheight=\"8\"/>",
       "orientation"},
      {"infinite", mapWith(layerWith(csv), "infinite=\"1\""), "infinite"},
      {"no tile size", "<map orientation=\"orthogonal\" width=\"1\" height=\"1\"/>", "tilewidth"},
      {"too few CSV tiles", mapWith(layerWith("<data encoding=\"csv\">1</data>")), "holds 1"},
      {"too many CSV tiles", mapWith(layerWith("<data encoding=\"csv\">1,2,3</data>")), "more"},
      {"bad CSV", mapWith(layerWith("<data encoding=\"csv\">1,x</data>")), "bad CSV"},
      {"bad base64", mapWith(layerWith("<data encoding=\"base64\">AQ!A</data>")), "base64"},
      {"short base64", mapWith(layerWith("<data encoding=\"base64\">AQAAAA==</data>")), "holds 1"},
      {"zlib garbage",
       mapWith(layerWith("<data encoding=\"base64\" compression=\"zlib\">AQAAAA==</data>")),
       "zlib"},
      {"zstd", mapWith(layerWith("<data encoding=\"base64\" compression=\"zstd\">AA==</data>")),
       "zstd"},
      {"no data", mapWith("<layer name=\"l\" width=\"2\" height=\"1\"/>"), "no data"},
      {"chunks", mapWith(layerWith("<data encoding=\"csv\"><chunk/></data>")), "infinite"},
      {"huge layer", mapWith(layerWith(csv, "width=\"60000\" height=\"60000\"")), "too large"},
      {"negative width", mapWith(layerWith(csv, "width=\"-2\" height=\"1\"")), "out of range"},
      {"missing tileset file",
       mapWith(layerWith(csv), "", "<tileset firstgid=\"1\" source=\"no.tsx\"/>"), "no.tsx"},
      {"tileset without tile size",
       mapWith(layerWith(csv), "", "<tileset firstgid=\"1\" name=\"t\"/>"), "tilewidth"},
      {"nan offset",
       mapWith("<layer name=\"l\" width=\"2\" height=\"1\" offsetx=\"nan\">" + csv + "</layer>"),
       "offsetx"},
      {"deep groups", mapWith(deepGroups), "nested"},
      {"zlib bombs", mapWith(bigLayers), "too many tiles"},
  };
  // A reader that finds nothing, so the missing-tileset case does not depend on the asset root or
  // on what is on disk.
  auto noFiles = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
  for (const Case& c : cases) {
    auto lines = testsupport::capturedWarnings(
        [&] { EXPECT_FALSE(TMXMapInfo::parse(c.text, "bad.tmx", noFiles)) << c.what; });
    // Also guards the lines[0] below, which needs at least one warning.
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_NE(lines[0].find("bad.tmx"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << c.what << ": " << lines[0];
  }
}

// The maps the game ships (written by tools/mapgen, editable in Tiled) open with their tileset.
TEST(TMXMapInfoTest, EveryShippedMapOpens) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(FD_SOURCE_DIR) / "assets" / "map";
  FileUtils::instance().setAssetRoot(std::string(FD_SOURCE_DIR) + "/assets");
  int maps = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".tmx") continue;
    // Built relative to the asset root, because the parser resolves tileset and image paths
    // against the map's own path.
    const std::string path = "map/" + entry.path().filename().string();
    auto text = FileUtils::instance().readText(path);
    ASSERT_TRUE(text) << path;
    auto lines = testsupport::capturedWarnings([&] {
      // The ASSERT leaves only this lambda; the loop goes on to the warning check and the next
      // map.
      auto map = TMXMapInfo::parse(*text, path);
      ASSERT_TRUE(map) << path;
      EXPECT_FALSE(map->tilesets.empty()) << path;
      // The width is checked in points, not in tiles: 320 columns of 8-point tiles would pass, for
      // example.
      EXPECT_EQ(float(map->width) * map->tileSize.width, 2560) << path;
    });
    EXPECT_TRUE(lines.empty()) << path << ": " << (lines.empty() ? "" : lines[0]);
    ++maps;
  }
  // Without this, a folder that holds no maps would count as a pass although nothing was checked.
  if (maps == 0) GTEST_SKIP() << "no maps in " << folder;
}

TEST(TMXMapInfoTest, Base64RoundTripsEveryTailLength) {
  // Sizes 0 to 6 cover each remainder modulo 3, and so no padding, one "=" and two, as well as
  // empty input.
  for (size_t size = 0; size < 7; ++size) {
    std::vector<uint8_t> bytes;
    // The cast wraps past 255: for i = 1, 240 + 37 = 277 becomes 21. That mixes high and low byte
    // values.
    for (size_t i = 0; i < size; ++i) bytes.push_back(uint8_t(0xF0 + i * 37));
    std::string text = encodeBase64(bytes);
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(decodeBase64(text), bytes) << text;
    // When there is no padding, find returns npos and substr keeps the whole text.
    std::string unpadded = text.substr(0, text.find('='));
    // The decoder must accept missing padding and surrounding whitespace, such as the line breaks
    // around data in a map file.
    EXPECT_EQ(decodeBase64(" " + unpadded + "\n"), bytes) << unpadded;
  }
  EXPECT_FALSE(decodeBase64("QQ=A"));  // nothing may follow the padding
}
