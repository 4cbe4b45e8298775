#pragma once
// Draws into the software renderer's pixels, kept back and then drawn on two threads. The renderer
// records the draws it makes with its own loops instead of running them at once; running the
// queue splits the canvas into bands of rows that the threads take in turn, and draws every
// recorded draw clipped to each band, in the order recorded. Every pixel gets the same draws in
// the same order as if they ran at once, so the picture is the same to the pixel.
//
// Whoever records a draw keeps everything it reads alive and unchanged until the queue has run
// (keepAlive holds a picture for it), and the queue must run before anything else draws into or
// reads the canvas: before SDL draws, before a screenshot, before the picture is presented.

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/BandThreads.h"

namespace engine {

class CanvasQueue {
 public:
  /// Draws into `canvas` what falls inside `clip` (the draw's own clip cut to one band). Runs on
  /// any of the drawing threads, alongside the same draw for other bands: it may read what it
  /// likes but must write only pixels inside `clip`.
  using Draw = std::function<void(SDL_Surface* canvas, const SDL_Rect& clip)>;
  static constexpr int kBands = 8;
  /// Queues of less than this many pixels in all are drawn by one thread (waking another costs
  /// more than it saves).
  static constexpr long kLeastSharedPixels = 64 * 1024;

  /// `threads` drawing (1: only the one running the queue), `bands` of rows, shared out from
  /// `leastSharedPixels` on.
  explicit CanvasQueue(int threads = BandThreads::defaultThreads(), int bands = kBands,
                       long leastSharedPixels = kLeastSharedPixels);

  /// Queues `draw`, clipped to `clip`; `reach` holds every pixel it may change (bands outside it
  /// skip it). `replaces`: the draw sets every pixel of its reach whatever was there (an opaque
  /// copy or fill), so queued draws wholly inside that reach are dropped.
  void record(const SDL_Rect& clip, const SDL_Rect& reach, Draw draw, bool replaces = false);
  /// Holds `object` until the queue has run.
  void keepAlive(Ref* object);
  /// Draws everything queued into `canvas`, then empties the queue. Main thread.
  void run(SDL_Surface* canvas);
  bool empty() const { return draws_.empty(); }
  size_t size() const { return draws_.size(); }
  int threads() const { return threads_.threads(); }
  int bands() const { return bands_; }

 private:
  struct Recorded {
    SDL_Rect clip, reach;
    Draw draw;
  };
  void drawBand(SDL_Surface* canvas, int top, int bottom) const;

  BandThreads threads_;
  const int bands_;
  const long leastSharedPixels_;
  std::vector<Recorded> draws_;
  std::vector<Ptr<Ref>> kept_;
  long pixels_ = 0;  // in the queued draws' reaches
};

}  // namespace engine
