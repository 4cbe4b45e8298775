#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

// Textures holding an upload. SDL destroys a renderer's textures with the renderer, so the owner of
// a renderer tells us before it goes (forgetRenderer) and the uploads are dropped, not freed twice.
std::mutex uploadsMutex;
std::unordered_set<Texture*>& texturesWithUploads() {
  static std::unordered_set<Texture*> set;
  return set;
}

// Whether every pixel of `rect` of an ARGB8888 surface has full alpha (stops at the first that has
// not).
bool allOpaque(const SDL_Surface* surface, const SDL_Rect& rect) {
  static_assert(Texture::kPixelFormat == SDL_PIXELFORMAT_ARGB8888, "alpha is the top byte");
  for (int row = rect.y; row < rect.y + rect.h; ++row) {
    const auto* pixel = reinterpret_cast<const uint32_t*>(
                            static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch) +
                        rect.x;
    for (int x = 0; x < rect.w; ++x)
      if ((pixel[x] >> 24) != 0xff) return false;
  }
  return true;
}

}  // namespace

Ptr<Texture> Texture::createWithSurface(SDL_Surface* surface, std::string key) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != kPixelFormat) {
    rgba = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
  }
  Ptr<Texture> texture(new Texture());
  texture->surface_ = rgba;
  texture->width_ = rgba->w;
  texture->height_ = rgba->h;
  static std::atomic<uint64_t> lastSerial{0};
  texture->serial_ = ++lastSerial;
  texture->key_ = std::move(key);
  return texture;
}

Ptr<Texture> Texture::createWithPixels(int w, int h, const uint8_t* rgba, std::string key) {
  if (w <= 0 || h <= 0 || !rgba) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int row = 0; row < h; ++row) {
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, rgba + row * w * 4,
                size_t(w) * 4);
  }
  return createWithSurface(surface, std::move(key));
}

bool Texture::isOpaqueWithin(const SDL_Rect& rect) const {
  const SDL_Rect whole{0, 0, width_, height_};
  SDL_Rect inside;
  if (!surface_ || !SDL_IntersectRect(&rect, &whole, &inside)) return false;
  // Rectangles fit in 16 bits a side: textures are far smaller than 65536 texels.
  const uint64_t key = uint64_t(inside.x & 0xffff) << 48 | uint64_t(inside.y & 0xffff) << 32 |
                       uint64_t(inside.w & 0xffff) << 16 | uint64_t(inside.h & 0xffff);
  auto [known, added] = opaqueRects_.try_emplace(key, false);
  if (added) known->second = allOpaque(surface_, inside);
  return known->second;
}

AlphaRuns& Texture::alphaRuns() const {
  if (!alphaRuns_) alphaRuns_ = std::make_unique<AlphaRuns>(surface_);
  return *alphaRuns_;
}

Texture::~Texture() {
  dropUpload(true);
  if (surface_) SDL_FreeSurface(surface_);
}

void Texture::dropUpload(bool destroy) {
  if (!uploaded_) return;
  if (destroy) SDL_DestroyTexture(uploaded_);
  uploaded_ = nullptr;
  uploadedFor_ = nullptr;
  std::lock_guard lock(uploadsMutex);
  texturesWithUploads().erase(this);
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
  if (!renderer || !surface_) return nullptr;
  if (uploaded_ && uploadedFor_ == renderer) return uploaded_;
  dropUpload(true);
  uploaded_ = SDL_CreateTextureFromSurface(renderer, surface_);
  if (!uploaded_) return nullptr;
  SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
  uploadedFor_ = renderer;
  std::lock_guard lock(uploadsMutex);
  texturesWithUploads().insert(this);
  return uploaded_;
}

void Texture::forgetRenderer(SDL_Renderer* renderer) {
  std::unordered_set<Texture*> affected;
  {
    std::lock_guard lock(uploadsMutex);
    for (Texture* t : texturesWithUploads()) {
      if (t->uploadedFor_ == renderer) affected.insert(t);
    }
  }
  for (Texture* t : affected) t->dropUpload(false);
}

}  // namespace engine
