#pragma once
// SDL's large blocks, kept off the main thread's frames. The software renderer copies every picture
// into a block of its own the first time the picture goes to it, and a block that large is a fresh
// mapping: faulting in and zeroing a 2048 x 1488 atlas's 12 MB takes 7-9 ms of the frame that
// uploads it, and unmapping it again (a picture released) 3 ms. So the thread that decodes a
// picture maps and touches a block of that size beforehand, which SDL's allocator, on the main
// thread, takes instead of mapping a new one; and the large blocks SDL frees on the main thread
// are unmapped by a thread of their own.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class LargeBlocks {
 public:
  /// SDL's blocks are the pixels plus its alignment padding (a few dozen bytes): a prepared block
  /// is this much larger than asked for and serves any request up to that size.
  static constexpr size_t kSlack = 256;
  /// Smaller blocks are not worth it: they go to and from malloc as they come.
  static constexpr size_t kSmallest = size_t(1) << 20;
  /// At most this much waits prepared (a run's pictures are about 80 MB of large blocks); past it
  /// nothing more is prepared. A prepared block is the memory its upload would map anyway, so only
  /// one whose picture goes before its upload (or to another renderer) costs memory of its own.
  static constexpr size_t kMostBytes = size_t(160) << 20;

  static LargeBlocks& instance();
  /// From now on SDL's large allocations on the calling thread (the main thread) take prepared
  /// blocks, and its large blocks freed there are unmapped by the releasing thread. Every block
  /// comes from malloc and goes back to free.
  static void serveSdlAllocations();

  /// Maps a block for an allocation of `bytes` to come and touches all its pages (any thread;
  /// nothing for fewer than kSmallest bytes).
  void prepare(size_t bytes);
  /// A prepared block serving `bytes` (the caller owns it: free() it), or null.
  void* take(size_t bytes);
  /// Bytes waiting in prepared blocks.
  size_t preparedBytes() const;
  /// Frees every prepared block.
  void clear();
  /// Hands `block` (from malloc) to the releasing thread, which frees it.
  void release(void* block);
  /// Returns once every block handed over so far is freed.
  void waitForReleases();
  ~LargeBlocks();

 private:
  LargeBlocks() = default;
  void releaseLoop();
  struct Block {
    void* memory;
    size_t bytes;
  };
  mutable std::mutex mutex_;
  std::deque<Block> blocks_;
  size_t bytes_ = 0;

  std::mutex releaseMutex_;
  std::condition_variable releaseWake_, releaseDone_;
  std::vector<void*> toRelease_;
  bool releasing_ = false;  // the releasing thread frees a batch
  bool stopping_ = false;
  std::thread releaser_;  // started with the first release
};

}  // namespace engine
