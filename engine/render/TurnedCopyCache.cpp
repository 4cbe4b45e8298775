/*
 * Keeps turned pictures for SDL's software renderer, so that drawing the same turned quad again is
 * an upright copy. draw looks the quad up in kept_; one not seen before is only noted, and one
 * that comes back is turned once by turnInto and then reused. Tint and opacity are not in the key
 * but set on each draw, so a fading picture keeps its entry. When draw returns false it has drawn
 * nothing, and the caller has to.
 */
#include "engine/render/TurnedCopyCache.h"

#include <cmath>
#include <cstring>

#include "engine/render/ScreenQuad.h"

namespace engine {
namespace {

bool isQuarterTurn(double degrees) {
  // Compared exactly: -90 and 180 pass, 89.99 does not.
  return std::fmod(std::fabs(degrees), 90.0) == 0;
}

int sixteenths(float pixels) {
  // Sizes that round to the same sixteenth share a picture: 10.02 and 10.03 both give 160.
  return int(std::lround(pixels * 16));
}

}  // namespace

TurnedCopyCache::TurnedCopyCache(SDL_Renderer* sdl) : sdl_(sdl) {
  SDL_RendererInfo info;
  // `info` is filled only if the query succeeds, so its tests come after. Target textures are
  // needed because turnInto renders into one.
  active_ = sdl && SDL_GetRendererInfo(sdl, &info) == 0 &&
            std::strcmp(info.name, "software") == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE);
}

size_t TurnedCopyCache::size() const {
  // Entries merely noted hold no picture and are not counted.
  return kept_.count([](const Kept& kept) { return kept.turned != nullptr; });
}

void TurnedCopyCache::nextFrame() {
  kept_.nextFrame();
}

bool TurnedCopyCache::draw(SDL_Texture* texture, uint64_t picture, const QuadCopy& copy) {
  if (!active_ || !texture || isQuarterTurn(copy.angle)) return false;
  const SDL_FRect& to = copy.destination;
  const Key key{picture,          copy.source.x,    copy.source.y, copy.source.w, copy.source.h,
                sixteenths(to.w), sixteenths(to.h), copy.angle,    copy.flip};
  auto [kept, seenBefore] = kept_.visit(key);
  if (!kept.turned && !seenBefore) return false;
  SDL_Texture* turned = kept.turned ? kept.turned : turnInto(kept, texture, copy);
  if (!turned) return false;
  // The kept picture is centred where the turned copy would be.
  const SDL_FRect placed{to.x + to.w / 2 - float(kept.width) / 2,
                         to.y + to.h / 2 - float(kept.height) / 2, float(kept.width),
                         float(kept.height)};
  // Set each time, as the last draw of this picture may have left another colour.
  SDL_SetTextureColorMod(turned, copy.color.r, copy.color.g, copy.color.b);
  SDL_SetTextureAlphaMod(turned, copy.color.a);
  SDL_RenderCopyF(sdl_, turned, nullptr, &placed);
  return true;
}

SDL_Texture* TurnedCopyCache::turnInto(Kept& kept, SDL_Texture* texture, const QuadCopy& copy) {
  const double turn = copy.angle * M_PI / 180;
  const float w = copy.destination.w, h = copy.destination.h;
  const float c = float(std::fabs(std::cos(turn))), s = float(std::fabs(std::sin(turn)));
  // The turned rectangle's bounds and a pixel of margin on each side for the smoothed edge.
  kept.width = int(std::ceil(w * c + h * s)) + 2;
  // A 100 × 50 quad at 30 degrees needs ceil(86.6 + 25) + 2 = 114 by ceil(50 + 43.3) + 2 = 96
  // pixels.
  kept.height = int(std::ceil(w * s + h * c)) + 2;
  kept.turned = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  kept.width, kept.height);
  if (!kept.turned) return nullptr;
  // The target and clip are read before the switch, so the frame being drawn can go on as it was.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_Rect clip;
  SDL_RenderGetClipRect(sdl_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(sdl_);
  SDL_SetRenderTarget(sdl_, kept.turned);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
  // A new target's contents are undefined, and the corners around the turned picture must be
  // clear.
  SDL_RenderClear(sdl_);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  // Turned as it is (no tint, no fade, nothing blended): the draw applies those.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  const SDL_FRect centred{(float(kept.width) - w) / 2, (float(kept.height) - h) / 2, w, h};
  SDL_RenderCopyExF(sdl_, texture, &copy.source, &centred, copy.angle, nullptr,
                    static_cast<SDL_RendererFlip>(copy.flip));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(kept.turned, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(sdl_, previous);
  // Only after the old target is back, since the clip is set on the current one; null turns
  // clipping off.
  SDL_RenderSetClipRect(sdl_, clipped ? &clip : nullptr);
  return kept.turned;
}

}  // namespace engine
