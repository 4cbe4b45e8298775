/*
 * Checks the engine's own blended copy and fill against SDL's software renderer. A comparing test
 * makes two equal targets, lets SDL draw into `expected` and the engine into `actual` with the
 * same rectangles, clip and colour, then looks for the first difference. The fixture repeats its
 * tests for each row path; that path is a setting kept outside the fixture, so it is saved on
 * construction and restored after the test. The remaining tests cover the path used by default,
 * the formats that can be drawn into and the splitting of rows into alpha runs.
 */
#include "engine/render/SoftwareBlits.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/AlphaRuns.h"
#include "tests/support/SoftwarePictures.h"

using namespace engine;
using namespace testsupport;

namespace {

// A 256 × 256 ARGB8888 picture, pixel (x, y) of colour `colourAt(x, y)`.
template <class ColourAt>
SurfacePtr square(ColourAt colourAt) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888),
                     SDL_FreeSurface);
  for (uint32_t y = 0; y < 256; ++y) {
    for (uint32_t x = 0; x < 256; ++x) pixel(surface.get(), int(x), int(y)) = colourAt(x, y);
  }
  return surface;
}

// SDL's software renderer drawing into `surface`, as the game's renderer has it draw.
struct SdlDrawing {
  explicit SdlDrawing(SDL_Surface* surface) : renderer(SDL_CreateSoftwareRenderer(surface)) {}
  // Destroying the renderer also frees the textures made with it, which is why sdlCopy does not
  // destroy its own. The surface stays with the caller.
  ~SdlDrawing() { SDL_DestroyRenderer(renderer); }
  void clipTo(const SDL_Rect& clip) { SDL_RenderSetClipRect(renderer, &clip); }
  SDL_Renderer* renderer;
};

// SDL copying `source` of `picture` to (x, y) of `target`, blended, tinted by `tint`.
void sdlCopy(SDL_Surface* target, SDL_Surface* picture, const SDL_Rect& source, int x, int y,
             const SDL_Rect& clip, Color4B tint) {
  SdlDrawing sdl(target);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl.renderer, picture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  sdl.clipTo(clip);
  const SDL_Rect place{x, y, source.w, source.h};
  SDL_RenderCopy(sdl.renderer, texture, &source, &place);
  // SDL may queue drawing commands until a flush or present. Without this line the queue could be
  // dropped along with the renderer at the end of the scope, leaving the target as bare
  // background.
  SDL_RenderFlush(sdl.renderer);
}

// SDL filling `rect` of `target` with `color`, blended.
void sdlFill(SDL_Surface* target, const SDL_Rect& rect, const SDL_Rect& clip, Color4B color) {
  SdlDrawing sdl(target);
  sdl.clipTo(clip);
  SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl.renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(sdl.renderer, &rect);
  SDL_RenderFlush(sdl.renderer);
}

// Both keep red, green and blue in the same bits and differ in the top byte: alpha in ARGB8888,
// unused in RGB888.
const uint32_t kTargetFormats[] = {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888};

// Each test of this fixture runs once for every instruction set the row loops come in (skipped
// where the machine lacks it), and puts back the one that drew before.
class SoftwareBlitsByPath : public testing::TestWithParam<blits::RowPath> {
 protected:
  // A skip raised in SetUp keeps the test body from running, but gtest still calls TearDown, so
  // the earlier path is put back in that case too.
  void SetUp() override {
    if (!blits::useRowPath(GetParam())) GTEST_SKIP() << "this machine does not run it";
  }
  void TearDown() override { blits::useRowPath(before_); }

 private:
  // Read while the fixture is constructed, thus before SetUp switches the path. Read any later, it
  // would hold the path under test and TearDown would restore nothing.
  blits::RowPath before_ = blits::rowPath();
};

}  // namespace

TEST_P(SoftwareBlitsByPath, ABlendedCopyGivesSdlsPixelsWhereverItLandsAndHoweverItIsTinted) {
  const SurfacePtr picture = testPicture();
  const SDL_Rect wholeTarget{0, 0, 40, 30};
  // `x` and `y` place the source's corner and may lie off the target. At (-7, -3) the first texel
  // seen is (7, 3) and 17 × 17 of 24 × 20 remain; at (30, 22) 10 × 8 remain. Under the clip {11,
  // 7, 13, 9} a copy at (8, 5) starts from texel (3, 2).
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
      // With runs or a null pointer, the copy must leave the same pixels. Row 12 has runs ending
      // at 8, 14 and 24, so the sources that start at columns 3 and 9 make the copy take up a run
      // part-way.
      for (bool byRuns : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + " on " + SDL_GetPixelFormatName(format) +
                     (byRuns ? ", by runs" : ""));
        SurfacePtr expected = background(format), actual = background(format);
        sdlCopy(expected.get(), picture.get(), c.source, c.x, c.y, c.clip, c.tint);
        AlphaRuns runs(picture.get());
        blits::copyBlended(actual.get(), c.clip, picture.get(), c.source, c.x, c.y, c.tint,
                           byRuns ? &runs : nullptr);
        EXPECT_EQ(firstDifference(expected.get(), actual.get()), "");
      }
    }
  }
}

TEST_P(SoftwareBlitsByPath, ATranslucentFillGivesSdlsPixels) {
  const SDL_Rect wholeTarget{0, 0, 40, 30};
  // Rectangles are cut to both target and clip: {-10, -4, 30, 12} leaves columns 0 to 19 of rows 0
  // to 7, and the clip {6, 4, 9, 21} leaves columns 6 to 14 of rows 4 to 24.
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
      sdlFill(expected.get(), c.rect, c.clip, c.color);
      blits::fillBlended(actual.get(), c.clip, c.rect, c.color);
      EXPECT_EQ(firstDifference(expected.get(), actual.get()), "");
    }
  }
}

// Rows of every width up to 70 (every count of pixels left over after whole vectors of 4, 8 and
// 16), starting at several columns, ending at the picture's and the target's last pixel, with
// texels of every kind (clear, barely there, almost opaque, opaque) in every position.
TEST_P(SoftwareBlitsByPath, RowsOfEveryWidthGiveSdlsPixels) {
  constexpr int kPictureWidth = 80, kTargetWidth = 100, kRows = 3;
  // Thirteen entries share no factor with vectors of 4, 8 or 16, so the pattern shifts against
  // them along the row. Stepping by 5 visits all thirteen in 13 columns: row 0 begins with alphas
  // 0, 37, 255, 254.
  const uint8_t alphas[] = {0, 1, 254, 255, 128, 37, 200, 2, 253, 64, 255, 0, 90};
  SurfacePtr picture(
      SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kRows, 32, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const uint32_t alpha = alphas[(x * 5 + y * 3) % std::size(alphas)];
      // Green falls by 3 a column and is still 255 - 79 * 3 = 18 at the last one. Beyond 86
      // columns it would turn negative and spill into the other channels.
      pixel(picture.get(), x, y) = alpha << 24 | uint32_t(x * 41 + y) % 256 << 16 |
                                   uint32_t(255 - x * 3) << 8 | uint32_t(x * y * 13) % 256;
    }
  }
  const Color4B tints[] = {{255, 255, 255, 255},
                           {255, 255, 255, 254},
                           {255, 255, 255, 1},
                           {58, 36, 200, 255},
                           {200, 127, 255, 40}};
  // One row more than the picture, which is drawn from y = 1: row 0 must stay background, and the
  // last row drawn is the target's last.
  const SDL_Rect wholeTarget{0, 0, kTargetWidth, kRows + 1};
  for (int width = 1; width <= 70; ++width) {
    // The last column choice ends the source at the picture's edge, and the last `x` ends the copy
    // at the target's edge. For width 70 these are column 10 and x = 30.
    for (int column : {0, 3, kPictureWidth - width}) {
      for (int x : {0, 1, 5, kTargetWidth - width}) {
        for (Color4B tint : tints) {
          SCOPED_TRACE("width " + std::to_string(width) + " from column " + std::to_string(column) +
                       " at " + std::to_string(x) + ", opacity " + std::to_string(tint.a) +
                       ", green " + std::to_string(tint.g));
          SurfacePtr expected = background(SDL_PIXELFORMAT_ARGB8888, kTargetWidth, kRows + 1);
          SurfacePtr actual = background(SDL_PIXELFORMAT_ARGB8888, kTargetWidth, kRows + 1);
          const SDL_Rect source{column, 0, width, kRows};
          sdlCopy(expected.get(), picture.get(), source, x, 1, wholeTarget, tint);
          blits::copyBlended(actual.get(), wholeTarget, picture.get(), source, x, 1, tint);
          // ASSERT stops at the first failure, since a broken row loop could otherwise report
          // thousands: 70 widths, 3 columns, 4 places and 5 tints make 4200 comparisons.
          ASSERT_EQ(firstDifference(expected.get(), actual.get()), "");
        }
      }
    }
  }
}

TEST_P(SoftwareBlitsByPath, FilledRowsOfEveryWidthGiveSdlsPixels) {
  constexpr int kTargetWidth = 100;
  const SDL_Rect wholeTarget{0, 0, kTargetWidth, 3};
  const Color4B colors[] = {
      {0, 0, 0, 150}, {255, 255, 255, 1}, {200, 30, 0, 254}, {40, 90, 250, 128}};
  for (int width = 1; width <= 70; ++width) {
    for (int x : {0, 1, 5, kTargetWidth - width}) {
      for (Color4B color : colors) {
        SCOPED_TRACE("width " + std::to_string(width) + " at " + std::to_string(x) + ", alpha " +
                     std::to_string(color.a));
        SurfacePtr expected = background(SDL_PIXELFORMAT_ARGB8888, kTargetWidth, 3);
        SurfacePtr actual = background(SDL_PIXELFORMAT_ARGB8888, kTargetWidth, 3);
        const SDL_Rect rect{x, 1, width, 2};
        sdlFill(expected.get(), rect, wholeTarget, color);
        blits::fillBlended(actual.get(), wholeTarget, rect, color);
        ASSERT_EQ(firstDifference(expected.get(), actual.get()), "");
      }
    }
  }
}

// Every texel colour and alpha over every colour below, each channel by a different colour: a
// 256 x 256 picture (colour by column, alpha by row) drawn over each of 256 flat targets.
TEST_P(SoftwareBlitsByPath, EveryTexelOverEveryPixelGivesSdlsPixels) {
  // Over the columns each channel takes all 256 values, so a row pairs one alpha with every value
  // of each channel. Texel (16, 128) has alpha 128, red 16, green 239 and blue 74.
  const SurfacePtr picture = square(
      [](uint32_t x, uint32_t y) { return y << 24 | x << 16 | (255 - x) << 8 | (x ^ 0x5a); });
  const SDL_Rect whole{0, 0, 256, 256};
  const Color4B tints[] = {
      {255, 255, 255, 255}, {255, 255, 255, 128}, {58, 36, 200, 255}, {200, 127, 1, 40}};
  for (Color4B tint : tints) {
    for (uint32_t below = 0; below < 256; ++below) {
      SCOPED_TRACE("below " + std::to_string(below) + ", opacity " + std::to_string(tint.a) +
                   ", green " + std::to_string(tint.g));
      const auto flat = [below](uint32_t, uint32_t) {
        return below << 24 | (below ^ 0xa5) << 16 | below << 8 | (255 - below);
      };
      SurfacePtr expected = square(flat), actual = square(flat);
      sdlCopy(expected.get(), picture.get(), whole, 0, 0, whole, tint);
      blits::copyBlended(actual.get(), whole, picture.get(), whole, 0, 0, tint);
      ASSERT_EQ(firstDifference(expected.get(), actual.get()), "");
    }
  }
}

// Every fill colour and alpha over every colour below: a 256-pixel row of every colour, filled
// with each colour (by row) of each alpha.
TEST_P(SoftwareBlitsByPath, EveryFillOverEveryPixelGivesSdlsPixels) {
  // The row number is ignored, so all rows start alike and each can take a fill of its own: x sets
  // the value below, y the fill's value and the outer loop its alpha.
  const auto everyColour = [](uint32_t x, uint32_t) {
    return x << 24 | (x ^ 0xa5) << 16 | x << 8 | (255 - x);
  };
  const SDL_Rect whole{0, 0, 256, 256};
  for (int alpha = 0; alpha < 256; ++alpha) {
    SCOPED_TRACE("alpha " + std::to_string(alpha));
    SurfacePtr expected = square(everyColour), actual = square(everyColour);
    for (int y = 0; y < 256; ++y) {
      const Color4B color{uint8_t(y), uint8_t(255 - y), uint8_t(y ^ 0x5a), uint8_t(alpha)};
      const SDL_Rect row{0, y, 256, 1};
      sdlFill(expected.get(), row, whole, color);
      blits::fillBlended(actual.get(), whole, row, color);
    }
    ASSERT_EQ(firstDifference(expected.get(), actual.get()), "");
  }
}

std::string pathName(const testing::TestParamInfo<blits::RowPath>& info) {
  // Indexed by the enumerator's number, so the order must follow RowPath, and a new path needs a
  // name here. gtest puts these into test names, so they must be unique and free of spaces and
  // punctuation.
  const char* names[] = {"Portable", "Sse2", "Avx2", "Avx512"};
  return names[int(info.param)];
}

namespace engine::blits {
// It stands in RowPath's own namespace because gtest finds PrintTo by argument-dependent lookup.
// The index passed is a mere filler, as pathName doesn't read it.
void PrintTo(RowPath path, std::ostream* out) {  // names the path in a failure
  *out << pathName({path, 0});
}
}  // namespace engine::blits

INSTANTIATE_TEST_SUITE_P(EveryInstructionSet, SoftwareBlitsByPath,
                         testing::Values(blits::RowPath::kPortable, blits::RowPath::kSse2,
                                         blits::RowPath::kAvx2, blits::RowPath::kAvx512),
                         pathName);

TEST(SoftwareBlits, DrawsByTheWidestInstructionSetTheMachineRuns) {
  // The list below goes from narrow to wide, so the last usable path wins, and the portable one
  // stands if none is usable. The comparison needs a path no other test has left changed, hence
  // the fixture's restoring.
  blits::RowPath widest = blits::RowPath::kPortable;
  for (blits::RowPath path :
       {blits::RowPath::kSse2, blits::RowPath::kAvx2, blits::RowPath::kAvx512}) {
    if (blits::canUse(path)) widest = path;
  }
  EXPECT_EQ(blits::rowPath(), widest);
}

TEST(SoftwareBlits, DrawsOnlyIntoThirtyTwoBitRgbPictures) {
  // ABGR8888 is 32 bits wide too, but has red and blue in each other's place; RGB565 has 16 bits a
  // pixel.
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
  const std::span<const AlphaRuns::Run> row = runs.row(12);
  // ASSERT, because the lines below index three runs. An `end` is one past the run's last column,
  // where the next run begins: [0, 8), [8, 14), [14, 24). The middle one joins 3 + 2 + 1 texels.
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
