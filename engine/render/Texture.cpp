/*
 * Keeps decoded pixels in an ARGB8888 surface and copies them on demand into an SDL texture, for
 * one renderer at a time. Rows are uploaded from the top, in pieces under a budget (uploadPart) or
 * all at once (sdlTexture), and uploadedRows_ marks where the next call goes on. Textures with an
 * upload are listed in a set behind a mutex, where forgetRenderer finds those of a renderer about
 * to go. Answers about opacity are worked out when first asked and kept, so they hold only while
 * the pixels stay unchanged.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

// Textures holding an upload. SDL destroys a renderer's textures with the renderer, so the owner of
// a renderer tells us before it goes (forgetRenderer) and the uploads are dropped, not freed twice.
std::mutex uploadsMutex;
// Hold uploadsMutex for as long as the returned set is in use.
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

// allOpaque read from the picture's measured runs: a clear stretch answers at once, an opaque one
// needs no look, a mixed one (or opaque pixels too few to make a run) is read pixel by pixel.
bool allOpaqueByRuns(const SDL_Surface* surface, AlphaRuns& runs, const SDL_Rect& rect) {
  const int right = rect.x + rect.w;
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    int start = 0;
    for (const AlphaRuns::Run& run : runs.row(y)) {
      // A run stores only its end, so `start` carries the previous one. For a rectangle over
      // columns 8 to 17 and runs ending at 12 (opaque) and 20 (mixed), only columns 12 to 17 are
      // read.
      const int from = std::max(start, rect.x), to = std::min(run.end, right);
      start = run.end;
      if (from >= to) continue;
      if (run.kind == AlphaRuns::Kind::kClear) return false;
      if (run.kind == AlphaRuns::Kind::kMixed && !allOpaque(surface, {from, y, to - from, 1}))
        return false;
      if (run.end >= right) break;
    }
  }
  return true;
}

}  // namespace

Ptr<Texture> Texture::createWithSurface(SDL_Surface* surface, std::string key,
                                        std::unique_ptr<AlphaRuns> runs) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != kPixelFormat) {
    runs = nullptr;  // they were the old pixels'
    rgba = SDL_ConvertSurfaceFormat(surface, kPixelFormat, 0);
    // The surface is ours from the call on, so it is freed even when the conversion failed.
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
  }
  Ptr<Texture> texture(new Texture());
  texture->surface_ = rgba;
  // Must come before the move below, which empties `runs`.
  texture->runsMeasured_ = runs != nullptr;
  texture->alphaRuns_ = std::move(runs);
  texture->width_ = rgba->w;
  texture->height_ = rgba->h;
  static std::atomic<uint64_t> lastSerial{0};
  // Serials start at 1, and the atomic keeps them distinct when several threads load textures.
  texture->serial_ = ++lastSerial;
  texture->key_ = std::move(key);
  return texture;
}

Ptr<Texture> Texture::createWithPixels(int w, int h, const uint8_t* rgba, std::string key) {
  if (w <= 0 || h <= 0 || !rgba) return nullptr;
  // RGBA32 names the byte order r, g, b, a on any machine, so the rows can be copied as they are;
  // createWithSurface then converts them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  for (int row = 0; row < h; ++row) {
    // Row by row, because the surface's pitch may be wider than w * 4.
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, rgba + row * w * 4,
                size_t(w) * 4);
  }
  return createWithSurface(surface, std::move(key));
}

bool Texture::isOpaqueWithin(const SDL_Rect& rect) const {
  const SDL_Rect whole{0, 0, width_, height_};
  SDL_Rect inside;
  // A rectangle wholly outside the texture counts as not opaque.
  if (!surface_ || !SDL_IntersectRect(&rect, &whole, &inside)) return false;
  // Rectangles fit in 16 bits a side: textures are far smaller than 65536 texels.
  const uint64_t key = uint64_t(inside.x & 0xffff) << 48 | uint64_t(inside.y & 0xffff) << 32 |
                       uint64_t(inside.w & 0xffff) << 16 | uint64_t(inside.h & 0xffff);
  // The key is the clipped rectangle, so requests that clip alike share one answer. The false is a
  // placeholder, replaced below when the entry is new.
  auto [known, added] = opaqueRects_.try_emplace(key, false);
  if (added) {
    // Runs made later by alphaRuns() leave runsMeasured_ false, and the pixels are then read
    // directly.
    known->second = runsMeasured_ ? allOpaqueByRuns(surface_, *alphaRuns_, inside)
                                  : allOpaque(surface_, inside);
  }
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

// `destroy` is false when the renderer is about to free the texture itself. Takes uploadsMutex, so
// the caller must not hold it.
void Texture::dropUpload(bool destroy) {
  if (!uploaded_) return;
  if (destroy) SDL_DestroyTexture(uploaded_);
  uploaded_ = nullptr;
  uploadedFor_ = nullptr;
  uploadedRows_ = 0;
  std::lock_guard lock(uploadsMutex);
  texturesWithUploads().erase(this);
}

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) {
  size_t unlimited = SIZE_MAX;
  uploadPart(renderer, unlimited);
  return isUploadedFor(renderer) ? uploaded_ : nullptr;
}

bool Texture::uploadPart(SDL_Renderer* renderer, size_t& byteBudget) {
  if (!renderer || !surface_) return false;
  const size_t rowBytes = size_t(surface_->pitch);
  bool made = false;
  if (!uploaded_ || uploadedFor_ != renderer) {
    dropUpload(true);
    uploaded_ =
        SDL_CreateTexture(renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!uploaded_) return false;
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    uploadedFor_ = renderer;
    uploadedRows_ = 0;
    made = true;
    // Clamped, as an unsigned budget would wrap below zero. With 4096-byte rows, 1000 of them and
    // a budget of 1048576, making the texture spends it all and copies nothing; the next call with
    // as much copies 256 rows.
    byteBudget -= std::min(byteBudget, rowBytes * size_t(height_));
    std::lock_guard lock(uploadsMutex);
    texturesWithUploads().insert(this);
  }
  const size_t affordable = byteBudget / rowBytes;
  // At least one row when nothing was made, so even a budget of 0 gets the upload finished in the
  // end.
  const int rows =
      int(std::min(size_t(height_ - uploadedRows_), std::max(affordable, made ? 0 : size_t(1))));
  if (rows > 0) {
    const SDL_Rect band{0, uploadedRows_, width_, rows};
    SDL_UpdateTexture(
        uploaded_, &band,
        static_cast<const uint8_t*>(surface_->pixels) + uploadedRows_ * surface_->pitch,
        surface_->pitch);
    uploadedRows_ += rows;
    byteBudget -= std::min(byteBudget, rowBytes * size_t(rows));
  }
  return uploadedRows_ < height_;
}

void Texture::forgetRenderer(SDL_Renderer* renderer) {
  std::unordered_set<Texture*> affected;
  {
    std::lock_guard lock(uploadsMutex);
    for (Texture* t : texturesWithUploads()) {
      if (t->uploadedFor_ == renderer) affected.insert(t);
    }
  }
  // Done after the lock is released: dropUpload locks the same mutex and erases from the set that
  // the loop above walks.
  for (Texture* t : affected) t->dropUpload(false);
}

}  // namespace engine
