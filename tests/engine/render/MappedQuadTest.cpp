#include "engine/render/MappedQuad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "engine/render/SoftwareBlits.h"
#include "tests/support/PictureCompare.h"

using namespace engine;
using testsupport::firstDifference;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kCanvasW = 96, kCanvasH = 80;
constexpr Color4B kPlain{255, 255, 255, 255};

uint32_t& pixel(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                     y * surface->pitch)[x];
}

SurfacePtr surface(int w, int h, uint32_t format = SDL_PIXELFORMAT_ARGB8888) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
}

// A limb: a capsule whose outline fades over a texel, in smooth colours (its clear texels carry
// the colours around them, so that SDL's smoothing, which mixes them in, compares fairly).
SurfacePtr limb() {
  const int w = 40, h = 16;
  SurfacePtr picture = surface(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double r = h / 2.0, cx = std::clamp(x + 0.5, r, w - r);
      const double inside = r - 1 - std::hypot(x + 0.5 - cx, y + 0.5 - r);
      const auto alpha = uint32_t(std::lround(std::clamp(inside + 0.5, 0.0, 1.0) * 255));
      pixel(picture.get(), x, y) = alpha << 24 | uint32_t(60 + x * 4) << 16 |
                                   uint32_t(40 + y * 10) << 8 | uint32_t(200 - x * 3);
    }
  }
  return picture;
}

// A picture of one colour, opaque.
SurfacePtr plainPicture(int w, int h, uint32_t colour) {
  SurfacePtr picture = surface(w, h);
  SDL_FillRect(picture.get(), nullptr, colour);
  return picture;
}

// The canvas below: smooth opaque colours.
SurfacePtr canvas(uint32_t format = SDL_PIXELFORMAT_ARGB8888, int w = kCanvasW, int h = kCanvasH) {
  SurfacePtr target = surface(w, h, format);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixel(target.get(), x, y) =
          0xff000000u | uint32_t(x * 2) << 16 | uint32_t(120 + y) << 8 | uint32_t(30 + x + y);
    }
  }
  return target;
}

const SDL_Rect kWholeCanvas{0, 0, kCanvasW, kCanvasH};

SDL_Rect wholeOf(const SDL_Surface* picture) {
  return {0, 0, picture->w, picture->h};
}

// SDL's software renderer drawing `source` of `picture` at `place` turned by `degrees` after the
// mirrors `flip`, sampled by `mode`, tinted.
void drawBySdl(SDL_Surface* target, SDL_Surface* picture, const SDL_Rect& source,
               const SDL_FRect& place, double degrees, int flip, Color4B tint, SDL_ScaleMode mode) {
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
  SDL_SetTextureScaleMode(texture, mode);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyExF(sdl, texture, &source, &place, degrees, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
  SDL_RenderFlush(sdl);
  SDL_DestroyRenderer(sdl);
}

int channelGap(uint32_t a, uint32_t b, int shift) {
  return std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
}

// Whether the centre of pixel (x, y) lies inside the parallelogram `q`.
bool centreInside(const MappedQuad& q, int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const SDL_FPoint corners[4] = {q.topLeft, q.topRight, q.bottomRight, q.bottomLeft};
  int positive = 0, negative = 0;
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint& a = corners[i];
    const SDL_FPoint& b = corners[(i + 1) % 4];
    const double cross = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    (cross >= 0 ? positive : negative)++;
  }
  return positive == 4 || negative == 4;
}

// Whether the picture mapped onto `quad` is all opaque or all clear within two texels of where the
// centre of pixel (x, y) samples it: away from its outline, where samplings can differ by a texel.
bool awayFromOutline(const MappedQuad& q, const SDL_Surface* picture, int x, int y) {
  const double ex = (q.topRight.x - q.topLeft.x) / picture->w;
  const double ey = (q.topRight.y - q.topLeft.y) / picture->w;
  const double fx = (q.bottomLeft.x - q.topLeft.x) / picture->h;
  const double fy = (q.bottomLeft.y - q.topLeft.y) / picture->h;
  const double det = ex * fy - fx * ey, px = x + 0.5 - q.topLeft.x, py = y + 0.5 - q.topLeft.y;
  const int u = int(std::floor((fy * px - fx * py) / det));
  const int v = int(std::floor((ex * py - ey * px) / det));
  int opaque = 0, clear = 0;
  for (int j = v - 2; j <= v + 2; ++j) {
    for (int i = u - 2; i <= u + 2; ++i) {
      const bool inside = i >= 0 && j >= 0 && i < picture->w && j < picture->h;
      const uint32_t alpha = inside ? pixel(const_cast<SDL_Surface*>(picture), i, j) >> 24 : 0;
      (alpha == 255 ? opaque : alpha == 0 ? clear : opaque += 100)++;
    }
  }
  return opaque == 25 || clear == 25;
}

struct Gaps {
  double mean = 0;  // per colour channel, over the pixels whose centres lie inside the quad
  int away = 0;     // the largest away from the picture's outline
};

Gaps gapsBetween(SDL_Surface* a, SDL_Surface* b, const MappedQuad& quad,
                 const SDL_Surface* picture) {
  Gaps gaps;
  long sum = 0, count = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      const bool inside = centreInside(quad, x, y), away = awayFromOutline(quad, picture, x, y);
      for (int shift = 0; shift < 24; shift += 8) {
        const int gap = channelGap(pixel(a, x, y), pixel(b, x, y), shift);
        if (inside) sum += gap, ++count;
        if (away) gaps.away = std::max(gaps.away, gap);
      }
    }
  }
  gaps.mean = count ? double(sum) / double(count) : 0;
  return gaps;
}

TEST(MappedQuad, TurnedMirroredScaledAndTintedPicturesLookAsSdlDrawsThem) {
  const SurfacePtr picture = limb();
  const SDL_Rect source = wholeOf(picture.get());
  const struct Case {
    const char* what;
    double degrees;
    int flip;
    float scaleX, scaleY;
    Color4B tint;
    SDL_ScaleMode mode;
  } cases[] = {
      {"a slight tilt", 6, SDL_FLIP_NONE, 1, 1, kPlain, SDL_ScaleModeLinear},
      {"turned 30°", 30, SDL_FLIP_NONE, 1, 1, kPlain, SDL_ScaleModeLinear},
      {"turned 45°, doubled", 45, SDL_FLIP_NONE, 2, 2, kPlain, SDL_ScaleModeLinear},
      {"turned 100°, shrunk", 100, SDL_FLIP_NONE, 0.7f, 0.7f, kPlain, SDL_ScaleModeLinear},
      {"mirrored, turned 200°", 200, SDL_FLIP_HORIZONTAL, 1, 1, kPlain, SDL_ScaleModeLinear},
      {"upside down, stretched unevenly", 300, SDL_FLIP_VERTICAL, 1.5f, 0.8f, kPlain,
       SDL_ScaleModeLinear},
      {"tinted and faded",
       17,
       SDL_FLIP_NONE,
       1.2f,
       1.2f,
       {200, 120, 255, 160},
       SDL_ScaleModeLinear},
      {"faded, both mirrors",
       250,
       SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL,
       1,
       1,
       {255, 255, 255, 90},
       SDL_ScaleModeLinear},
      {"nearest, tilted", 6, SDL_FLIP_NONE, 1, 1, kPlain, SDL_ScaleModeNearest},
      {"nearest, mirrored and enlarged",
       135,
       SDL_FLIP_HORIZONTAL,
       1.3f,
       1.3f,
       {90, 255, 160, 255},
       SDL_ScaleModeNearest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // On whole pixels: SDL puts a turned copy there (ours would be as exact elsewhere).
    const float w = std::round(40 * c.scaleX), h = std::round(16 * c.scaleY);
    const SDL_FRect place{std::round(48 - w / 2), std::round(40 - h / 2), w, h};
    SurfacePtr bySdl = canvas(), ours = canvas();
    drawBySdl(bySdl.get(), picture.get(), source, place, c.degrees, c.flip, c.tint, c.mode);
    const MappedQuad quad = turnedQuad(place, c.degrees, c.flip);
    drawMappedQuad(ours.get(), kWholeCanvas, picture.get(), source, quad, c.tint, c.mode);
    const Gaps gaps = gapsBetween(bySdl.get(), ours.get(), quad, picture.get());
    EXPECT_LT(gaps.mean, 10.0);
    EXPECT_LE(gaps.away, 24);
  }
}

// A quad of whole pixels and whole turns draws each texel where it lands: upright and unscaled it
// is the plain blended copy, mirrored or turned by quarters SDL's own mirrored copy, tints
// included.
TEST(MappedQuad, UprightMirroredAndHalfTurnedPicturesOnWholePixelsGiveSdlsPixelsExactly) {
  const SurfacePtr picture = limb();
  const SDL_Rect whole = wholeOf(picture.get());
  const Color4B tinted{200, 120, 255, 160};
  const struct Case {
    const char* what;
    SDL_Rect source;
    double degrees;
    int flip;
    Color4B tint;
    SDL_ScaleMode mode;
  } cases[] = {
      {"upright, smooth", whole, 0, SDL_FLIP_NONE, kPlain, SDL_ScaleModeLinear},
      {"upright, nearest", whole, 0, SDL_FLIP_NONE, kPlain, SDL_ScaleModeNearest},
      {"upright, nearest, tinted", whole, 0, SDL_FLIP_NONE, tinted, SDL_ScaleModeNearest},
      {"part of the picture, smooth", {5, 3, 22, 9}, 0, SDL_FLIP_NONE, kPlain, SDL_ScaleModeLinear},
      {"half turned", whole, 180, SDL_FLIP_NONE, kPlain, SDL_ScaleModeNearest},
      {"half turned, tinted", whole, 180, SDL_FLIP_NONE, tinted, SDL_ScaleModeNearest},
      {"mirrored", whole, 0, SDL_FLIP_HORIZONTAL, kPlain, SDL_ScaleModeNearest},
      {"upside down, tinted", whole, 0, SDL_FLIP_VERTICAL, tinted, SDL_ScaleModeNearest},
      {"both mirrors", whole, 0, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, kPlain,
       SDL_ScaleModeNearest},
      {"a quarter turn", whole, 90, SDL_FLIP_NONE, kPlain, SDL_ScaleModeNearest},
      {"three quarters, mirrored", whole, 270, SDL_FLIP_HORIZONTAL, kPlain, SDL_ScaleModeNearest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SDL_FRect place{30, 33, float(c.source.w), float(c.source.h)};
    SurfacePtr expected = canvas(), ours = canvas();
    if (c.degrees == 0 && c.flip == SDL_FLIP_NONE) {
      blits::copyBlended(expected.get(), kWholeCanvas, picture.get(), c.source, 30, 33, c.tint);
    } else {
      drawBySdl(expected.get(), picture.get(), c.source, place, c.degrees, c.flip, c.tint, c.mode);
    }
    drawMappedQuad(ours.get(), kWholeCanvas, picture.get(), c.source,
                   turnedQuad(place, c.degrees, c.flip), c.tint, c.mode);
    EXPECT_EQ(firstDifference(expected.get(), ours.get()), "");
  }
}

// A source reaching past the picture draws what lies inside it, where it would have been.
TEST(MappedQuad, ASourcePastThePictureDrawsOnlyItsTexelsInPlace) {
  const SurfacePtr picture = limb();
  for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
    SurfacePtr expected = canvas(), ours = canvas();
    blits::copyBlended(expected.get(), kWholeCanvas, picture.get(), wholeOf(picture.get()), 30, 33,
                       kPlain);
    const SDL_Rect past{-4, -3, 40 + 10, 16 + 5};
    drawMappedQuad(ours.get(), kWholeCanvas, picture.get(), past,
                   turnedQuad({26, 30, 50, 21}, 0, SDL_FLIP_NONE), kPlain, mode);
    EXPECT_EQ(firstDifference(expected.get(), ours.get()), "") << "mode " << mode;
  }
}

// Quads that reach past the clip or the canvas: inside the clip every pixel is the one drawn
// without it, outside nothing changes; a canvas drawn in two bands is the canvas drawn at once.
TEST(MappedQuad, ClipsAndBandsCutADrawingWithoutChangingIt) {
  const SurfacePtr picture = limb();
  const SDL_Rect source = wholeOf(picture.get());
  const struct Case {
    const char* what;
    SDL_FRect place;
    double degrees;
    SDL_Rect clip;
  } cases[] = {
      {"across the clip's corner", {20, 20, 60, 24}, 33, {10, 12, 35, 30}},
      {"off the canvas' left and top", {-25, -10, 60, 24}, 20, {-30, -30, 200, 200}},
      {"off the canvas' right and bottom", {60, 62, 60, 24}, 160, {0, 0, 300, 300}},
      {"a thin band", {10, 20, 80, 40}, 75, {0, 37, kCanvasW, 1}},
      {"cut on the left by the clip", {0, 20, 60, 24}, 15, {30, 0, 40, kCanvasH}},
      {"outside the clip", {10, 10, 40, 16}, 10, {70, 60, 20, 20}},
  };
  for (const Case& c : cases) {
    for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
      SCOPED_TRACE(std::string(c.what) + (mode == SDL_ScaleModeLinear ? ", smooth" : ", nearest"));
      const MappedQuad quad = turnedQuad(c.place, c.degrees, SDL_FLIP_NONE);
      SurfacePtr whole = canvas(), clipped = canvas(), banded = canvas();
      drawMappedQuad(whole.get(), kWholeCanvas, picture.get(), source, quad, kPlain, mode);
      drawMappedQuad(clipped.get(), c.clip, picture.get(), source, quad, kPlain, mode);
      // Clipped: the whole drawing inside the clip, the canvas as it was outside.
      SurfacePtr expected = canvas();
      SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
      SDL_Rect shown;
      if (SDL_IntersectRect(&c.clip, &kWholeCanvas, &shown)) {
        SDL_BlitSurface(whole.get(), &shown, expected.get(), &shown);
      }
      EXPECT_EQ(firstDifference(expected.get(), clipped.get()), "");
      for (const SDL_Rect& band : {SDL_Rect{0, 0, kCanvasW, 31}, SDL_Rect{0, 31, kCanvasW, 49}}) {
        drawMappedQuad(banded.get(), band, picture.get(), source, quad, kPlain, mode);
      }
      EXPECT_EQ(firstDifference(whole.get(), banded.get()), "") << "in two bands";
    }
  }
}

// What lies past the canvas' edge is drawn as on a larger canvas: the picture does not move or
// bend where the canvas cuts it.
TEST(MappedQuad, APictureCutByTheCanvasEdgeStaysInPlace) {
  const SurfacePtr picture = limb();
  const int margin = 16;
  for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
    // Corners on 1/64 pixel, so that moving them by the margin is exact.
    auto snapped = [](float v) { return std::round(v * 64) / 64; };
    MappedQuad quad = turnedQuad({-20, 55, 64, 28}, 27, SDL_FLIP_NONE);
    quad.topLeft = {snapped(quad.topLeft.x), snapped(quad.topLeft.y)};
    quad.topRight = {snapped(quad.topRight.x), snapped(quad.topRight.y)};
    quad.bottomLeft = {snapped(quad.bottomLeft.x), snapped(quad.bottomLeft.y)};
    quad.bottomRight = {quad.topRight.x + quad.bottomLeft.x - quad.topLeft.x,
                        quad.topRight.y + quad.bottomLeft.y - quad.topLeft.y};
    MappedQuad moved = quad;
    for (SDL_FPoint* p : {&moved.topLeft, &moved.topRight, &moved.bottomRight, &moved.bottomLeft}) {
      p->x += margin, p->y += margin;
    }
    SurfacePtr small = canvas(), large = canvas(SDL_PIXELFORMAT_ARGB8888, kCanvasW + 2 * margin,
                                                kCanvasH + 2 * margin);
    SDL_FillRect(small.get(), nullptr, 0xff102030);
    SDL_FillRect(large.get(), nullptr, 0xff102030);
    drawMappedQuad(small.get(), kWholeCanvas, picture.get(), wholeOf(picture.get()), quad, kPlain,
                   mode);
    drawMappedQuad(large.get(), {0, 0, large->w, large->h}, picture.get(), wholeOf(picture.get()),
                   moved, kPlain, mode);
    SurfacePtr cut = canvas();
    SDL_Rect inner{margin, margin, kCanvasW, kCanvasH};
    SDL_SetSurfaceBlendMode(large.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(large.get(), &inner, cut.get(), nullptr);
    EXPECT_EQ(firstDifference(cut.get(), small.get()), "") << "mode " << mode;
  }
}

// Quads with no area or no place draw nothing; a quad larger than any canvas draws its picture's
// colour without overflowing; none of them crashes.
TEST(MappedQuad, DegenerateQuadsDrawNothingAndHugeOnesStayInBounds) {
  const SurfacePtr picture = plainPicture(8, 8, 0xff3366cc);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float big = 1e30f, biggest = std::numeric_limits<float>::max();
  const struct Case {
    const char* what;
    MappedQuad quad;
    bool draws;
  } cases[] = {
      {"a point", {{20, 20}, {20, 20}, {20, 20}, {20, 20}}, false},
      {"a line", {{10, 10}, {50, 30}, {70, 40}, {30, 20}}, false},
      {"a sliver", {{10, 10}, {50, 10}, {50, 10.0001f}, {10, 10.0001f}}, false},
      {"a corner not a number", {{10, 10}, {nan, 10}, {50, 50}, {10, 50}}, false},
      {"all not numbers", {{nan, nan}, {nan, nan}, {nan, nan}, {nan, nan}}, false},
      {"an infinite corner", {{10, 10}, {inf, 10}, {inf, 50}, {10, 50}}, false},
      {"huge", {{-big, -big}, {big, -big}, {big, big}, {-big, big}}, true},
      {"as large as floats go",
       {{-biggest, -biggest}, {biggest, -biggest}, {biggest, biggest}, {-biggest, biggest}},
       true},
      {"huge, turned", {{0, -big}, {big, 0}, {0, big}, {-big, 0}}, true},
      {"tiny and far away",
       {{1e20f, 1e20f},
        {1e20f + 1e14f, 1e20f},
        {1e20f + 1e14f, 1e20f + 1e14f},
        {1e20f, 1e20f + 1e14f}},
       false},
  };
  for (const Case& c : cases) {
    for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
      SCOPED_TRACE(std::string(c.what) + (mode == SDL_ScaleModeLinear ? ", smooth" : ", nearest"));
      const SurfacePtr before = canvas();
      SurfacePtr drawn = canvas();
      drawMappedQuad(drawn.get(), kWholeCanvas, picture.get(), wholeOf(picture.get()), c.quad,
                     kPlain, mode);
      if (!c.draws) {
        EXPECT_EQ(firstDifference(before.get(), drawn.get()), "");
        continue;
      }
      const SurfacePtr filled = plainPicture(kCanvasW, kCanvasH, 0xff3366cc);
      EXPECT_EQ(firstDifference(filled.get(), drawn.get()), "");
    }
  }
}

// Pieces of one picture drawn edge to edge, turned together: no pixel inside shows the canvas
// through a seam, none is missed.
TEST(MappedQuad, PiecesSharingEdgesLeaveNoSeam) {
  const uint32_t colour = 0xffc86432;
  const SurfacePtr picture = plainPicture(32, 32, colour);
  for (double degrees : {0.0, 6.0, 33.0, 102.0, 211.5}) {
    for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
      SCOPED_TRACE(std::to_string(degrees) + (mode == SDL_ScaleModeLinear ? "°, smooth" : "°"));
      SurfacePtr drawn = canvas();
      SDL_FillRect(drawn.get(), nullptr, 0xffff00ff);
      // The whole 60 × 50 picture turned about its centre, in 3 × 2 pieces of unequal sizes.
      const MappedQuad whole = turnedQuad({18.37f, 15.81f, 60, 50}, degrees, SDL_FLIP_NONE);
      const auto at = [&](float s, float t) {
        const auto& o = whole.topLeft;
        return SDL_FPoint{o.x + s * (whole.topRight.x - o.x) + t * (whole.bottomLeft.x - o.x),
                          o.y + s * (whole.topRight.y - o.y) + t * (whole.bottomLeft.y - o.y)};
      };
      const float columns[] = {0, 0.31f, 0.72f, 1}, rows[] = {0, 0.45f, 1};
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
          const MappedQuad piece{at(columns[i], rows[j]), at(columns[i + 1], rows[j]),
                                 at(columns[i + 1], rows[j + 1]), at(columns[i], rows[j + 1])};
          drawMappedQuad(drawn.get(), kWholeCanvas, picture.get(), wholeOf(picture.get()), piece,
                         kPlain, mode);
        }
      }
      int seams = 0;
      for (int y = 0; y < kCanvasH; ++y) {
        for (int x = 0; x < kCanvasW; ++x) {
          if (!centreInside(whole, x, y)) continue;
          const uint32_t p = pixel(drawn.get(), x, y);
          const int gap = std::max(
              {channelGap(p, colour, 0), channelGap(p, colour, 8), channelGap(p, colour, 16)});
          if (gap > 4) ++seams;  // blending a colour over itself may lose a little
        }
      }
      EXPECT_EQ(seams, 0);
    }
  }
}

// Smooth sampling mixes texels by their alpha: the colour of clear texels (red here) never shows
// at the edge of an enlarged, turned white picture over grey (no darker, lighter or redder fringe).
TEST(MappedQuad, SmoothEdgesTakeNoColourFromClearTexels) {
  SurfacePtr picture = surface(12, 12);
  SDL_FillRect(picture.get(), nullptr, 0x00ff0000);
  const SDL_Rect middle{3, 3, 6, 6};
  SDL_FillRect(picture.get(), &middle, 0xffffffff);
  for (double degrees : {0.0, 20.0, 45.0}) {
    SurfacePtr drawn = canvas();
    SDL_FillRect(drawn.get(), nullptr, 0xff808080);
    drawMappedQuad(drawn.get(), kWholeCanvas, picture.get(), wholeOf(picture.get()),
                   turnedQuad({20.4f, 10.2f, 48, 48}, degrees, SDL_FLIP_NONE), kPlain,
                   SDL_ScaleModeLinear);
    int tinged = 0;
    for (int y = 0; y < kCanvasH; ++y) {
      for (int x = 0; x < kCanvasW; ++x) {
        const uint32_t p = pixel(drawn.get(), x, y);
        if (channelGap(p, p >> 8, 8) > 1 || channelGap(p, p >> 8, 0) > 1 || (p & 255) < 127) {
          ++tinged;
        }
      }
    }
    EXPECT_EQ(tinged, 0) << degrees << "°";
  }
}

// The smoothed outline: a turned opaque picture's edge pixels mix it with the canvas, those just
// inside are all picture, those half a pixel out untouched.
TEST(MappedQuad, ASmoothOutlineFadesOverHalfAPixelOutward) {
  const SurfacePtr picture = plainPicture(40, 30, 0xffffffff);
  const MappedQuad quad = turnedQuad({25, 20, 40, 30}, 14, SDL_FLIP_NONE);
  SurfacePtr drawn = canvas();
  SDL_FillRect(drawn.get(), nullptr, 0xff000000);
  drawMappedQuad(drawn.get(), kWholeCanvas, picture.get(), wholeOf(picture.get()), quad, kPlain,
                 SDL_ScaleModeLinear);
  int mixed = 0, insideNotFull = 0;
  for (int y = 0; y < kCanvasH; ++y) {
    for (int x = 0; x < kCanvasW; ++x) {
      const int shade = int(pixel(drawn.get(), x, y) & 255);
      if (centreInside(quad, x, y) && shade != 255) ++insideNotFull;
      if (shade > 0 && shade < 255) ++mixed;
    }
  }
  EXPECT_EQ(insideNotFull, 0);
  EXPECT_GT(mixed, 60);  // along the outline of 140 pixels

  // A quad thinner than a pixel covers no pixel fully, even one it runs through the centre of.
  SurfacePtr hairline = canvas();
  SDL_FillRect(hairline.get(), nullptr, 0xff000000);
  drawMappedQuad(hairline.get(), kWholeCanvas, picture.get(), wholeOf(picture.get()),
                 {{10, 10.4f}, {50, 10.4f}, {50, 10.6f}, {10, 10.6f}}, kPlain, SDL_ScaleModeLinear);
  int brightest = 0;
  for (int x = 0; x < kCanvasW; ++x)
    brightest = std::max(brightest, int(pixel(hairline.get(), x, 10) & 255));
  EXPECT_GT(brightest, 30);
  EXPECT_LT(brightest, 70);  // a fifth of a pixel thick
}

}  // namespace
