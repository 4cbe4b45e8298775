/*
 * Pairs a 32-bit surface with a software renderer that draws into it, and reads the result back.
 * SDL may hold draw calls in a queue, so the methods that read pixels flush the renderer first.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL.h>

#include "engine/assets/ImageLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

std::unique_ptr<OffscreenTarget> OffscreenTarget::create(int width, int height) {
  if (width <= 0 || height <= 0) {
    SDL_SetError("offscreen size %dx%d is not positive", width, height);
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique. An early return below runs the
  // destructor, which frees only what was made.
  std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
  // ARGB8888 is the software renderer's fastest blending destination.
  target->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target->surface_) return nullptr;
  target->renderer_ = SDL_CreateSoftwareRenderer(target->surface_);
  if (!target->renderer_) return nullptr;
  return target;
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer goes first because it still points at the surface.
  if (renderer_) {
    Texture::forgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (surface_) SDL_FreeSurface(surface_);
}

int OffscreenTarget::width() const {
  return surface_->w;
}
int OffscreenTarget::height() const {
  return surface_->h;
}

Color4B OffscreenTarget::pixel(int x, int y) const {
  SDL_RenderFlush(renderer_);
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // Rows lie pitch bytes apart, which may be more than width * 4, so the row is found in bytes
  // before x counts 32-bit pixels.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Color4B c;
  SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

SDL_Surface* OffscreenTarget::copyRGBA() const {
  SDL_RenderFlush(renderer_);
  return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
}

bool OffscreenTarget::savePNG(const std::string& path) const {
  SDL_RenderFlush(renderer_);
  std::string reason;
  if (ImageLibrary::savePNG(surface_, path, reason)) return true;
  // The "%s" keeps a percent sign in the reason from being read as a format.
  SDL_SetError("%s", reason.c_str());
  return false;
}

}  // namespace engine
