#pragma once
// The two ways to play, as the global gameMode holds them (the values are the stored ones).

namespace GameMode {
constexpr int kLevel = 1;    ///< level mode: a chosen level, its goals and stars
constexpr int kEndless = 2;  ///< endless mode (the tutorial run too)
}  // namespace GameMode
