#pragma once
// What the runner is doing, as Player's runnerState holds it. 1 is never used.

namespace RunnerState {
constexpr int kRunning = 0;
constexpr int kDefending = 2;
constexpr int kRushing = 3;
}  // namespace RunnerState
