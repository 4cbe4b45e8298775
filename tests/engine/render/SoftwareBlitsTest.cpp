#include "engine/render/SoftwareBlits.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AlphaRuns.h"
#include "tests/support/PictureCompare.h"

using namespace engine;
using testsupport::firstDifference;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t& pixel(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                     y * surface->pitch)[x];
}

// Every alpha from 0 to 255 over several colours in the top rows; below, long clear and opaque
// stretches with short ones between them (what AlphaRuns skips, copies or blends).
SurfacePtr testPicture() {
  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 24, 20, 32, SDL_PIXELFORMAT_ARGB8888),
                     SDL_FreeSurface);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 24; ++x) {
      uint32_t alpha = uint32_t(x + 24 * y) * 7 % 256;
      if (y >= 12) alpha = x < 8 ? 0 : x < 11 ? 255 : x < 13 ? 0 : x < 14 ? 90 : 255;
      const uint32_t r = uint32_t(x * 37 + y * 11) & 255, g = uint32_t(x * 5 + y * 29) & 255,
                     b = uint32_t(255 - x * 9) & 255;
      pixel(picture.get(), x, y) = alpha << 24 | r << 16 | g << 8 | b;
    }
  }
  return picture;
}

// A 40 × 30 picture below, of `format`, in varied colours and alphas.
SurfacePtr background(uint32_t format) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, format), SDL_FreeSurface);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      pixel(surface.get(), x, y) = uint32_t(x * 6 + y) << 24 | uint32_t(y * 8) << 16 |
                                   uint32_t(x * 6) << 8 | uint32_t(x * y & 255);
    }
  }
  return surface;
}

// SDL's software renderer drawing into `surface`, as the game's renderer has it draw.
struct SdlDrawing {
  explicit SdlDrawing(SDL_Surface* surface) : renderer(SDL_CreateSoftwareRenderer(surface)) {}
  ~SdlDrawing() { SDL_DestroyRenderer(renderer); }
  void clipTo(const SDL_Rect& clip) { SDL_RenderSetClipRect(renderer, &clip); }
  SDL_Renderer* renderer;
};

const uint32_t kTargetFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

}  // namespace

TEST(SoftwareBlits, ABlendedCopyGivesSdlsPixelsWhereverItLandsAndHoweverItIsTinted) {
  const SurfacePtr picture = testPicture();
  const SDL_Rect wholeTarget{0, 0, 40, 30};
  const struct Case {
    const char* what;
    SDL_Rect source;
    int x, y;
    SDL_Rect clip;
    Color4B tint;
  } cases[] = {
      {"inside, plain", {0, 0, 24, 20}, 8, 5, wholeTarget, {255, 255, 255, 255}},
      {"faded", {0, 0, 24, 20}, 8, 5, wholeTarget, {255, 255, 255, 155}},
      {"tinted", {0, 0, 24, 20}, 8, 5, wholeTarget, {58, 36, 20, 255}},
      {"tinted and faded", {0, 0, 24, 20}, 8, 5, wholeTarget, {200, 127, 255, 40}},
      {"off the left and top", {0, 0, 24, 20}, -7, -3, wholeTarget, {255, 255, 255, 255}},
      {"off the right and bottom", {0, 0, 24, 20}, 30, 22, wholeTarget, {255, 255, 255, 255}},
      {"wholly off", {0, 0, 24, 20}, 41, 0, wholeTarget, {255, 255, 255, 255}},
      {"cut by a clip", {0, 0, 24, 20}, 8, 5, {11, 7, 13, 9}, {255, 255, 255, 255}},
      {"faded, cut by a clip", {0, 0, 24, 20}, 8, 5, {11, 7, 13, 9}, {90, 255, 255, 200}},
      {"clip beyond the target", {0, 0, 24, 20}, 20, 15, {-5, -5, 60, 60}, {255, 255, 255, 255}},
      {"part of the picture", {3, 9, 17, 8}, 2, 1, wholeTarget, {255, 255, 255, 255}},
      {"runs cut mid-way", {9, 12, 8, 8}, 0, 0, wholeTarget, {255, 255, 255, 255}},
  };
  for (uint32_t format : kTargetFormats) {
    for (const Case& c : cases) {
      for (bool byRuns : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + " on " + SDL_GetPixelFormatName(format) +
                     (byRuns ? ", by runs" : ""));
        SurfacePtr expected = background(format), actual = background(format);
        {
          SdlDrawing sdl(expected.get());
          SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl.renderer, picture.get());
          SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
          SDL_SetTextureAlphaMod(texture, c.tint.a);
          sdl.clipTo(c.clip);
          const SDL_Rect place{c.x, c.y, c.source.w, c.source.h};
          SDL_RenderCopy(sdl.renderer, texture, &c.source, &place);
          SDL_RenderFlush(sdl.renderer);
        }
        AlphaRuns runs(picture.get());
        blits::copyBlended(actual.get(), c.clip, picture.get(), c.source, c.x, c.y, c.tint,
                           byRuns ? &runs : nullptr);
        EXPECT_EQ(firstDifference(expected.get(), actual.get()), "");
      }
    }
  }
}

TEST(SoftwareBlits, ATranslucentFillGivesSdlsPixels) {
  const SDL_Rect wholeTarget{0, 0, 40, 30};
  const struct Case {
    SDL_Rect rect, clip;
    Color4B color;
  } cases[] = {
      {{0, 0, 40, 30}, wholeTarget, {0, 0, 0, 150}},      // a scene's dim veil
      {{0, 0, 40, 30}, wholeTarget, {255, 255, 255, 1}},  // a flash's last step
      {{5, 3, 17, 9}, wholeTarget, {200, 30, 0, 254}},
      {{-10, -4, 30, 12}, wholeTarget, {40, 90, 250, 100}},  // partly off the target
      {{30, 25, 30, 30}, wholeTarget, {40, 90, 250, 100}},
      {{0, 0, 40, 30}, {6, 4, 9, 21}, {120, 60, 30, 128}},  // cut by a clip
      {{50, 0, 10, 10}, wholeTarget, {120, 60, 30, 128}},   // wholly off
  };
  for (uint32_t format : kTargetFormats) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " alpha " +
                   std::to_string(c.color.a) + " at " + std::to_string(c.rect.x) + "," +
                   std::to_string(c.rect.y));
      SurfacePtr expected = background(format), actual = background(format);
      {
        SdlDrawing sdl(expected.get());
        sdl.clipTo(c.clip);
        SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl.renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRect(sdl.renderer, &c.rect);
        SDL_RenderFlush(sdl.renderer);
      }
      blits::fillBlended(actual.get(), c.clip, c.rect, c.color);
      EXPECT_EQ(firstDifference(expected.get(), actual.get()), "");
    }
  }
}

TEST(SoftwareBlits, DrawsOnlyIntoThirtyTwoBitRgbPictures) {
  for (const auto& [format, drawable] :
       std::vector<std::pair<uint32_t, bool>>{{SDL_PIXELFORMAT_ARGB8888, true},
                                              {SDL_PIXELFORMAT_RGB888, true},
                                              {SDL_PIXELFORMAT_ABGR8888, false},
                                              {SDL_PIXELFORMAT_RGB565, false}}) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, format), SDL_FreeSurface);
    EXPECT_EQ(blits::canDrawInto(surface.get()), drawable) << SDL_GetPixelFormatName(format);
  }
  EXPECT_FALSE(blits::canDrawInto(nullptr));
}

TEST(AlphaRuns, SplitsARowIntoClearOpaqueAndMixedStretches) {
  const SurfacePtr picture = testPicture();
  AlphaRuns runs(picture.get());
  // Row 12: 8 clear, 3 opaque, 2 clear, 1 at 90, 10 opaque; stretches under 8 count as mixed.
  const std::vector<AlphaRuns::Run>& row = runs.row(12);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(row[0].end, 8);
  EXPECT_EQ(row[0].kind, AlphaRuns::Kind::kClear);
  EXPECT_EQ(row[1].end, 14);
  EXPECT_EQ(row[1].kind, AlphaRuns::Kind::kMixed);
  EXPECT_EQ(row[2].end, 24);
  EXPECT_EQ(row[2].kind, AlphaRuns::Kind::kOpaque);
  // Row 0 mixes every kind pixel by pixel: one mixed run over the whole width.
  ASSERT_EQ(runs.row(0).size(), 1u);
  EXPECT_EQ(runs.row(0)[0].end, 24);
  EXPECT_EQ(runs.row(0)[0].kind, AlphaRuns::Kind::kMixed);
}
