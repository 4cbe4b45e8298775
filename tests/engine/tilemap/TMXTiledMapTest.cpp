/*
 * Loads the fixture map "map/tiny.tmx", 4 × 3 tiles of 8 × 8 points, and checks what is parsed
 * from it, what is drawn and what bad input gives. The drawing tests render into a 32 × 24
 * offscreen target under an identity transform, so one point is one pixel, then read back pixels
 * or the counts kept by the renderer and the layer. One test compares the result pixel by pixel
 * with a picture made by Tiled's command line tool. Tests load their own map but share the
 * FileUtils and TextureCache singletons, which the fixture prepares and empties.
 */
#include "engine/tilemap/TMXTiledMap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/OffscreenTarget.h"
#include "tests/support/CapturedWarnings.h"

using namespace engine;

namespace {

class TMXTiledMapTest : public ::testing::Test {
 protected:
  void SetUp() override { FileUtils::instance().setAssetRoot(FD_FIXTURES); }
  // The cache outlives a test, so it is emptied here to keep one test's pictures from reaching the
  // next.
  void TearDown() override { TextureCache::instance().removeAllTextures(); }
};

}  // namespace

TEST_F(TMXTiledMapTest, OpensTheMapWithItsLayersAndObjectGroups) {
  Ptr<TMXTiledMap> map = TMXTiledMap::create("map/tiny.tmx");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->getMapSize(), Size(4, 3));
  EXPECT_EQ(map->getTileSize(), Size(8, 8));
  EXPECT_EQ(map->getContentSize(), Size(32, 24));
  EXPECT_EQ(map->getProperty("theme").asString(), "kitchen");
  TMXLayer* csv = map->layerNamed("csv");
  ASSERT_TRUE(csv);
  EXPECT_EQ(csv->getLayerSize(), Size(4, 3));
  EXPECT_EQ(csv->tileGIDAt(1, 0), 2u);
  EXPECT_EQ(csv->tileGIDAt(0, 2), 4u);
  // TMX keeps flip flags in the high bits of a cell's number. The id above comes back as a plain
  // 4, with the flip reported apart from it.
  EXPECT_EQ(csv->tileFlagsAt(0, 2), kTileFlippedHorizontally);
  // (9, 9) lies outside the 4 × 3 layer and reads as 0, the TMX number for an empty cell.
  EXPECT_EQ(csv->tileGIDAt(9, 9), 0u);
  EXPECT_FALSE(map->layerNamed("zlib")->isVisible());
  EXPECT_EQ(map->layerNamed("none"), nullptr);

  TMXObjectGroup* enemy = map->objectGroupNamed("enemy");
  ASSERT_TRUE(enemy);
  EXPECT_EQ(enemy->getObjects().size(), 3u);
  EXPECT_EQ(enemy->getObject("cushion").at("type").asString(), "13");
  // An unknown object gives an empty value map, not a null pointer, so callers test for empty().
  EXPECT_TRUE(enemy->getObject("nobody").empty());
  EXPECT_EQ(map->objectGroupNamed("item"), nullptr);  // a missing group is no error
}

TEST_F(TMXTiledMapTest, AnotherPictureOfTheTilesetDrawsItsTiles) {
  Ptr<TMXTiledMap> map = TMXTiledMap::create("map/tiny.tmx");
  ASSERT_TRUE(map);
  std::vector<uint8_t> blue(16 * 16 * 4);
  // The vector starts zeroed, so setting bytes 2 and 3 of each four makes opaque blue in RGBA
  // order.
  for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
  Ptr<Texture> other = Texture::createWithPixels(16, 16, blue.data());
  // The result is the number of tilesets changed. An unknown path or a null texture gives 0.
  EXPECT_EQ(map->replaceTilesetTexture("map/sets/none.png", other), 0);
  EXPECT_EQ(map->replaceTilesetTexture("map/tiles.png", nullptr), 0);
  // The map's own tileset and "sets/extra.tsx" ("../tiles.png") share the picture.
  ASSERT_EQ(map->replaceTilesetTexture("map/tiles.png", other), 2);

  auto target = OffscreenTarget::create(32, 24);
  Renderer renderer(target->sdl(), {32, 24});
  renderer.beginFrame({0, 0, 0, 0});
  map->visit(renderer, Affine::identity(), 255);
  // The top-left cell holds tile 1 of "tiles.png": now drawn from the blue picture.
  EXPECT_EQ(target->pixel(2, 2), (Color4B{0, 0, 255, 255}));
}

TEST_F(TMXTiledMapTest, MissingOrBrokenMapsGiveNull) {
  auto lines = testsupport::capturedWarnings([] {
    EXPECT_FALSE(TMXTiledMap::create("map/none.tmx"));
    // This map is well-formed XML, so the failure comes from its orientation, which the warning
    // must name.
    EXPECT_FALSE(TMXTiledMap::createWithXML("<map orientation=\"hexagonal\"/>", "hex.tmx"));
  });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("map/none.tmx"), std::string::npos);
  EXPECT_NE(lines[1].find("hexagonal"), std::string::npos);
}

TEST_F(TMXTiledMapTest, DrawsOneBatchPerTilesetWithOnlyTheTilesOnScreen) {
  Ptr<TMXTiledMap> map = TMXTiledMap::create("map/tiny.tmx");
  ASSERT_TRUE(map);
  auto target = OffscreenTarget::create(32, 24);
  Renderer renderer(target->sdl(), {32, 24});
  renderer.beginFrame();
  map->visit(renderer, Affine::identity(), 255);
  EXPECT_EQ(renderer.drawCalls(), 2);  // one visible layer on two tilesets
  EXPECT_EQ(map->layerNamed("csv")->lastDrawnTileCount(), 8u);

  // Scrolled two columns out to the left: column 0 (two tiles) is culled; column 1 stays as
  // the margin for tiles that reach over their cell.
  map->setPosition(-16, 0);
  // At -16 column 1 spans x from -8 to 0. It is already off screen but still counted, hence 8 - 2
  // = 6 tiles.
  renderer.beginFrame();
  map->visit(renderer, Affine::identity(), 255);
  EXPECT_EQ(map->layerNamed("csv")->lastDrawnTileCount(), 6u);
  map->setPosition(-100, 0);
  // At -100 the 32-point map ends at x = -68, well past the margin. The draw call count is per
  // frame, so it reads 0 here despite the earlier frames.
  renderer.beginFrame();
  map->visit(renderer, Affine::identity(), 255);
  EXPECT_EQ(map->layerNamed("csv")->lastDrawnTileCount(), 0u);
  EXPECT_EQ(renderer.drawCalls(), 0);
}

// The same map drawn by Tiled's own renderer must look like ours.
TEST_F(TMXTiledMapTest, LooksAsTiledDrawsIt) {
  namespace fs = std::filesystem;
  if (std::system("command -v tmxrasterizer > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "tmxrasterizer (Debian package tiled) is not installed";
  }
  // The process id keeps test processes that run at the same time from writing the same file.
  fs::path out = fs::temp_directory_path() / ("fd_tiny_" + std::to_string(getpid()) + ".png");
  // The offscreen Qt platform needs no display, and smoothing would blend pixels that must match
  // exactly.
  std::string command = "QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing --show-layer csv " +
                        std::string(FD_FIXTURES) + "/map/tiny.tmx " + out.string() +
                        " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  SDL_Surface* loaded = IMG_Load(out.string().c_str());
  ASSERT_TRUE(loaded);
  // RGBA32 means the byte order R, G, B, A on any machine, which the p[0] to p[3] reads below rely
  // on.
  SDL_Surface* tiled = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  fs::remove(out);
  ASSERT_EQ(tiled->w, 32);
  ASSERT_EQ(tiled->h, 24);

  Ptr<TMXTiledMap> map = TMXTiledMap::create("map/tiny.tmx");
  ASSERT_TRUE(map);
  auto target = OffscreenTarget::create(32, 24);
  Renderer renderer(target->sdl(), {32, 24});
  renderer.beginFrame({0, 0, 0, 0});
  map->visit(renderer, Affine::identity(), 255);
  int mismatches = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Rows are stepped by pitch, since a surface may pad them beyond 32 × 4 bytes.
      const uint8_t* p = static_cast<const uint8_t*>(tiled->pixels) + y * tiled->pitch + x * 4;
      Color4B theirs{p[0], p[1], p[2], p[3]};
      // A fully transparent pixel may hold any colour, so both sides are brought to zero before
      // they are compared.
      if (theirs.a == 0) theirs = {0, 0, 0, 0};
      Color4B ours = target->pixel(x, y);
      if (ours.a == 0) ours = {0, 0, 0, 0};
      // The counter rises on each mismatch, but just the first five are printed, so a wholly wrong
      // picture does not flood the log.
      if (!(ours == theirs) && mismatches++ < 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  SDL_FreeSurface(tiled);
}
