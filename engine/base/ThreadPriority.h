#pragma once
// Background threads (loaders, the block releaser) yield to the main thread: on a machine of two
// cores a frame's drawing otherwise waits while a picture decodes beside it.

namespace engine {

/// Lowers the calling thread's scheduling priority a few steps below the process's (a no-op where
/// the system has no per-thread priority).
void yieldToTheMainThread();

}  // namespace engine
