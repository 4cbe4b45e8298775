#pragma once
// Draws the node tree through SDL_Renderer. World coordinates are design points (origin bottom
// left, y up); the renderer maps the design area onto its output by its DesignFit: exact fit
// (stretched over the whole output, the default) or letterbox (undistorted, centred, dark bars).
// Works the same over a window's renderer and a software renderer on a surface. Over SDL's software
// renderer it draws upright pictures, fills and the clear into the output's pixels itself
// (SoftwareBlits), with the pixels SDL would give; those draws wait in a queue (CanvasQueue) that
// draws them on two threads before SDL draws anything itself, before the picture is read and
// before it is presented.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/CanvasQueue.h"
#include "engine/render/DesignFit.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/TurnedCopyCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture;
struct QuadCopy;

struct Vertex {
  Vec2 position;  ///< design points, world space
  Vec2 uv;        ///< normalised texture coordinates, origin top left
  Color4B color;
};

class Renderer {
 public:
  /// `sdl` is borrowed; it must outlive the renderer. `canvas`: the surface a software renderer
  /// made with SDL_CreateSoftwareRenderer draws into (a window's software renderer is found by
  /// itself), so that the renderer may draw into its pixels directly; null: SDL draws everything.
  Renderer(SDL_Renderer* sdl, Size designSize, SDL_Surface* canvas = nullptr);

  /// Clears the output and resets the clip stack.
  void beginFrame(Color4B clear = {0, 0, 0, 255});
  /// Presents the frame (window) or finishes it (software surface).
  void endFrame();
  /// Called by endFrame with the finished picture still readable (screenshots of a window, whose
  /// picture is gone once presented). Empty: none.
  void setBeforePresent(std::function<void()> hook) { beforePresent_ = std::move(hook); }
  /// A copy of the output in RGBA32 (the caller frees it), or null. For a window, call it from
  /// the before-present hook.
  SDL_Surface* readPixels();
  /// Finishes every draw waiting in a queue (the renderer's and SDL's): whoever reads the output's
  /// pixels other than by readPixels calls it first.
  void flush();
  /// How drawing into the output's pixels is shared out: `threads` (1: the calling thread alone),
  /// `bands` of rows, when at least `leastSharedPixels` are queued (by default: the cores the
  /// process may use, CanvasQueue's bands and threshold).
  void shareDrawing(int threads, int bands,
                    long leastSharedPixels = CanvasQueue::kLeastSharedPixels);
  /// Changes the design area mapped onto the output.
  void setDesignSize(Size size);
  void setFit(DesignFit fit);
  /// The letterbox's bars: the dark brown of the flat's holes.
  static constexpr Color3B kBarColor{29, 19, 13};

  /// Draws the `source` rectangle of `texture` (pixels, origin top left; for a frame stored rotated
  /// 90° clockwise pass rotated = true and the rectangle as stored) as a quad of `size` points
  /// whose local origin (bottom left) is mapped to the world by `toWorld`. `tint` multiplies the
  /// colour; its alpha is the opacity.
  void drawTexture(Texture* texture, const Rect& source, bool rotated, const Affine& toWorld,
                   Size size, Color4B tint, bool flipX = false, bool flipY = false);
  /// A filled quad of `size` points at `toWorld`.
  void fillRect(const Affine& toWorld, Size size, Color4B color);
  /// Triangles with world-space vertices (batched drawing: tile layers, sprite batches).
  void drawTriangles(Texture* texture, const std::vector<Vertex>& vertices,
                     const std::vector<int>& indices);

  /// Restricts drawing to `worldRect` intersected with the current clip; pop restores.
  void pushClip(const Rect& worldRect);
  void popClip();

  Size designSize() const { return design_; }
  /// Output size in pixels.
  int outputWidth() const;
  int outputHeight() const;
  SDL_Renderer* sdl() const { return sdl_; }
  /// Draw calls since beginFrame (for benchmarks).
  int drawCalls() const { return drawCalls_; }
  /// Turned pictures kept from the last frame for the next (see TurnedCopyCache).
  size_t keptTurnedPictures() const { return turnedCopies_.size(); }
  /// Stretched pictures kept from the last frame for the next (see ScaledCopyCache).
  size_t keptScaledPictures() const { return scaledCopies_.size(); }

 private:
  struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  /// Design point → output pixel (y flipped).
  void toPixels(Vec2 p, float& x, float& y) const;
  void updateScale();
  void applyClip();
  /// The current clip is empty: nothing may be drawn.
  bool clippedAway() const;
  /// A quad of `size` points at `toWorld` showing texture coordinates `uv` (QuadCorner order)
  /// of `texture`, or filled with `color` when texture is null.
  void drawQuad(Texture* texture, const std::array<Vec2, 4>& uv, const Affine& toWorld, Size size,
                Color4B color);
  /// Draws triangles (pixel positions) of `picture` (uploaded as `texture`; both null for colour),
  /// straight copies where they make upright rectangles.
  void drawGeometry(Texture* picture, SDL_Texture* texture, const SDL_Vertex* vertices,
                    int vertexCount, const int* indices, int indexCount);
  /// An unfaded straight copy of an opaque rectangle of `picture` replaces the pixels below; the
  /// rest blend.
  void drawCopy(SDL_Texture* texture, const QuadCopy& copy, Texture* picture = nullptr);
  /// Queues an upright copy or a fill to be drawn into the canvas' pixels as SDL would draw it;
  /// false: SDL draws it.
  bool drawIntoCanvas(SDL_Texture* texture, const QuadCopy& copy, Texture* picture);
  /// The same for an upright copy SDL would stretch, from a kept stretch (ScaledCopyCache).
  bool drawStretched(SDL_Texture* texture, const SDL_Rect& source, const Texture& picture,
                     const SDL_Rect& place, Color4B color);
  /// Queues `rect` (pixels) filled with `color`, blended by its alpha or replacing what is below.
  void queueFill(const SDL_Rect& rect, Color4B color, bool blended);
  /// Queues the `source` rectangle of `pixels` blended at (x, y) (see blits::copyBlended).
  void queueBlendedCopy(const SDL_Surface* pixels, AlphaRuns* runs, const SDL_Rect& source, int x,
                        int y, Color4B tint);
  /// Queues the `source` rectangle of `picture`'s pixels replacing those at (x, y).
  void queueOpaqueCopy(const SDL_Surface* pixels, const SDL_Rect& source, int x, int y);
  /// Draws what the queue holds (after what SDL has queued): before SDL draws, the picture is
  /// read or presented, and before the kept pictures of the frame before are dropped.
  void drawQueued();
  /// The pixels drawn into this frame, if the routines of SoftwareBlits can draw into them.
  SDL_Surface* findCanvas() const;
  /// The upload of `texture`, set to blend by alpha.
  SDL_Texture* upload(Texture* texture);

  SDL_Renderer* sdl_;
  Size design_;
  DesignFit fit_ = DesignFit::kExactFit;
  DesignViewport view_;
  bool letterboxed_ = false;      // bars show beside the design area
  std::vector<PixelRect> clips_;  // already intersected with their parents
  SDL_Rect sdlClip_{};            // what SDL clips to now (the output when nothing is pushed)
  SDL_Surface* givenCanvas_ = nullptr;
  bool software_ = false;          // SDL's software renderer
  SDL_Surface* canvas_ = nullptr;  // this frame's, or null
  int drawCalls_ = 0;
  std::function<void()> beforePresent_;
  TurnedCopyCache turnedCopies_;
  ScaledCopyCache scaledCopies_;
  std::unique_ptr<CanvasQueue> queue_ = std::make_unique<CanvasQueue>();
};

}  // namespace engine
