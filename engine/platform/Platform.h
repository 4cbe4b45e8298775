#pragma once
// Runs an application: launches it, then runs the frame loop until Director::end() or until the
// loop observer stops it. Two kinds: a window on the desktop (WindowPlatform) and a headless one
// for automation (HeadlessPlatform).

#include "engine/platform/Application.h"
#include "engine/platform/FrameStats.h"
#include "engine/platform/LoopObserver.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  /// Launches `app` and runs the loop. Returns the process exit code: 0, or 1 when the
  /// application refused to launch. Both are borrowed for the call.
  virtual int run(Application& app, LoopObserver& observer) = 0;
  /// Frame times of the frames run so far (the host prints them with --verbose at exit).
  const FrameStats& frameStats() const { return stats_; }

 protected:
  FrameStats stats_;
};

}  // namespace engine
