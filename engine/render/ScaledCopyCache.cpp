#include "engine/render/ScaledCopyCache.h"

#include "engine/render/Texture.h"

namespace engine {

ScaledCopyCache::~ScaledCopyCache() {
  for (auto& [key, kept] : kept_) SDL_FreeSurface(kept.stretched);
}

size_t ScaledCopyCache::size() const {
  size_t stretched = 0;
  for (const auto& [key, kept] : kept_) stretched += kept.stretched != nullptr;
  return stretched;
}

void ScaledCopyCache::nextFrame() {
  ++frame_;
  for (auto it = kept_.begin(); it != kept_.end();) {
    if (it->second.lastFrame + 1 >= frame_) {
      ++it;
      continue;
    }
    SDL_FreeSurface(it->second.stretched);
    it = kept_.erase(it);
  }
}

std::optional<ScaledCopyCache::Stretched> ScaledCopyCache::find(const Texture& picture,
                                                                const SDL_Rect& source, int width,
                                                                int height) {
  SDL_Surface* pixels = picture.surface();
  if (!pixels || width <= 0 || height <= 0) return std::nullopt;
  const Key key{picture.serial(), source.x, source.y, source.w, source.h, width, height};
  auto [found, added] = kept_.try_emplace(key);
  Kept& kept = found->second;
  const bool seenBefore = !added && kept.lastFrame + 1 >= frame_;
  kept.lastFrame = frame_;
  if (!kept.stretched) {
    if (!seenBefore) return std::nullopt;
    kept.stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect from = source;
    const bool stretched =
        kept.stretched && SDL_SoftStretchLinear(pixels, &from, kept.stretched, nullptr) == 0;
    if (!stretched) {
      SDL_FreeSurface(kept.stretched);
      kept.stretched = nullptr;
      return std::nullopt;
    }
    kept.runs = std::make_unique<AlphaRuns>(kept.stretched);
  }
  return Stretched{kept.stretched, kept.runs.get()};
}

}  // namespace engine
