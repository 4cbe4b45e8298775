#pragma once
// The loading screen's modes: where it leads once the other side's resources are in. The values
// are the ones the game has always passed around as plain ints.

namespace LoadMode {
constexpr int kIntoRun = 0;        ///< the run
constexpr int kToModeMenu = 1;     ///< the mode menu
constexpr int kToResults = 2;      ///< the results, with the run's numbers
constexpr int kToReadyScreen = 3;  ///< the ready screen
}  // namespace LoadMode
