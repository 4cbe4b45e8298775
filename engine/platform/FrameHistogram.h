#pragma once
// Frame times of a session of any length in a fixed amount of memory: counts in buckets 5 µs
// wide up to 50 ms and 0.5 % wide above (up to 100 s), each bucket also keeping the longest time it
// took. Percentiles are read to within a bucket and given as that bucket's longest time, so
// repeated times come out exactly; the longest time of all is exact.

#include <cstdint>
#include <vector>

namespace engine {

class FrameHistogram {
 public:
  /// Adds one time (seconds; negative counts as 0).
  void add(double seconds);
  uint64_t count() const { return count_; }
  /// The nearest-rank percentile (`share` of the times at or below it), to within a bucket; 0
  /// when empty.
  double percentile(double share) const;
  double max() const { return max_; }
  /// How many times exceeded `seconds` (to within the bucket holding `seconds`: its times count
  /// when its longest does).
  uint64_t countAbove(double seconds) const;

  static constexpr int kFineBuckets = 10000;   // 5 µs each, up to 50 ms
  static constexpr int kCoarseBuckets = 1525;  // 0.5 % each, 50 ms to 100 s and beyond
  static constexpr int kBuckets = kFineBuckets + kCoarseBuckets;
  static int bucketOf(double seconds);

 private:
  std::vector<uint32_t> counts_ = std::vector<uint32_t>(kBuckets);
  std::vector<double> longest_ = std::vector<double>(kBuckets);
  uint64_t count_ = 0;
  double max_ = 0;
};

}  // namespace engine
