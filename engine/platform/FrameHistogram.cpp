/*
 * Sorts each time into a bucket whose number grows with the time, so a walk up the buckets meets
 * the times in rising order. Percentiles and counts above a limit both rest on that order.
 */
#include "engine/platform/FrameHistogram.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kFineWidth = 5e-6;
constexpr double kFineEnd = kFineWidth * FrameHistogram::kFineBuckets;
constexpr double kCoarseStep = 1.005;

}  // namespace

int FrameHistogram::bucketOf(double seconds) {
  if (!(seconds > 0)) return 0;  // also NaN
  // 16.667 ms / 5 µs gives bucket 3333. The min keeps a time just under 50 ms out of the coarse
  // range should the division round up to 10000.
  if (seconds < kFineEnd) return std::min(kFineBuckets - 1, int(seconds / kFineWidth));
  const int coarse = int(std::log(seconds / kFineEnd) / std::log(kCoarseStep));
  // 0.1 s is twice the fine end: ln 2 / ln 1.005 is about 138.97, so bucket 10138. Times past the
  // range share the last bucket.
  return kFineBuckets + std::clamp(coarse, 0, kCoarseBuckets - 1);
}

void FrameHistogram::add(double seconds) {
  const int bucket = bucketOf(seconds);
  ++counts_[size_t(bucket)];
  longest_[size_t(bucket)] = std::max(longest_[size_t(bucket)], seconds);
  ++count_;
  max_ = std::max(max_, seconds);
}

double FrameHistogram::percentile(double share) const {
  // The clamp below needs a count of at least 1.
  if (count_ == 0) return 0;
  // Nearest rank: the smallest time with at least that share of the times at or below it.
  const uint64_t rank =
      std::clamp<uint64_t>(uint64_t(std::ceil(share * double(count_))), 1, count_);
  uint64_t seen = 0;
  for (int bucket = 0; bucket < kBuckets; ++bucket) {
    seen += counts_[size_t(bucket)];
    if (seen >= rank) return longest_[size_t(bucket)];
  }
  return max_;
}

uint64_t FrameHistogram::countAbove(double seconds) const {
  const int limit = bucketOf(seconds);
  uint64_t above = longest_[size_t(limit)] > seconds ? counts_[size_t(limit)] : 0;
  for (int bucket = limit + 1; bucket < kBuckets; ++bucket) above += counts_[size_t(bucket)];
  return above;
}

}  // namespace engine
