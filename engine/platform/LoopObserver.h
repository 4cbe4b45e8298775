#pragma once
// What a host does around the ticks of a platform's loop: scripted input, recording, screenshots,
// a frame limit. Ticks are numbered from 1; each tick runs one director frame unless the frame loop
// is stopped (the application is in the background), in which case the tick only passes time.

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

class Renderer;

class LoopObserver {
 public:
  virtual ~LoopObserver() = default;
  /// Before tick `tick` runs (queue scripted input here). False stops the loop at once.
  virtual bool beforeTick(uint64_t tick) { return true; }
  /// After tick `tick`, which took `seconds` of frame time. False stops the loop.
  virtual bool afterTick(uint64_t tick, double seconds) { return true; }
  /// A frame ended: its last tick was `tick` and it worked `workSeconds` (waits left out). In a
  /// window a frame may run several ticks, or none (then `tick` is the one before).
  virtual void onFrameTimed(uint64_t tick, double workSeconds) {}
  /// Whether the picture of `tick` is wanted. A headless platform draws only those.
  virtual bool wantsPicture(uint64_t tick) { return false; }
  /// The picture of `tick` is complete in `renderer` (read it with Renderer::readPixels).
  virtual void onPicture(uint64_t tick, Renderer& renderer) {}

  /// Input the platform has just queued for the director (for recording).
  virtual void onTouch(uint64_t tick, TouchPhase phase, int id, Vec2 designPoint) {}
  virtual void onKey(uint64_t tick, int sdlKeycode, bool pressed) {}
  /// The platform told the application it entered the background (true) or came back (false).
  virtual void onLifecycle(uint64_t tick, bool background) {}
};

}  // namespace engine
