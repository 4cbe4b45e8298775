#include "engine/render/MappedCopyCache.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Kept pictures larger than this are not worth the memory (and come from quads far off screen).
constexpr int64_t kMostPixels = 4096 * 4096;

int inSteps(float v) {
  return int(std::lround(double(v) * 256));
}

}  // namespace

size_t MappedCopyCache::size() const {
  return kept_.count([](const Kept& kept) { return kept.turned != nullptr; });
}

void MappedCopyCache::nextFrame() {
  kept_.nextFrame();
}

std::optional<MappedCopyCache::Turned> MappedCopyCache::find(const Texture& picture,
                                                             const SDL_Rect& source,
                                                             const MappedQuad& quad,
                                                             SDL_ScaleMode sampling) {
  const SDL_Surface* pixels = picture.surface();
  if (!pixels || !isDrawableParallelogram(quad)) return std::nullopt;
  // The quad's corners from the pixel its top-left corner lies in: a whole-pixel move keeps them.
  const float baseX = std::floor(quad.topLeft.x), baseY = std::floor(quad.topLeft.y);
  std::array<int, 8> corners{};
  const SDL_FPoint points[4] = {quad.topLeft, quad.topRight, quad.bottomRight, quad.bottomLeft};
  for (int i = 0; i < 4; ++i) {
    corners[2 * i] = inSteps(points[i].x - baseX),
                corners[2 * i + 1] = inSteps(points[i].y - baseY);
  }
  const Key key{picture.serial(), source.x, source.y, source.w, source.h, int(sampling), corners};
  auto [kept, seenBefore] = kept_.visit(key);
  if (!kept.turned) {
    const SDL_Rect bounds = mappedBounds(quad);
    if (!seenBefore || int64_t(bounds.w) * bounds.h > kMostPixels) return std::nullopt;
    kept.turned =
        SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!kept.turned) return std::nullopt;
    mapIntoPicture(kept.turned, bounds.x, bounds.y, pixels, source, quad, sampling);
    kept.runs = std::make_unique<AlphaRuns>(kept.turned);
    // Every row measured now: the kept picture may be blended by two threads at once later.
    kept.runs->measureRows(0, kept.turned->h);
    kept.x = bounds.x - int(baseX), kept.y = bounds.y - int(baseY);
  }
  return Turned{kept.turned, kept.runs.get(), int(baseX) + kept.x, int(baseY) + kept.y};
}

}  // namespace engine
