#pragma once
// Turned, mirrored and skewed pictures for drawing into the software renderer's pixels. Mapping
// a picture onto a quad costs several times blending one: each pixel samples the picture anew. A
// picture that stays mapped the same way from one frame to the next (a figure tilted for a pose, a
// full-screen panel held askew) is mapped once into a kept picture (mapIntoPicture) that later
// frames only blend, skipping its clear stretches and copying its opaque ones; pictures whose turn
// changes every frame are drawn directly. A kept picture stays good when its quad moves by whole
// pixels.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/render/AlphaRuns.h"
#include "engine/render/FrameKeptMap.h"
#include "engine/render/MappedQuad.h"

namespace engine {

class Texture;

class MappedCopyCache {
 public:
  struct Turned {
    const SDL_Surface* pixels;  ///< ARGB8888
    AlphaRuns* runs;
    int x, y;  ///< where its top left goes on the canvas
  };

  /// The `source` rectangle of `picture` mapped onto `quad` by `sampling`, when the same mapping
  /// (the quad's shape and its place within a pixel) was asked for the frame before (from then on
  /// it is kept while frames draw it); nullopt: draw it directly.
  std::optional<Turned> find(const Texture& picture, const SDL_Rect& source, const MappedQuad& quad,
                             SDL_ScaleMode sampling);
  /// A new frame: kept pictures not drawn during the frame that ended are dropped.
  void nextFrame();
  /// Turned pictures kept now.
  size_t size() const;

 private:
  // The picture, its source rectangle, the sampling and the quad's corners from its top-left
  // corner's pixel (1/256 pixel).
  using Key = std::tuple<uint64_t, int, int, int, int, int, std::array<int, 8>>;
  struct Kept {
    SDL_Surface* turned = nullptr;  ///< null until the mapping is asked a second frame running
    std::unique_ptr<AlphaRuns> runs;
    int x = 0, y = 0;  ///< its top left from the quad's top-left corner's pixel
    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() { SDL_FreeSurface(turned); }
  };
  FrameKeptMap<Key, Kept> kept_;
};

}  // namespace engine
