#pragma once
// glibc's malloc raises its mmap threshold to the size of each large mapped block freed, so once
// a big decoded picture has been released, later blocks up to its size come from the heap instead
// of their own mapping. Freed there, they stay in the process as holes the next screen's blocks do
// not quite fit, and the resident memory creeps up run after run (~0.8 MB a game minute over an
// autoplayed hour) while the live heap stays flat. A fixed threshold keeps every large block in
// its own mapping, which goes back to the system when the block is freed.

#include <cstddef>

namespace engine {

/// Blocks at least this large get their own mapping.
inline constexpr size_t kLargeBlockBytes = 256 * 1024;

/// Fixes the C library's mmap threshold at kLargeBlockBytes (where its malloc has one; a no-op
/// elsewhere; the sanitizers' allocators take no notice of it). Call once at start-up.
void returnLargeBlocksToSystem();

}  // namespace engine
