/*
 * Keeps each draw with its reach cut to its clip, then replays the list over bands of canvas rows.
 * Recording drops covered draws and keeps pixels_ equal to the sum of the queued reaches' areas,
 * which run compares with the threshold to choose one pass or several bands. Bands only read the
 * list; run empties it afterwards.
 */
#include "engine/render/CanvasQueue.h"

#include <algorithm>

namespace engine {
namespace {

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

long area(const SDL_Rect& rect) {
  return long(rect.w) * rect.h;
}

}  // namespace

CanvasQueue::CanvasQueue(int threads, int bands, long leastSharedPixels)
    : threads_(threads), bands_(std::max(1, bands)), leastSharedPixels_(leastSharedPixels) {}

void CanvasQueue::record(const SDL_Rect& clip, const SDL_Rect& reach, Draw draw, bool replaces) {
  SDL_Rect shown;
  if (!SDL_IntersectRect(&reach, &clip, &shown)) return;  // draws nothing
  if (replaces) {
    // What it covers wholly is drawn over whatever it drew: no need to draw it.
    std::erase_if(draws_, [&](const Recorded& queued) {
      // Both reaches are already cut to their clips, so only the visible parts are compared.
      if (!contains(shown, queued.reach)) return false;
      pixels_ -= area(queued.reach);
      return true;
    });
  }
  draws_.push_back({clip, shown, std::move(draw)});
  pixels_ += area(shown);
}

void CanvasQueue::keepAlive(Ref* object) {
  if (object) kept_.emplace_back(object);
}

void CanvasQueue::run(SDL_Surface* canvas) {
  // With a null canvas the queue is still emptied below, its draws lost.
  if (!draws_.empty() && canvas) {
    // The bands share out the rows the queue reaches.
    int top = canvas->h, bottom = 0;
    for (const Recorded& queued : draws_) {
      top = std::min(top, queued.reach.y);
      bottom = std::max(bottom, queued.reach.y + queued.reach.h);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, canvas->h);
    if (pixels_ < leastSharedPixels_) {
      drawBand(canvas, top, bottom);
    } else if (top < bottom) {
      // No more bands than rows, so none is empty.
      const int rows = bottom - top, bands = std::min(bands_, rows);
      threads_.run(bands, [&](int band) {
        // Each band ends where the next starts, whatever the rounding: 10 rows in 4 bands split at
        // 0, 2, 5, 7, 10.
        drawBand(canvas, top + rows * band / bands, top + rows * (band + 1) / bands);
      });
    }
  }
  draws_.clear();
  kept_.clear();
  pixels_ = 0;
}

void CanvasQueue::drawBand(SDL_Surface* canvas, int top, int bottom) const {
  const SDL_Rect band{0, top, canvas->w, bottom - top};
  for (const Recorded& queued : draws_) {
    SDL_Rect clip;
    if (!SDL_HasIntersection(&queued.reach, &band) ||
        !SDL_IntersectRect(&queued.clip, &band, &clip)) {
      continue;
    }
    queued.draw(canvas, clip);
  }
}

}  // namespace engine
