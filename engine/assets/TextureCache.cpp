#include "engine/assets/TextureCache.h"

#include <SDL.h>

#include <atomic>

#include "engine/assets/BakedPicture.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ImageLibrary.h"
#include "engine/base/LargeBlocks.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/schedule/Scheduler.h"

namespace engine {
namespace {

/// The pixels of `decoded` in the texture's format. Pictures decode to RGBA (PNG) or RGB (JPEG)
/// bytes, which are rearranged here by hand in about half the time SDL's general conversion takes
/// (3 ms instead of 5-8 for the title's pictures, which its first frame waits for). Anything else
/// (palettes, colour keys) goes through SDL.
SDL_Surface* toTexturePixels(SDL_Surface* decoded) {
  static_assert(Texture::kPixelFormat == SDL_PIXELFORMAT_ARGB8888);
  const Uint32 from = decoded->format->format;
  const bool byHand = (from == SDL_PIXELFORMAT_RGBA32 || from == SDL_PIXELFORMAT_RGB24) &&
                      !SDL_HasColorKey(decoded) && !SDL_MUSTLOCK(decoded);
  if (!byHand) return SDL_ConvertSurfaceFormat(decoded, Texture::kPixelFormat, 0);
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, decoded->w, decoded->h, 32, Texture::kPixelFormat);
  if (!out) return nullptr;
  for (int y = 0; y < decoded->h; ++y) {
    const auto* in = static_cast<const uint8_t*>(decoded->pixels) + y * decoded->pitch;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    if (from == SDL_PIXELFORMAT_RGBA32) {
      for (int x = 0; x < decoded->w; ++x, in += 4)
        row[x] = uint32_t(in[3]) << 24 | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
    } else {
      for (int x = 0; x < decoded->w; ++x, in += 3)
        row[x] = 0xff000000u | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2];
    }
  }
  return out;
}

void warnImage(const std::string& path, const std::string& reason) {
  logWarning("image " + path + ": " + reason);
}

// The pixels of the picture baked beside `path` from `source`, or null when there is none or it
// cannot be used (then the source is decoded: a damaged baked file costs time, not the picture).
SDL_Surface* decodeBakedSibling(const std::string& path, const std::vector<uint8_t>& source) {
  const std::string sibling = BakedPicture::siblingOf(path);
  const auto file = FileUtils::instance().readBytes(sibling);
  if (!file) return nullptr;
  std::string reason;
  SDL_Surface* pixels = BakedPicture::decode(*file, source, reason);
  if (!pixels) warnImage(sibling, reason + "; decoding " + path + " instead");
  return pixels;
}

// Reads and decodes on the calling thread. Returns the surface in the texture's own pixel format,
// or null with `reason` set.
SDL_Surface* decodeImage(const std::string& path, std::string& reason) {
  auto bytes = FileUtils::instance().readBytes(path);
  if (!bytes) {
    reason = "cannot read the file";
    return nullptr;
  }
  if (SDL_Surface* baked = decodeBakedSibling(path, *bytes)) return baked;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SDL_Surface* decoded = ImageLibrary::decode(stream, reason);
  if (!decoded) return nullptr;
  SDL_Surface* rgba = toTexturePixels(decoded);
  SDL_FreeSurface(decoded);
  if (!rgba) reason = "cannot convert the pixels";
  return rgba;
}

constexpr const char* kFrameHookKey = "TextureCache.completions";

// Set on the main thread before the loads it concerns are posted, read by the decoding threads.
std::atomic<bool> pretouchUploads{false};

}  // namespace

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() = default;

void TextureCache::FreeSurface::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

Ptr<Texture> TextureCache::addImage(const std::string& path) {
  if (auto found = textures_.find(path); found != textures_.end()) return found->second;
  std::string reason;
  Ptr<Texture> texture = Texture::createWithSurface(decodeImage(path, reason), path);
  if (!texture) {
    warnImage(path, reason.empty() ? "cannot make a texture" : reason);
    return nullptr;
  }
  textures_[path] = texture;
  return texture;
}

void TextureCache::addImageAsync(const std::string& path, Completion done) {
  ensureFrameHook();
  auto& waiting = pendingCallbacks_[path];
  waiting.push_back(std::move(done));
  if (waiting.size() > 1) return;  // already on its way
  if (textures_.count(path)) {
    worker_.postResult(
        {path, nullptr, nullptr});  // nothing to decode; the callback still waits a frame
    return;
  }
  worker_.post(path);
}

TextureCache::Decoded TextureCache::decode(std::string& path) {
  std::string reason;
  SDL_Surface* surface = decodeImage(path, reason);
  if (!surface) warnImage(path, reason);
  // The software renderer's copy of it gets a block mapped here, not in the frame uploading it.
  if (surface && pretouchUploads)
    LargeBlocks::instance().prepare(size_t(surface->pitch) * size_t(surface->h));
  // Measured here, the runs cost the first frames drawing the picture nothing.
  std::unique_ptr<AlphaRuns> runs;
  if (surface) {
    runs = std::make_unique<AlphaRuns>(surface);
    runs->measureRows(0, surface->h);
  }
  return {std::move(path), std::unique_ptr<SDL_Surface, FreeSurface>(surface), std::move(runs)};
}

void TextureCache::waitUntilIdle() {
  worker_.waitUntilIdle();
}

void TextureCache::deliverCompletions() {
  for (Decoded& item : worker_.takeResults()) {
    Ptr<Texture> texture;
    if (auto cached = textures_.find(item.path); cached != textures_.end()) {
      texture = cached->second;  // loaded synchronously meanwhile: keep that one
    } else if (item.surface) {
      texture = Texture::createWithSurface(item.surface.release(), item.path, std::move(item.runs));
      if (texture) {
        textures_[item.path] = texture;
        if (uploadsAhead_) toUpload_.push_back(item.path);
      }
    }
    auto waiting = pendingCallbacks_.extract(item.path);
    if (waiting.empty()) continue;
    // A callback may ask for more loads; it works on its own copy of the list.
    for (auto& callback : waiting.mapped()) {
      if (callback) callback(texture.get());
    }
  }
  if (pendingCallbacks_.empty()) {
    Director::instance().getScheduler().unschedule(this, kFrameHookKey);
  }
}

void TextureCache::ensureFrameHook() {
  // Asked each time: a director reset (tests) drops every schedule.
  Scheduler& scheduler = Director::instance().getScheduler();
  if (scheduler.isScheduled(this, kFrameHookKey)) return;
  scheduler.schedule([this](float) { deliverCompletions(); }, static_cast<const void*>(this),
                     kFrameHookKey);
}

void TextureCache::addTexture(const std::string& key, Ptr<Texture> texture) {
  if (texture) textures_[key] = std::move(texture);
}

Texture* TextureCache::textureForKey(const std::string& path) const {
  auto found = textures_.find(path);
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
  std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& path) {
  textures_.erase(path);
}

void TextureCache::removeUnusedTextures() {
  takeUnusedTextures();
}

void TextureCache::uploadAhead(SDL_Renderer* renderer, size_t byteBudget) {
  if (!uploadsAhead_) {
    uploadsAhead_ = true;
    SDL_RendererInfo info;
    pretouchUploads =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  while (!toUpload_.empty() && byteBudget > 0) {
    const auto found = textures_.find(toUpload_.front());
    // Gone (released before it was drawn) or whole: nothing left to do for it.
    if (found == textures_.end() || !found->second->uploadPart(renderer, byteBudget))
      toUpload_.pop_front();
  }
}

std::vector<Ptr<Texture>> TextureCache::takeUnusedTextures() {
  std::vector<Ptr<Texture>> unused;
  std::erase_if(textures_, [&unused](auto& entry) {
    if (entry.second->referenceCount() != 1) return false;
    unused.push_back(std::move(entry.second));
    return true;
  });
  return unused;
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  toUpload_.clear();
  uploadsAhead_ = false;
  pretouchUploads = false;
  LargeBlocks::instance().clear();
}

}  // namespace engine
