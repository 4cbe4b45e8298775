// Tile maps: a run loads a new 2560 x 768 map every few seconds, mid-run, so parsing and building
// one must fit well inside a frame. The map here has the shape of the game's: two 40 x 12 layers of
// 64-point tiles (one CSV, one base64 + zlib) and 300 objects in the groups the game reads.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/assets/TextureCache.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/tilemap/TileData.h"

namespace {

constexpr int kColumns = 40, kRows = 12, kObjects = 300;

uint32_t tileAt(int column, int row) {
  return row >= kRows - 2 ? 1 + uint32_t(column % 4) : 0;
}

std::string zlibLayer() {
  std::vector<uint8_t> raw;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      uint32_t gid = tileAt(kColumns - 1 - column, row);
      for (int shift = 0; shift < 32; shift += 8) raw.push_back(uint8_t(gid >> shift));
    }
  }
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), uLong(raw.size()));
  packed.resize(packedSize);
  return engine::encodeBase64(packed);
}

// The tileset picture, made here and cached under the name the map gives it.
void cacheTilesetPicture() {
  std::vector<uint8_t> pixels(128 * 128 * 4, 200);
  engine::TextureCache::instance().addTexture(
      "map/room.png", engine::Texture::createWithPixels(128, 128, pixels.data()));
}

std::string gameSizedMap() {
  std::string csv;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      csv += std::to_string(tileAt(column, row));
      if (row < kRows - 1 || column < kColumns - 1) csv += ',';
    }
    csv += '\n';
  }
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"orthogonal\" "
      "renderorder=\"right-down\" width=\"40\" height=\"12\" tilewidth=\"64\" tileheight=\"64\" "
      "infinite=\"0\">\n"
      " <tileset firstgid=\"1\" name=\"room\" tilewidth=\"64\" tileheight=\"64\" tilecount=\"4\" "
      "columns=\"2\">\n  <image source=\"room.png\" width=\"128\" height=\"128\"/>\n </tileset>\n"
      " <layer id=\"1\" name=\"floor\" width=\"40\" height=\"12\">\n  <data encoding=\"csv\">\n" +
      csv +
      "</data>\n </layer>\n"
      " <layer id=\"2\" name=\"wall\" width=\"40\" height=\"12\">\n"
      "  <data encoding=\"base64\" compression=\"zlib\">\n   " +
      zlibLayer() + "\n  </data>\n </layer>\n";
  const char* groups[] = {"collision", "enemy", "item", "fire"};
  int id = 1;
  for (int g = 0; g < 4; ++g) {
    text += " <objectgroup id=\"" + std::to_string(3 + g) + "\" name=\"" + groups[g] + "\">\n";
    for (int i = 0; i < kObjects / 4; ++i, ++id) {
      text += "  <object id=\"" + std::to_string(id) + "\" x=\"" + std::to_string(i * 33) +
              "\" y=\"" + std::to_string(100 + (i * 7) % 500) +
              "\" width=\"64\" height=\"64\">\n   <properties>\n"
              "    <property name=\"type\" type=\"int\" value=\"" +
              std::to_string(1 + i % 16) + "\"/>\n   </properties>\n  </object>\n";
    }
    text += " </objectgroup>\n";
  }
  return text + "</map>\n";
}

void BM_ParseMap(benchmark::State& state) {
  const std::string text = gameSizedMap();
  for (auto _ : state) {
    auto info = engine::TMXMapInfo::parse(text, "map/bench.tmx");
    benchmark::DoNotOptimize(info);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseMap)->Unit(benchmark::kMicrosecond);

// Parsing plus the node: layers with their per-cell tileset table, object groups (tileset picture
// cached, as it is after the first map of a run).
void BM_CreateMapNode(benchmark::State& state) {
  cacheTilesetPicture();
  const std::string text = gameSizedMap();
  for (auto _ : state) {
    auto map = engine::TMXTiledMap::createWithXML(text, "map/bench.tmx");
    benchmark::DoNotOptimize(map.get());
  }
}
BENCHMARK(BM_CreateMapNode)->Unit(benchmark::kMicrosecond);

// One frame of both layers on the 1280 x 768 software renderer, the map half scrolled.
void BM_DrawMap(benchmark::State& state) {
  cacheTilesetPicture();
  auto map = engine::TMXTiledMap::createWithXML(gameSizedMap(), "map/bench.tmx");
  auto target = engine::OffscreenTarget::create(1280, 768);
  engine::Renderer renderer(target->sdl(), {1280, 768});
  map->setPosition(-640, 0);
  for (auto _ : state) {
    renderer.beginFrame();
    map->visit(renderer, engine::Affine::identity(), 255);
    renderer.endFrame();
  }
  state.counters["tiles"] = double(map->layerNamed("floor")->lastDrawnTileCount() +
                                   map->layerNamed("wall")->lastDrawnTileCount());
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
