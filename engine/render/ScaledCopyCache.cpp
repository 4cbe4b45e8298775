/*
 * Finds a stretched picture by texture serial, source rectangle and target size, making it only
 * once a request repeats from one frame to the next. The first request just leaves an empty entry,
 * and nextFrame marks the frame boundary that this test relies on.
 */
#include "engine/render/ScaledCopyCache.h"

#include "engine/render/Texture.h"

namespace engine {

size_t ScaledCopyCache::size() const {
  return kept_.count([](const Kept& kept) { return kept.stretched != nullptr; });
}

void ScaledCopyCache::nextFrame() {
  kept_.nextFrame();
}

std::optional<ScaledCopyCache::Stretched> ScaledCopyCache::find(const Texture& picture,
                                                                const SDL_Rect& source, int width,
                                                                int height) {
  SDL_Surface* pixels = picture.surface();
  if (!pixels || width <= 0 || height <= 0) return std::nullopt;
  const Key key{picture.serial(), source.x, source.y, source.w, source.h, width, height};
  auto [kept, seenBefore] = kept_.visit(key);
  if (!kept.stretched) {
    if (!seenBefore) return std::nullopt;
    kept.stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from = source;
    const bool stretched =
        kept.stretched && SDL_SoftStretchLinear(pixels, &from, kept.stretched, nullptr) == 0;
    if (!stretched) {
      // Reached with null too, when creating the surface failed; resetting the pointer lets a
      // later request try again.
      SDL_FreeSurface(kept.stretched);
      kept.stretched = nullptr;
      return std::nullopt;
    }
    kept.runs = std::make_unique<AlphaRuns>(kept.stretched);
  }
  // Both pointers are borrowed from the kept entry, whose destructor frees them, so they must not
  // outlive it.
  return Stretched{kept.stretched, kept.runs.get()};
}

}  // namespace engine
