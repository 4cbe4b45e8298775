#pragma once
// Scaled pictures for drawing into the software renderer's pixels. SDL's software renderer
// stretches a picture anew at every draw it scales (into a fresh picture, then blended), which
// costs several times the blend: a board shown a little squashed, the HUD's buttons, a lesson's
// enlarged text. A picture drawn at the same size two frames running is stretched once, the way
// SDL stretches it, into a kept picture that later frames only blend; sizes that change every
// frame (a board growing as it opens) are left to SDL.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/render/AlphaRuns.h"
#include "engine/render/FrameKeptMap.h"

namespace engine {

class Texture;

class ScaledCopyCache {
 public:
  struct Stretched {
    const SDL_Surface* pixels;  ///< ARGB8888, the stretched size
    AlphaRuns* runs;
  };

  /// The `source` rectangle of `picture` stretched smoothly to `width` × `height` texels as SDL
  /// stretches it, when the same stretch was asked for the frame before (from then on it is kept
  /// while frames draw it); nullopt: draw it as usual.
  std::optional<Stretched> find(const Texture& picture, const SDL_Rect& source, int width,
                                int height);
  /// A new frame: kept pictures not drawn during the frame that ended are dropped.
  void nextFrame();
  /// Stretched pictures kept now.
  size_t size() const;

 private:
  // The picture, its source rectangle and the stretched size.
  using Key = std::tuple<uint64_t, int, int, int, int, int, int>;
  struct Kept {
    SDL_Surface* stretched = nullptr;  ///< null until the stretch is asked a second frame running
    std::unique_ptr<AlphaRuns> runs;
    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() { SDL_FreeSurface(stretched); }
  };
  FrameKeptMap<Key, Kept> kept_;
};

}  // namespace engine
