#include "engine/base/BackgroundWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

using engine::BackgroundWorker;

namespace {

/// Waits (a bounded time) for `flag`; false when it never came.
bool waitFor(const std::atomic<bool>& flag) {
  for (int i = 0; i < 2000 && !flag; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return flag;
}

}  // namespace

// Job 0 cannot finish until job 1 has: only a second thread gets job 1 done, and job 1's result
// must still wait for job 0's, so that the results come as one thread would give them.
TEST(BackgroundWorker, TwoThreadsWorkSideBySideAndResultsKeepThePostingOrder) {
  std::atomic<bool> secondDone{false}, firstReleased{false};
  BackgroundWorker<int, int> worker(
      [&](int& job) {
        if (job == 0) {
          const bool sawSecond = waitFor(secondDone);
          waitFor(firstReleased);
          return sawSecond ? 0 : -1;  // -1: the jobs were not worked side by side
        }
        if (job == 1) secondDone = true;
        return job;
      },
      2);
  worker.post(0);
  worker.post(1);
  worker.postResult(2);
  ASSERT_TRUE(waitFor(secondDone));
  EXPECT_TRUE(worker.takeResults().empty()) << "job 1's result came before job 0's";
  firstReleased = true;
  worker.waitUntilIdle();
  EXPECT_EQ(worker.takeResults(), (std::vector<int>{0, 1, 2}));
  worker.post(3);
  worker.waitUntilIdle();
  EXPECT_EQ(worker.takeResults(), (std::vector<int>{3}));
}

TEST(BackgroundWorker, HeldResultsWaitForTheNextWaitWhateverTheThreads) {
  for (int threads : {1, 2}) {
    BackgroundWorker<int, int> worker([](int& job) { return job * 10; }, threads);
    worker.holdResultsForWaits(true);
    for (int job = 0; job < 6; ++job) worker.post(job);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(worker.takeResults().empty()) << threads;
    worker.waitUntilIdle();
    EXPECT_EQ(worker.takeResults(), (std::vector<int>{0, 10, 20, 30, 40, 50})) << threads;
  }
}

// The worker's threads yield to the main thread (a picture decoding beside a frame must not slow
// the frame down), and only they do.
TEST(BackgroundWorker, ItsThreadsRunBelowTheMainThreadsPriority) {
  const int mainPriority = getpriority(PRIO_PROCESS, id_t(gettid()));
  BackgroundWorker<int, int> worker([](int&) { return getpriority(PRIO_PROCESS, id_t(gettid())); },
                                    2);
  worker.post(0);
  worker.post(1);
  worker.waitUntilIdle();
  const std::vector<int> priorities = worker.takeResults();
  ASSERT_EQ(priorities.size(), 2u);
  for (int priority : priorities) EXPECT_EQ(priority, std::min(mainPriority + 10, 19));
  EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(gettid())), mainPriority);
}
