/*
 * Gathers the times and steps a loop reports for each frame and turns them into a text summary.
 * Intervals and work go into separate histograms, because a frame with no predecessor has work but
 * no interval. Both ways of adding a frame meet in the one that records work and steps, so the
 * frame count is the number of work times.
 */
#include "engine/platform/FrameStats.h"

#include <SDL.h>

#include <cstdio>

namespace engine {
namespace {

std::string milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
  return text;
}

std::string describe(const char* what, FrameStats::Percentiles p) {
  return std::string(what) + " p50 " + milliseconds(p.p50) + ", p99 " + milliseconds(p.p99) +
         ", max " + milliseconds(p.max);
}

}  // namespace

double monotonicSeconds() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void FrameStats::addFrame(double interval, double work, int steps) {
  intervals_.add(interval);
  intervalTotal_ += interval;
  // Three frames one step each, 1/60 s apart, give two intervals and 2 steps here: 60 steps/s.
  // With the first frame's step it would read 90.
  stepsAfterFirst_ += uint64_t(steps);
  addFirstFrame(work, steps);
}

void FrameStats::addFirstFrame(double work, int steps) {
  work_.add(work);
  steps_ += uint64_t(steps);
}

FrameStats::Percentiles FrameStats::percentiles(const FrameHistogram& times) {
  return {times.percentile(0.50), times.percentile(0.99), times.max()};
}

int FrameStats::hitches() const {
  // With a median of 16.67 ms, intervals above 33.33 ms count.
  return int(intervals_.countAbove(2 * intervals().p50));
}

double FrameStats::stepsPerSecond() const {
  return intervalTotal_ > 0 ? double(stepsAfterFirst_) / intervalTotal_ : 0;
}

std::string FrameStats::summary() const {
  char rate[96];
  std::snprintf(rate, sizeof rate, "%zu frames, %llu steps, %.2f steps/s", frames(),
                static_cast<unsigned long long>(steps_), stepsPerSecond());
  return std::string("frame times: ") + rate + "\n  " + describe("interval", intervals()) + "; " +
         std::to_string(hitches()) + " hitches (over 2 x the median interval)\n  " +
         describe("work", work());
}

}  // namespace engine
