#pragma once
// Worker threads that turn jobs into results, handed out in the order the jobs were posted, for
// the engine services that load in the background (the texture cache decodes pictures, the
// armature store parses files). The owner posts jobs and takes the finished results on the main
// thread, in its own frame hook: the workers never call back, so completions run where the owner
// decides. With several threads a job may finish before one posted earlier; its result then waits
// for that one, so results always come in posting order, as one thread would give them.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/ThreadPriority.h"

namespace engine {

template <class Job, class Result>
class BackgroundWorker {
 public:
  /// `work` runs on the worker threads, one job at a time on each; it must not touch main-thread
  /// state, and with `threads` above one it runs on several jobs at once.
  explicit BackgroundWorker(std::function<Result(Job&)> work, int threads = 1)
      : work_(std::move(work)), threadCount_(threads < 1 ? 1 : threads) {}
  /// Stops the threads after the jobs they are on; jobs not started and results not taken are
  /// dropped.
  ~BackgroundWorker() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  /// Queues `job`; the threads start with the first one.
  void post(Job job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back({nextPosted_++, std::move(job)});
      if (threads_.empty())
        for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { run(); });
    }
    wake_.notify_one();
  }
  /// Adds a result that needs no work (a file already loaded): taken with the next results, so
  /// that it too arrives in a later frame.
  void postResult(Result result) {
    std::lock_guard lock(mutex_);
    finished_.emplace(nextPosted_++, std::move(result));
  }
  /// The results finished since the last call, in posting order; while results are held for
  /// waits, only those finished before the last waitUntilIdle. Main thread.
  std::vector<Result> takeResults() {
    std::vector<Result> taken;
    std::lock_guard lock(mutex_);
    if (!holdsForWaits_) release();
    taken.swap(released_);
    return taken;
  }
  /// Held results reach takeResults only at the next waitUntilIdle, so a job that happens to
  /// finish within the frame that posted it still completes in the frame after, as a slower
  /// machine would have it (fixed-step loops, whose frames must repeat exactly). Main thread.
  void holdResultsForWaits(bool hold) {
    std::lock_guard lock(mutex_);
    holdsForWaits_ = hold;
  }
  /// Blocks until every job posted so far has its result (fixed-step loops: see
  /// waitForBackgroundLoads). Main thread.
  void waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && working_ == 0; });
    release();
  }

 private:
  /// Makes takeable every finished result whose earlier ones are all taken or takeable. Called
  /// with the mutex held.
  void release() {
    for (auto next = finished_.begin(); next != finished_.end() && next->first == nextReleased_;
         next = finished_.erase(next), ++nextReleased_)
      released_.push_back(std::move(next->second));
  }

  void run() {
    yieldToTheMainThread();
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
      if (quit_) return;
      auto [number, job] = std::move(jobs_.front());
      jobs_.pop_front();
      ++working_;
      lock.unlock();
      Result result = work_(job);
      lock.lock();
      finished_.emplace(number, std::move(result));
      --working_;
      if (jobs_.empty() && working_ == 0) idle_.notify_all();
    }
  }

  const std::function<Result(Job&)> work_;
  const int threadCount_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::pair<uint64_t, Job>> jobs_;  ///< with their posting numbers
  int working_ = 0;                            ///< jobs taken off `jobs_`, not finished yet
  uint64_t nextPosted_ = 0;                    ///< the posting number of the next job or result
  uint64_t nextReleased_ = 0;                  ///< the posting number released next
  std::map<uint64_t, Result> finished_;        ///< by posting number
  std::vector<Result> released_;               ///< finished and takeable, in posting order
  bool holdsForWaits_ = false;
  bool quit_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
