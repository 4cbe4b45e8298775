#pragma once
// A picture in memory with a software SDL_Renderer drawing into it: headless frames, screenshots
// and render tests. Needs no display and no video driver.

#include <memory>
#include <string>

#include "engine/base/Color.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class OffscreenTarget {
 public:
  /// A `width` × `height` pixel target, or null (with the reason in SDL_GetError) when it cannot
  /// be made.
  static std::unique_ptr<OffscreenTarget> create(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  /// The software renderer drawing into the picture (owned by the target).
  SDL_Renderer* sdl() const { return renderer_; }
  /// The picture itself (owned by the target): a Renderer given it draws into it directly.
  SDL_Surface* surface() const { return surface_; }
  int width() const;
  int height() const;
  /// The pixel at (x, y), origin top left, with every queued drawing finished first.
  Color4B pixel(int x, int y) const;
  /// Writes the picture as a PNG; false (with the reason in SDL_GetError) if it cannot.
  bool savePNG(const std::string& path) const;
  /// A copy of the picture in RGBA32 (owned by the caller), or null.
  SDL_Surface* copyRGBA() const;

 private:
  OffscreenTarget() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
