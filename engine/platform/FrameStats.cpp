#include "engine/platform/FrameStats.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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
  intervals_.push_back(interval);
  intervalTotal_ += interval;
  stepsAfterFirst_ += uint64_t(steps);
  addFirstFrame(work, steps);
}

void FrameStats::addFirstFrame(double work, int steps) {
  work_.push_back(work);
  steps_ += uint64_t(steps);
}

FrameStats::Percentiles FrameStats::percentiles(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  // Nearest rank: the smallest sample with at least that share of the samples at or below it.
  auto rank = [&](double share) {
    const size_t index = size_t(std::ceil(share * double(samples.size())));
    return samples[std::clamp<size_t>(index, 1, samples.size()) - 1];
  };
  return {rank(0.50), rank(0.99), samples.back()};
}

int FrameStats::hitches() const {
  const double limit = 2 * intervals().p50;
  return int(std::count_if(intervals_.begin(), intervals_.end(),
                           [limit](double interval) { return interval > limit; }));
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
