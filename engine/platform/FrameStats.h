#pragma once
// Frame-time figures of a whole session: the time between the starts of successive frames (what
// the player sees as smoothness), the time each frame spent working (everything but the waiting),
// and the logic steps run per second of real time. Kept in histograms: the memory stays the same
// however long the session runs.

#include <cstdint>
#include <string>

#include "engine/platform/FrameHistogram.h"

namespace engine {

/// Seconds on the high-resolution monotonic counter (any origin).
double monotonicSeconds();

class FrameStats {
 public:
  struct Percentiles {
    double p50 = 0, p99 = 0, max = 0;  ///< seconds
  };

  /// One frame: seconds since the previous frame began, seconds of work, logic steps it ran.
  void addFrame(double interval, double work, int steps);
  /// A frame that does not follow on from the one before (the first, or after the loop stopped):
  /// its work and steps count, its interval does not.
  void addFirstFrame(double work, int steps);

  size_t frames() const { return size_t(work_.count()); }
  uint64_t steps() const { return steps_; }
  Percentiles intervals() const { return percentiles(intervals_); }
  Percentiles work() const { return percentiles(work_); }
  /// Frames whose interval exceeded twice the median interval. Percentiles and hitches are
  /// exact to within 5 µs (see FrameHistogram).
  int hitches() const;
  /// Logic steps per second over the intervals measured; 0 before two frames.
  double stepsPerSecond() const;
  /// The figures on a few lines, for --verbose at exit.
  std::string summary() const;

 private:
  static Percentiles percentiles(const FrameHistogram& times);

  FrameHistogram intervals_;
  FrameHistogram work_;
  uint64_t steps_ = 0;
  uint64_t stepsAfterFirst_ = 0;  // the steps the measured intervals led up to
  double intervalTotal_ = 0;
};

}  // namespace engine
