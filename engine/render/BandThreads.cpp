/*
 * Runs one job at a time, published as a single atomic ticket. The caller and the helpers both
 * take bands from it through claim and draw them through workOn, which counts them as done; run
 * returns once that count reaches the number of bands. Between jobs a helper spins briefly in
 * awaitJob, then sleeps until a new generation or the stop flag appears.
 */
#include "engine/render/BandThreads.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#if defined(__linux__)
#include <sched.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr uint64_t kBandMask = 0xffff;

uint32_t generationOf(uint64_t ticket) {
  return uint32_t(ticket >> 32);
}

inline void pause() {
#if defined(__SSE2__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// A frame's drawing runs its queue several times within a millisecond or so (between the draws SDL
// makes itself): a helper stays awake this long after a job before it sleeps.
constexpr auto kAwakeAfterJob = std::chrono::microseconds(50);

}  // namespace

BandThreads::BandThreads(int threads) : threads_(std::max(1, threads)) {}

BandThreads::~BandThreads() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

int BandThreads::defaultThreads() {
  if (const char* forced = std::getenv("FD_DRAW_THREADS")) {
    // A value of 100 gives 64 threads; 0 falls through to the core count.
    if (const int threads = std::atoi(forced); threads >= 1) return std::min(threads, 64);
  }
#if defined(__linux__)
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) {
    return std::clamp(CPU_COUNT(&cores), 1, kMostThreads);
  }
#endif
  return std::clamp(int(std::thread::hardware_concurrency()), 1, kMostThreads);
}

void BandThreads::run(int bands, const std::function<void(int)>& work) {
  bands = std::clamp(bands, 0, int(kBandMask));
  if (threads_ == 1 || bands <= 1) {
    for (int band = 0; band < bands; ++band) work(band);
    return;
  }
  while (int(helpers_.size()) < threads_ - 1) helpers_.emplace_back([this] { helperLoop(); });
  // The work and the zeroed count come before the release store of the ticket, so a helper that
  // claims a band sees both. Generation 3 with 5 bands is published as 0x0000000300050000.
  work_ = &work;
  done_.store(0, std::memory_order_relaxed);
  ++generation_;
  ticket_.store(uint64_t(generation_) << 32 | uint64_t(bands) << 16, std::memory_order_release);
  { std::lock_guard lock(mutex_); }  // a helper about to sleep sees the ticket or gets the wake
  wake_.notify_all();
  for (int band; claim(band);) workOn(band);
  // Whatever is left is a band a helper is drawing: a short wait.
  for (int spins = 0; done_.load(std::memory_order_acquire) < bands; ++spins) {
    if (spins < 4096) {
      pause();
    } else {
      std::this_thread::yield();
    }
  }
}

bool BandThreads::claim(int& band) {
  uint64_t ticket = ticket_.load(std::memory_order_acquire);
  for (;;) {
    const uint64_t next = ticket & kBandMask, bands = ticket >> 16 & kBandMask;
    if (next >= bands) return false;
    // A failed exchange reloads the ticket and the test runs again, so a change of job in between
    // is noticed. Adding 1 cannot carry into the band count, since next is below bands, at most
    // 65535.
    if (ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel,
                                      std::memory_order_acquire)) {
      band = int(next);
      return true;
    }
  }
}

void BandThreads::workOn(int band) {
  (*work_)(band);
  // Pairs with the acquire load in run, so the caller sees what the band wrote before it returns.
  done_.fetch_add(1, std::memory_order_release);
}

bool BandThreads::awaitJob(uint32_t& seen) {
  auto newer = [&] { return generationOf(ticket_.load(std::memory_order_acquire)) != seen; };
  const auto until = std::chrono::steady_clock::now() + kAwakeAfterJob;
  while (!newer() && std::chrono::steady_clock::now() < until) {
    for (int i = 0; i < 64 && !newer(); ++i) pause();
  }
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [&] { return stopping_ || newer(); });
  if (stopping_) return false;
  seen = generationOf(ticket_.load(std::memory_order_acquire));
  return true;
}

void BandThreads::helperLoop() {
  // The first job has generation 1, so a helper started for it finds it new.
  uint32_t seen = 0;
  while (awaitJob(seen)) {
    for (int band; claim(band);) workOn(band);
  }
}

}  // namespace engine
