/*
 * Checks that pictures kept by the cache come out pixel for pixel like the same quad drawn
 * directly. A mapping is asked for with find, and nextFrame marks the end of a frame: the first
 * request returns nothing, and one repeated in the next frame returns a kept copy. The tests draw
 * that copy with copyBlended on one canvas and the quad with drawMappedQuad on an equal one, then
 * compare the two.
 */
#include "engine/render/MappedCopyCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SoftwareBlits.h"
#include "engine/render/Texture.h"
#include "tests/support/PictureCompare.h"

using namespace engine;
using testsupport::firstDifference;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A 24 × 12 picture of varied colours, clear in its corners.
Ptr<Texture> picture() {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 24; ++x) {
      // Clears a 3 × 3 block in each corner: columns 0 to 2 and 21 to 23, rows 0 to 2 and 9 to 11.
      const bool corner = (x < 3 || x > 20) && (y < 3 || y > 8);
      // The largest values are 230 at x = 23 and 220 at y = 11, and blue falls no lower than 85,
      // so no channel wraps and a texel taken from the wrong place changes the colour.
      rgba.insert(rgba.end(), {uint8_t(x * 10), uint8_t(y * 20), uint8_t(200 - x * 5),
                               uint8_t(corner ? 0 : 255)});
    }
  }
  return Texture::createWithPixels(24, 12, rgba.data());
}

SurfacePtr canvas() {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 32, SDL_PIXELFORMAT_ARGB8888),
                     SDL_FreeSurface);
  SDL_FillRect(surface.get(), nullptr, 0xff204060);
  return surface;
}

// Takes the quad by value, so the caller's stays as it was. All four corners shift alike, which
// keeps size and turn.
MappedQuad moved(MappedQuad q, float dx, float dy) {
  for (SDL_FPoint* p : {&q.topLeft, &q.topRight, &q.bottomRight, &q.bottomLeft}) {
    p->x += dx, p->y += dy;
  }
  return q;
}

const SDL_Rect kWhole{0, 0, 80, 60};
const SDL_Rect kSource{0, 0, 24, 12};

// The tint is applied here, at drawing time, and is no part of what find is asked for, so one kept
// picture serves every tint.
void drawKept(SDL_Surface* target, const MappedCopyCache::Turned& kept, Color4B tint) {
  blits::copyBlended(target, kWhole, kept.pixels, {0, 0, kept.pixels->w, kept.pixels->h}, kept.x,
                     kept.y, tint, kept.runs);
}

TEST(MappedCopyCache, KeepsAMappingAskedForTwoFramesRunningAndDrawsItAsTheQuadItself) {
  const Ptr<Texture> texture = picture();
  MappedCopyCache cache;
  const MappedQuad quad = turnedQuad({20.25f, 17.5f, 36, 18}, 27, SDL_FLIP_HORIZONTAL);
  EXPECT_FALSE(cache.find(*texture, kSource, quad, SDL_ScaleModeNearest)) << "a first frame";
  cache.nextFrame();
  const auto kept = cache.find(*texture, kSource, quad, SDL_ScaleModeNearest);
  ASSERT_TRUE(kept);
  EXPECT_EQ(cache.size(), 1u);
  for (Color4B tint : {Color4B{255, 255, 255, 255}, Color4B{200, 90, 255, 170}}) {
    SurfacePtr direct = canvas(), fromKept = canvas();
    drawMappedQuad(direct.get(), kWhole, texture->surface(), kSource, quad, tint,
                   SDL_ScaleModeNearest);
    drawKept(fromKept.get(), *kept, tint);
    EXPECT_EQ(firstDifference(direct.get(), fromKept.get()), "");
  }
}

TEST(MappedCopyCache, AWholePixelMoveKeepsThePictureAndAnyOtherMappingIsANewOne) {
  const Ptr<Texture> texture = picture();
  MappedCopyCache cache;
  const MappedQuad quad = turnedQuad({20.25f, 17.5f, 36, 18}, 27, SDL_FLIP_NONE);
  // The result is ignored: this request only makes the one after nextFrame the second in a row.
  cache.find(*texture, kSource, quad, SDL_ScaleModeNearest);
  cache.nextFrame();
  const auto kept = cache.find(*texture, kSource, quad, SDL_ScaleModeNearest);
  ASSERT_TRUE(kept);
  // Seven pixels right and three up: the same kept picture, drawn where the quad now is.
  const MappedQuad there = moved(quad, 7, -3);
  const auto again = cache.find(*texture, kSource, there, SDL_ScaleModeNearest);
  ASSERT_TRUE(again);
  // Equal pointers show that the picture is shared, not drawn anew; only its place differs.
  EXPECT_EQ(again->pixels, kept->pixels);
  SurfacePtr direct = canvas(), fromKept = canvas();
  drawMappedQuad(direct.get(), kWhole, texture->surface(), kSource, there, {},
                 SDL_ScaleModeNearest);
  drawKept(fromKept.get(), *again, {});
  EXPECT_EQ(firstDifference(direct.get(), fromKept.get()), "");
  // A move by a part of a pixel, a turn, another part of the picture or smooth sampling: new.
  const struct {
    const char* what;
    MappedQuad quad;
    SDL_Rect source;
    SDL_ScaleMode mode;
  } others[] = {
      {"a quarter pixel", moved(quad, 0.25f, 0), kSource, SDL_ScaleModeNearest},
      {"another turn", turnedQuad({20.25f, 17.5f, 36, 18}, 28, SDL_FLIP_NONE), kSource,
       SDL_ScaleModeNearest},
      {"another part", quad, {0, 0, 12, 12}, SDL_ScaleModeNearest},
      {"smooth", quad, kSource, SDL_ScaleModeLinear},
  };
  // These follow in the same frame as the kept mapping, so an empty result means that none was
  // taken for it.
  for (const auto& other : others) {
    EXPECT_FALSE(cache.find(*texture, other.source, other.quad, other.mode)) << other.what;
  }
}

TEST(MappedCopyCache, DropsWhatAFrameDidNotDrawAndKeepsNoHugePicture) {
  const Ptr<Texture> texture = picture();
  MappedCopyCache cache;
  const MappedQuad quad = turnedQuad({20, 17, 36, 18}, 12, SDL_FLIP_NONE);
  const MappedQuad huge = turnedQuad({0, 0, 9000, 5000}, 12, SDL_FLIP_NONE);
  // By the third frame the huge quad has been asked for often enough to be kept, so its refusal
  // comes from its size and not from being new.
  for (int frame = 0; frame < 3; ++frame) {
    cache.find(*texture, kSource, quad, SDL_ScaleModeLinear);
    EXPECT_FALSE(cache.find(*texture, kSource, huge, SDL_ScaleModeLinear));
    cache.nextFrame();
  }
  // The last nextFrame ended a frame that did ask for the small quad, so its entry remains.
  EXPECT_EQ(cache.size(), 1u);
  cache.nextFrame();  // a frame that did not draw it
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
