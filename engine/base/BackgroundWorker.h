#pragma once
// One worker thread that turns jobs into results in the order they were posted, for the engine
// services that load in the background (the texture cache decodes pictures, the armature store
// parses files). The owner posts jobs and takes the finished results on the main thread, in its
// own frame hook: the worker never calls back, so completions run where the owner decides.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

template <class Job, class Result>
class BackgroundWorker {
 public:
  /// `work` runs on the worker thread, one job at a time; it must not touch main-thread state.
  explicit BackgroundWorker(std::function<Result(Job&)> work) : work_(std::move(work)) {}
  /// Stops the thread after the job it is on; jobs not started and results not taken are dropped.
  ~BackgroundWorker() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;

  /// Queues `job`; the thread starts with the first one.
  void post(Job job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
  }
  /// Adds a result that needs no work (a file already loaded): taken with the next results, so
  /// that it too arrives in a later frame.
  void postResult(Result result) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(result));
  }
  /// The results finished since the last call, in the order they finished; while results are
  /// held for waits, only those finished before the last waitUntilIdle. Main thread.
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
    idle_.wait(lock, [this] { return jobs_.empty() && !working_; });
    release();
  }

 private:
  /// Makes every finished result takeable. Called with the mutex held.
  void release() {
    for (Result& result : finished_) released_.push_back(std::move(result));
    finished_.clear();
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
      if (quit_) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      working_ = true;
      lock.unlock();
      Result result = work_(job);
      lock.lock();
      finished_.push_back(std::move(result));
      working_ = false;
      if (jobs_.empty()) idle_.notify_all();
    }
  }

  const std::function<Result(Job&)> work_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool working_ = false;  ///< the thread holds a job taken off `jobs_`
  std::vector<Result> finished_;
  std::vector<Result> released_;  ///< finished and takeable
  bool holdsForWaits_ = false;
  bool quit_ = false;
  std::thread thread_;
};

}  // namespace engine
