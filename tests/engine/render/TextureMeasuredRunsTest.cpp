#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/render/AlphaRuns.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr int kWide = 40, kHigh = 3;

// Row 0: 20 opaque texels, then 20 clear. Row 1: opaque but texel 3, half seen through (inside a
// mixed stretch). Row 2: opaque but texel 30, clear (too short to be a clear stretch of its own).
SDL_Surface* sample() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWide, kHigh, 32, Texture::kPixelFormat);
  for (int y = 0; y < kHigh; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kWide; ++x) row[x] = 0xff336699;
  }
  auto at = [&](int x, int y) -> uint32_t& {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       y * surface->pitch)[x];
  };
  for (int x = 20; x < kWide; ++x) at(x, 0) = 0;
  at(3, 1) = 0x80336699;
  at(30, 2) = 0x00336699;
  return surface;
}

}  // namespace

// A picture loaded with its runs measured answers which rectangles are opaque from them, the same
// as one that reads its pixels.
TEST(TextureMeasuredRuns, AnswerWhichRectanglesAreOpaqueAsThePixelsDo) {
  SDL_Surface* measured = sample();
  auto runs = std::make_unique<AlphaRuns>(measured);
  for (int y = 0; y < kHigh; ++y) runs->row(y);
  Ptr<Texture> withRuns = Texture::createWithSurface(measured, "with runs", std::move(runs));
  Ptr<Texture> withoutRuns = Texture::createWithSurface(sample(), "without runs");
  ASSERT_TRUE(withRuns && withoutRuns);
  const struct {
    const char* what;
    SDL_Rect rect;
    bool opaque;
  } cases[] = {
      {"the opaque half of row 0", {0, 0, 20, 1}, true},
      {"into its clear half", {0, 0, 21, 1}, false},
      {"the clear half alone", {25, 0, 10, 1}, false},
      {"row 1 past its see-through texel", {4, 1, 36, 1}, true},
      {"row 1 from its start", {0, 1, 8, 1}, false},
      {"row 1 beside the texel, inside its mixed stretch", {0, 1, 3, 1}, true},
      {"row 2 up to its clear texel", {0, 2, 30, 1}, true},
      {"row 2 over it", {28, 2, 5, 1}, false},
      {"row 2 just after it", {31, 2, 9, 1}, true},
      {"rows 1 and 2 right of row 1's texel, left of row 2's", {4, 1, 26, 2}, true},
      {"all three rows' left", {5, 0, 10, 3}, true},
      {"clipped to the picture", {30, -4, 20, 20}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(withoutRuns->isOpaqueWithin(c.rect), c.opaque);
    EXPECT_EQ(withRuns->isOpaqueWithin(c.rect), c.opaque);
  }
}
