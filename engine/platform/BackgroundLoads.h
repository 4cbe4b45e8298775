#pragma once
// One place that knows every engine service loading on a thread of its own (the texture cache and
// the armature data store), so that a loop running at a fixed step can make their completions
// independent of the machine's speed.

namespace engine {

/// Blocks until every background load asked for so far has finished its work on its thread; the
/// completions then all arrive in the next frame. A fixed-step loop calls it before each frame,
/// which makes a run with the same input repeat frame for frame. Main thread only.
void waitForBackgroundLoads();
/// From now on (`hold` true) a background load completes only in a frame that began with
/// waitForBackgroundLoads, never in the frame that asked for it, however fast the worker was.
/// Fixed-step loops call it once, before their first frame. Main thread only.
void holdBackgroundCompletionsForWaits(bool hold);

}  // namespace engine
