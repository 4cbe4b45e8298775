#pragma once
// Compares pictures: exactly (samePixels), or with a reference PNG under a tolerance for
// golden-picture tests. When a golden picture differs it is written beside the build (name +
// ".actual.png") for a look; with FD_UPDATE_GOLDEN=1 in the environment the reference itself is
// rewritten instead.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace testsupport {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline SurfacePtr loadRGBA(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!loaded) return {nullptr, SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

/// Exactly the same pixels in the same format (rows compared without their padding).
inline bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
    return false;
  const size_t rowBytes = size_t(a->w) * a->format->BytesPerPixel;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                    static_cast<const uint8_t*>(b->pixels) + y * b->pitch, rowBytes) != 0)
      return false;
  return true;
}

/// The first pixel where two 32-bit pictures of the same size and format differ in the bits of
/// `shown`, as text ("" when none): "(x, y): expected AARRGGBB, drawn AARRGGBB".
inline std::string firstDifference(SDL_Surface* expected, SDL_Surface* actual, uint32_t shown) {
  auto at = [](SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             y * s->pitch)[x];
  };
  for (int y = 0; y < expected->h; ++y) {
    for (int x = 0; x < expected->w; ++x) {
      const uint32_t e = at(expected, x, y) & shown, a = at(actual, x, y) & shown;
      if (e == a) continue;
      char text[96];
      std::snprintf(text, sizeof text, "(%d, %d): expected %08x, drawn %08x", x, y, e, a);
      return text;
    }
  }
  return "";
}
/// The same in the bits that are colour (XRGB8888's top byte is none).
inline std::string firstDifference(SDL_Surface* expected, SDL_Surface* actual) {
  return firstDifference(
      expected, actual,
      expected->format->format == SDL_PIXELFORMAT_RGB888 ? 0x00ffffffu : 0xffffffffu);
}

struct PictureTolerance {
  int channel = 8;               ///< a pixel matches when no channel differs by more
  double mismatchShare = 0.005;  ///< share of pixels allowed not to match
};

/// Success when `actual` (RGBA32) matches the reference PNG at `referencePath`.
inline testing::AssertionResult matchesReference(SDL_Surface* actual,
                                                 const std::string& referencePath,
                                                 PictureTolerance tolerance = {}) {
  if (!actual) return testing::AssertionFailure() << "no picture to compare";
  if (const char* update = std::getenv("FD_UPDATE_GOLDEN");
      update && std::strcmp(update, "1") == 0) {
    IMG_SavePNG(actual, referencePath.c_str());
    return testing::AssertionSuccess() << "reference rewritten";
  }
  const std::string actualPath = referencePath.substr(referencePath.find_last_of('/') + 1);
  auto keepActual = [&] {
    const std::string out = std::string(FD_BINARY_DIR) + "/" + actualPath + ".actual.png";
    IMG_SavePNG(actual, out.c_str());
    return out;
  };
  SurfacePtr reference = loadRGBA(referencePath);
  if (!reference) return testing::AssertionFailure() << "cannot read " << referencePath;
  if (reference->w != actual->w || reference->h != actual->h)
    return testing::AssertionFailure()
           << "size " << actual->w << "x" << actual->h << " instead of " << reference->w << "x"
           << reference->h << " (see " << keepActual() << ")";
  long mismatches = 0;
  int worst = 0;
  for (int y = 0; y < actual->h; ++y) {
    const auto* a = static_cast<const uint8_t*>(actual->pixels) + y * actual->pitch;
    const auto* r = static_cast<const uint8_t*>(reference->pixels) + y * reference->pitch;
    for (int x = 0; x < actual->w * 4; x += 4) {
      int diff = 0;
      for (int c = 0; c < 4; ++c) diff = std::max(diff, std::abs(int(a[x + c]) - int(r[x + c])));
      worst = std::max(worst, diff);
      if (diff > tolerance.channel) ++mismatches;
    }
  }
  const double share = double(mismatches) / (double(actual->w) * actual->h);
  if (share > tolerance.mismatchShare)
    return testing::AssertionFailure() << mismatches << " pixels differ from " << referencePath
                                       << " (worst by " << worst << "; see " << keepActual() << ")";
  return testing::AssertionSuccess();
}

}  // namespace testsupport
