#pragma once
// Small pictures for the tests of drawing into the software renderer's pixels: a picture with
// every kind of alpha and a varied picture to draw over (compare them with firstDifference).

#include <SDL.h>

#include <cstdint>

#include "tests/support/PictureCompare.h"

namespace testsupport {

inline uint32_t& pixel(SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                     y * surface->pitch)[x];
}

// 24 × 20: every alpha from 0 to 255 over several colours in the top rows; below, long clear and
// opaque stretches with short ones between them (what AlphaRuns skips, copies or blends), wholly
// opaque in columns 14 to 23.
inline SurfacePtr testPicture() {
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

// A picture below (40 × 30 unless said), of `format`, in varied colours and alphas.
inline SurfacePtr background(uint32_t format, int w = 40, int h = 30) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), SDL_FreeSurface);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixel(surface.get(), x, y) = uint32_t(x * 6 + y) << 24 | uint32_t(y * 8) << 16 |
                                   uint32_t(x * 6) << 8 | uint32_t(x * y & 255);
    }
  }
  return surface;
}

}  // namespace testsupport
