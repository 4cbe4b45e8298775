// The texture cache turns decoded pictures into its own pixel format by hand for the common
// formats: every kind of picture must come out exactly as SDL's own conversion gives it.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "tests/support/PictureCompare.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A picture of every red, green and blue level with alpha running across it, odd-sized so that
/// rows have padding.
SDL_Surface* testCard(Uint32 format) {
  SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < card->h; ++y)
    for (int x = 0; x < card->w; ++x) {
      auto* p = static_cast<uint8_t*>(card->pixels) + y * card->pitch + x * 4;
      p[0] = uint8_t(x * 7), p[1] = uint8_t(y * 11), p[2] = uint8_t((x + y) * 5);
      p[3] = uint8_t(x * 255 / (card->w - 1));
    }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(card, format, 0);
  SDL_FreeSurface(card);
  return converted;
}

/// A four-colour palette picture whose first colour is transparent (a colour key).
SDL_Surface* keyedPalette() {
  SDL_Surface* card = SDL_CreateRGBSurfaceWithFormat(0, 9, 5, 8, SDL_PIXELFORMAT_INDEX8);
  const SDL_Color colours[] = {
      {0, 0, 0, 255}, {250, 10, 10, 255}, {10, 250, 10, 255}, {10, 10, 250, 255}};
  SDL_SetPaletteColors(card->format->palette, colours, 0, 4);
  for (int y = 0; y < card->h; ++y)
    for (int x = 0; x < card->w; ++x)
      static_cast<uint8_t*>(card->pixels)[y * card->pitch + x] = uint8_t((x + y) % 4);
  SDL_SetColorKey(card, SDL_TRUE, 0);
  return card;
}

}  // namespace

TEST(TexturePixels, EveryKindOfPictureComesOutAsSdlConvertsIt) {
  const fs::path dir = fs::path(FD_BINARY_DIR) / "texture-pixels";
  fs::create_directories(dir);
  FileUtils::instance().setAssetRoot(dir.string());
  Director::reset();
  struct Case {
    const char* file;
    SDL_Surface* picture;
    bool jpeg;
  } cases[] = {
      {"rgba.png", testCard(SDL_PIXELFORMAT_RGBA32), false},
      {"rgb.png", testCard(SDL_PIXELFORMAT_RGB24), false},
      {"photo.jpg", testCard(SDL_PIXELFORMAT_RGB24), true},
      {"palette.png", keyedPalette(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (dir / c.file).string();
    ASSERT_EQ(
        c.jpeg ? IMG_SaveJPG(c.picture, path.c_str(), 90) : IMG_SavePNG(c.picture, path.c_str()), 0)
        << IMG_GetError();
    SDL_FreeSurface(c.picture);
    SDL_Surface* decoded = IMG_Load(path.c_str());
    ASSERT_TRUE(decoded);
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(decoded, Texture::kPixelFormat, 0);
    SDL_FreeSurface(decoded);
    Ptr<Texture> texture = TextureCache::instance().addImage(c.file);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(testsupport::samePixels(texture->surface(), expected));
    SDL_FreeSurface(expected);
  }
  TextureCache::instance().removeAllTextures();
  Director::reset();
}
