#pragma once
// Turned pictures for SDL's software renderer. It turns a picture anew at every draw (a scaled,
// smoothed copy, then a turned one, then the blend), about ten times what drawing the turned
// picture costs once it exists. A picture that stays turned the same way from one frame to the
// next (a figure tilted for a pose, a sign at rest) is turned once into a kept picture, which
// later frames only blend; pictures whose turn changes every frame are drawn directly.

#include <SDL.h>

#include <cstdint>
#include <tuple>

#include "engine/render/FrameKeptMap.h"

namespace engine {

struct QuadCopy;

class TurnedCopyCache {
 public:
  /// For `sdl`, whose kept pictures it creates and destroys; inactive unless `sdl` is SDL's
  /// software renderer with render targets.
  explicit TurnedCopyCache(SDL_Renderer* sdl);
  TurnedCopyCache(const TurnedCopyCache&) = delete;
  TurnedCopyCache& operator=(const TurnedCopyCache&) = delete;

  /// Draws `copy` (turned by other than quarter turns) of `texture`, the upload of the picture
  /// whose Texture::serial() is `picture`, from a kept turned picture when the same turn was drawn
  /// the frame before. False when it drew nothing: the caller draws it directly.
  bool draw(SDL_Texture* texture, uint64_t picture, const QuadCopy& copy);
  /// A new frame: kept pictures not drawn during the frame that ended are dropped.
  void nextFrame();
  /// Turned pictures kept now.
  size_t size() const;

 private:
  // The picture, its source rectangle, the drawn size (1/16 pixel), the turn and the mirrors.
  using Key = std::tuple<uint64_t, int, int, int, int, int, int, double, int>;
  struct Kept {
    SDL_Texture* turned = nullptr;  ///< null until the turn is seen a second frame running
    int width = 0, height = 0;
    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() {
      if (turned) SDL_DestroyTexture(turned);
    }
  };
  SDL_Texture* turnInto(Kept& kept, SDL_Texture* texture, const QuadCopy& copy);

  SDL_Renderer* sdl_;
  bool active_ = false;
  FrameKeptMap<Key, Kept> kept_;
};

}  // namespace engine
