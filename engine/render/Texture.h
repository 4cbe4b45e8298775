#pragma once
// A decoded picture. The RGBA pixels stay in memory (so sizes and pixels are known headless); the
// renderer uploads them to an SDL_Texture the first time the texture is drawn, unless a window's
// frames uploaded it ahead (uploadPart).

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/AlphaRuns.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture : public Ref {
 public:
  /// The format pixels are kept in: what SDL's software and OpenGL renderers take as it is, so a
  /// first upload is a plain copy (a converted upload of a large atlas would cost a frame).
  static constexpr uint32_t kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
  /// Takes ownership of `surface` (converted to kPixelFormat if needed). Null if surface is null.
  /// `runs`, when given, are the surface's runs with every row measured (on the thread that
  /// loaded it): its first draws then look at none of its pixels.
  static Ptr<Texture> createWithSurface(SDL_Surface* surface, std::string key = {},
                                        std::unique_ptr<AlphaRuns> runs = nullptr);
  /// Copies `rgba` (w*h*4 bytes, rows top to bottom).
  static Ptr<Texture> createWithPixels(int w, int h, const uint8_t* rgba, std::string key = {});
  ~Texture() override;

  int pixelsWide() const { return width_; }
  int pixelsHigh() const { return height_; }
  /// Size in design points (one point per pixel).
  Size contentSize() const { return {float(width_), float(height_)}; }
  /// A number no other texture of this process has (a texture at a freed one's address has
  /// another).
  uint64_t serial() const { return serial_; }
  /// The asset path the texture was loaded from, or empty.
  const std::string& key() const { return key_; }
  /// Every pixel of `rect` (texels, clipped to the texture) is fully opaque: a photo, a room's back
  /// wall, a full-screen panel of an atlas. Drawn unfaded, such a rectangle replaces what is below
  /// instead of blending with it, which the software renderer does several times faster. Each
  /// rectangle is looked at once (on the main thread) and its answer kept; with measured runs
  /// only their mixed stretches are read.
  bool isOpaqueWithin(const SDL_Rect& rect) const;
  /// Pixels in kPixelFormat, owned by the texture.
  SDL_Surface* surface() const { return surface_; }
  /// Its clear, opaque and mixed stretches (main thread; each row looked at when first asked).
  AlphaRuns& alphaRuns() const;
  /// Whether sdlTexture(renderer) has its whole upload already.
  bool isUploadedFor(const SDL_Renderer* renderer) const {
    return uploaded_ && uploadedFor_ == renderer && uploadedRows_ == height_;
  }
  /// The uploaded texture for `renderer` (created, or its upload finished, on first use;
  /// transient: do not store).
  SDL_Texture* sdlTexture(SDL_Renderer* renderer);
  /// Goes on uploading for `renderer` where the last call stopped, within `byteBudget` (what it
  /// spends is taken off it; making the renderer's texture spends its whole size, each row copied
  /// its size): a large picture uploaded ahead of its first draw spreads over a few frames. A call
  /// that makes nothing copies at least a row. True while rows remain (false once all are there,
  /// or when the renderer refused the texture).
  bool uploadPart(SDL_Renderer* renderer, size_t& byteBudget);
  /// Whoever destroys an SDL_Renderer calls this first: SDL frees that renderer's textures with
  /// it, so every upload made for it is forgotten (and made again for the next renderer).
  static void forgetRenderer(SDL_Renderer* renderer);

 private:
  Texture() = default;
  void dropUpload(bool destroy);
  SDL_Surface* surface_ = nullptr;
  SDL_Texture* uploaded_ = nullptr;
  SDL_Renderer* uploadedFor_ = nullptr;
  int uploadedRows_ = 0;  // of uploaded_, from the top
  int width_ = 0, height_ = 0;
  uint64_t serial_ = 0;
  mutable std::unordered_map<uint64_t, bool> opaqueRects_;
  mutable std::unique_ptr<AlphaRuns> alphaRuns_;
  bool runsMeasured_ = false;  // alphaRuns_ came with every row measured
  std::string key_;
};

}  // namespace engine
