/*
 * Two separate flows, each under its own mutex. In one, prepare stocks blocks_ and allocateForSdl
 * takes from it; in the other, freeForSdl queues blocks in toRelease_ and releaseLoop frees them
 * in batches. The hooks use either flow only on the thread that called serveSdlAllocations and go
 * straight to malloc and free elsewhere, which works because all blocks come from malloc.
 */
#include "engine/base/LargeBlocks.h"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "engine/base/ThreadPriority.h"

namespace engine {
namespace {

std::thread::id servedThread;
std::atomic<bool> serving{false};  // false again once the blocks are torn down at exit

bool onServedThread() {
  return serving.load(std::memory_order_relaxed) && std::this_thread::get_id() == servedThread;
}

void* SDLCALL allocateForSdl(size_t bytes) {
  if (bytes >= LargeBlocks::kSmallest && onServedThread()) {
    if (void* block = LargeBlocks::instance().take(bytes)) return block;
  }
  return std::malloc(bytes);
}
void* SDLCALL allocateZeroedForSdl(size_t count, size_t size) {
  // Prepared blocks are not used here, as malloc does not promise zeroed contents.
  return std::calloc(count, size);
}
void* SDLCALL reallocateForSdl(void* memory, size_t bytes) {
  return std::realloc(memory, bytes);
}
void SDLCALL freeForSdl(void* memory) {
  // SDL gives no size when freeing, so the usable size decides. It can exceed the size asked for,
  // so a request just under kSmallest may also take this way.
  if (memory && onServedThread() && malloc_usable_size(memory) >= LargeBlocks::kSmallest) {
    LargeBlocks::instance().release(memory);
    return;
  }
  std::free(memory);
}

}  // namespace

LargeBlocks& LargeBlocks::instance() {
  static LargeBlocks blocks;
  return blocks;
}

void LargeBlocks::serveSdlAllocations() {
  instance();  // made before SDL can call in, so it is torn down after SDL's last free
  servedThread = std::this_thread::get_id();
  serving = true;
  SDL_SetMemoryFunctions(allocateForSdl, allocateZeroedForSdl, reallocateForSdl, freeForSdl);
}

LargeBlocks::~LargeBlocks() {
  // Cleared first, so that later frees on the served thread go to std::free and not to an object
  // being destroyed.
  serving = false;
  {
    std::lock_guard lock(releaseMutex_);
    stopping_ = true;
  }
  releaseWake_.notify_all();
  // The join waits for queued blocks too, because releaseLoop returns only once toRelease_ is
  // empty.
  if (releaser_.joinable()) releaser_.join();
  for (void* block : toRelease_) std::free(block);
  clear();
}

void LargeBlocks::prepare(size_t bytes) {
  const size_t size = bytes + kSlack;
  if (bytes < kSmallest) return;  // SDL's allocator would never take it
  {
    // Uploads take blocks in the order pictures were decoded: the newest wait longest.
    std::lock_guard lock(mutex_);
    // Reserving before mapping keeps threads that prepare at once from passing the limit together:
    // with 150 MiB counted, one 8 MiB block brings it to 158 and a second is refused.
    if (bytes_ + size > kMostBytes) return;
    bytes_ += size;  // spoken for while it is touched
  }
  // volatile keeps the compiler from dropping writes that nothing reads back.
  auto* memory = static_cast<volatile char*>(std::malloc(size));
  if (memory) {
    // One write a page is enough: the kernel zeroes each page as it maps it in.
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    for (size_t at = 0; at < size; at += page) memory[at] = 0;
    memory[size - 1] = 0;
  }
  std::lock_guard lock(mutex_);
  if (memory) {
    blocks_.push_back({const_cast<char*>(memory), size});
  } else {
    bytes_ -= size;
  }
}

void* LargeBlocks::take(size_t bytes) {
  std::lock_guard lock(mutex_);
  auto best = blocks_.end();
  for (auto block = blocks_.begin(); block != blocks_.end(); ++block) {
    // A block prepared for 4000000 bytes holds 4000256 and serves requests from 4000000 up to
    // that; one of 3999999 would waste 257 and is refused. The first test also keeps the unsigned
    // subtraction from wrapping.
    const bool serves = block->bytes >= bytes && block->bytes - bytes <= kSlack;
    if (serves && (best == blocks_.end() || block->bytes < best->bytes)) best = block;
  }
  if (best == blocks_.end()) return nullptr;
  void* memory = best->memory;
  bytes_ -= best->bytes;
  blocks_.erase(best);
  return memory;
}

size_t LargeBlocks::preparedBytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

void LargeBlocks::clear() {
  std::lock_guard lock(mutex_);
  for (const Block& block : blocks_) std::free(block.memory);
  blocks_.clear();
  bytes_ = 0;
}

void LargeBlocks::release(void* block) {
  {
    std::lock_guard lock(releaseMutex_);
    if (!stopping_) {
      if (!releaser_.joinable()) releaser_ = std::thread([this] { releaseLoop(); });
      toRelease_.push_back(block);
      // Null marks the block as handed over; after stopping_ is set it stays non-null and is freed
      // below, on the calling thread.
      block = nullptr;
    }
  }
  if (block) {
    std::free(block);
    return;
  }
  releaseWake_.notify_one();
}

void LargeBlocks::waitForReleases() {
  std::unique_lock lock(releaseMutex_);
  // An empty queue is not enough: releaseLoop swaps the batch out before freeing it, and
  // releasing_ covers that time.
  releaseDone_.wait(lock, [this] { return toRelease_.empty() && !releasing_; });
}

void LargeBlocks::releaseLoop() {
  yieldToTheMainThread();
  std::unique_lock lock(releaseMutex_);
  for (;;) {
    releaseWake_.wait(lock, [this] { return stopping_ || !toRelease_.empty(); });
    if (toRelease_.empty()) return;  // stopping
    std::vector<void*> batch;
    batch.swap(toRelease_);
    releasing_ = true;
    // Freed without the mutex, so release() on the main thread does not wait for the unmapping.
    lock.unlock();
    for (void* block : batch) std::free(block);
    lock.lock();
    releasing_ = false;
    releaseDone_.notify_all();
  }
}

}  // namespace engine
