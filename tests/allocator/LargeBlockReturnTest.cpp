#include "engine/platform/LargeBlockReturn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// Kept where the compiler cannot see them, so the blocks are really allocated and touched.
void* volatile held = nullptr;

size_t mappedBlocks() {
  return mallinfo2().hblks;
}

void* touchedBlock(size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 1, bytes);
  held = block;
  return block;
}
#endif

}  // namespace

TEST(LargeBlockReturn, BlocksStayMappedAfterABiggerOneIsFreed) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "needs glibc's malloc";
#else
  engine::returnLargeBlocksToSystem();
  // A freed 8 MB picture would lift glibc's own threshold above the next, smaller ones.
  std::free(touchedBlock(8u << 20));
  for (size_t bytes : {size_t(4u << 20), size_t(1u << 20), engine::kLargeBlockBytes}) {
    SCOPED_TRACE(bytes);
    const size_t before = mappedBlocks();
    void* block = touchedBlock(bytes);
    EXPECT_EQ(mappedBlocks(), before + 1);
    std::free(block);
    EXPECT_EQ(mappedBlocks(), before);
  }
  // Small blocks still come from the heap.
  const size_t before = mappedBlocks();
  void* small = touchedBlock(engine::kLargeBlockBytes / 4);
  EXPECT_EQ(mappedBlocks(), before);
  std::free(small);
#endif
}
