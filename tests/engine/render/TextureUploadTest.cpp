#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kWide = 16, kHigh = 10;
constexpr size_t kRowBytes = kWide * 4;

// Every texel its own colour, opaque, so that a row uploaded in the wrong place shows.
Ptr<Texture> numberedPicture() {
  std::vector<uint8_t> rgba(kWide * kHigh * 4);
  for (int i = 0; i < kWide * kHigh; ++i) {
    rgba[i * 4] = uint8_t(i);
    rgba[i * 4 + 1] = uint8_t(i * 7);
    rgba[i * 4 + 2] = uint8_t(255 - i);
    rgba[i * 4 + 3] = 255;
  }
  return Texture::createWithPixels(kWide, kHigh, rgba.data());
}

// What `texture`'s upload shows when SDL copies it to the top left of `target`.
std::vector<uint32_t> shown(OffscreenTarget& target, SDL_Texture* texture) {
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const SDL_Rect place{0, 0, kWide, kHigh};
  SDL_RenderCopy(target.sdl(), texture, nullptr, &place);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < kHigh; ++y) {
    for (int x = 0; x < kWide; ++x) {
      const Color4B c = target.pixel(x, y);
      pixels.push_back(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    }
  }
  return pixels;
}

std::vector<uint32_t> expectedPixels(const Texture& texture) {
  std::vector<uint32_t> pixels;
  const SDL_Surface* surface = texture.surface();
  for (int y = 0; y < kHigh; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kWide; ++x) pixels.push_back(row[x] & 0xffffff);
  }
  return pixels;
}

}  // namespace

// Uploading ahead a budget at a time: making the renderer's texture spends the picture's size,
// each row copied its own; a call that makes nothing copies at least a row; the rows land where
// they belong, and drawing finishes what is left at once.
TEST(TextureUpload, UploadsAPictureAPartAtATimeWithinEachBudget) {
  const size_t whole = kRowBytes * kHigh;
  struct Case {
    const char* what;
    std::vector<size_t> budgets;      // one call each
    std::vector<int> rowsAfter;       // rows uploaded after each call
    std::vector<size_t> budgetsLeft;  // what each call left of its budget
  };
  const Case cases[] = {
      {"all at once", {SIZE_MAX}, {kHigh}, {SIZE_MAX - 2 * whole}},
      {"made, then three rows a call",
       {whole, 3 * kRowBytes, 3 * kRowBytes + 5, 3 * kRowBytes, 3 * kRowBytes},
       {0, 3, 6, 9, 10},
       {0, 0, 5, 0, 2 * kRowBytes}},
      {"made with two rows", {whole + 2 * kRowBytes}, {2}, {0}},
      {"no budget still moves on", {0, 0, kRowBytes / 2}, {0, 1, 2}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = OffscreenTarget::create(32, 32);
    ASSERT_TRUE(target);
    Ptr<Texture> picture = numberedPicture();
    for (size_t i = 0; i < c.budgets.size(); ++i) {
      size_t budget = c.budgets[i];
      const bool more = picture->uploadPart(target->sdl(), budget);
      EXPECT_EQ(more, c.rowsAfter[i] < kHigh) << "call " << i;
      EXPECT_EQ(picture->isUploadedFor(target->sdl()), c.rowsAfter[i] == kHigh) << "call " << i;
      EXPECT_EQ(budget, c.budgetsLeft[i]) << "call " << i;
    }
    SDL_Texture* texture = picture->sdlTexture(target->sdl());
    ASSERT_TRUE(texture);
    EXPECT_TRUE(picture->isUploadedFor(target->sdl()));
    EXPECT_EQ(shown(*target, texture), expectedPixels(*picture));
    picture = nullptr;  // its upload goes before the target's renderer
  }
}

// A part-way upload for one renderer starts again for another.
TEST(TextureUpload, AnotherRendererGetsAWholeUploadOfItsOwn) {
  auto first = OffscreenTarget::create(32, 32);
  auto second = OffscreenTarget::create(32, 32);
  ASSERT_TRUE(first && second);
  Ptr<Texture> picture = numberedPicture();
  size_t budget = kRowBytes * kHigh + 4 * kRowBytes;
  EXPECT_TRUE(picture->uploadPart(first->sdl(), budget));
  SDL_Texture* texture = picture->sdlTexture(second->sdl());
  ASSERT_TRUE(texture);
  EXPECT_TRUE(picture->isUploadedFor(second->sdl()));
  EXPECT_FALSE(picture->isUploadedFor(first->sdl()));
  EXPECT_EQ(shown(*second, texture), expectedPixels(*picture));
  picture = nullptr;
}
