#pragma once
// Threads that share out numbered pieces of one job (the bands of rows a frame's drawing is split
// into): the calling thread takes pieces too, helpers take the rest from the same counter, so a
// helper that wakes late or a slow piece never holds the others up. Helpers start with the first
// job that wants them and sleep between jobs.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandThreads {
 public:
  /// Threads taking part in a job, the caller's included (1: the caller does everything).
  explicit BandThreads(int threads);
  ~BandThreads();
  BandThreads(const BandThreads&) = delete;
  BandThreads& operator=(const BandThreads&) = delete;

  int threads() const { return threads_; }
  /// Calls `work(band)` once for each band in [0, bands), on this thread and the helpers, and
  /// returns when every call has returned. One caller at a time.
  void run(int bands, const std::function<void(int band)>& work);

  /// How many threads drawing uses by default: the cores this process may run on, at most
  /// kMostThreads; the environment variable FD_DRAW_THREADS (1 or more) says otherwise.
  static int defaultThreads();
  static constexpr int kMostThreads = 2;

 private:
  void helperLoop();
  /// Takes the next band of the running job into `band`; false when none is left.
  bool claim(int& band);
  void workOn(int band);
  /// Waits, a short while awake and then asleep, for a job newer than `seen`; false: stop.
  bool awaitJob(uint32_t& seen);

  const int threads_;
  std::vector<std::thread> helpers_;
  // The running job: its generation (upper 32 bits), band count (next 16) and next band (low 16),
  // in one word so that a helper never takes a band of a job that is over.
  std::atomic<uint64_t> ticket_{0};
  std::atomic<int> done_{0};
  const std::function<void(int)>* work_ = nullptr;  // the running job's, set before its ticket
  uint32_t generation_ = 0;                         // the caller's count of jobs
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;  // under mutex_
};

}  // namespace engine
