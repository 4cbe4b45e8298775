/*
 * Derives the midpoint, the end and the overlay's opacity of one fade from its elapsed time.
 */
#include "engine/director/ScreenFade.h"

#include <algorithm>

namespace engine {

void ScreenFade::start(float seconds) {
  total_ = seconds;
  elapsed_ = 0;
  // Zero seconds leaves the fade inactive, which also stops one in progress.
  active_ = seconds > 0;
  pastMidpoint_ = false;
}

bool ScreenFade::advance(float dt) {
  if (!active_) return false;
  elapsed_ += dt;
  // One long step may pass both the midpoint and the end: with a total of 1 and a `dt` of 2 it
  // still returns true, so the swap is not lost.
  bool reachedMidpoint = !pastMidpoint_ && elapsed_ * 2 >= total_;
  if (reachedMidpoint) pastMidpoint_ = true;
  if (elapsed_ >= total_) active_ = false;
  return reachedMidpoint;
}

uint8_t ScreenFade::overlayAlpha() const {
  if (!active_) return 0;
  double half = total_ / 2;
  // With a total of 2 s, 0.5 s and 1.5 s both give a darkness of 0.5, which rounds to alpha 128.
  double darkness = pastMidpoint_ ? (total_ - elapsed_) / half : elapsed_ / half;
  return uint8_t(std::clamp(darkness, 0.0, 1.0) * 255 + 0.5);
}

}  // namespace engine
