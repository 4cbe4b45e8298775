#pragma once
// The one-run blessing sold on the ready screen: eight kinds, the rarer the stronger.
//   1, 2, 3  the endless run starts with a flight of 4, 8, 15 seconds
//   4, 5, 6  the first death turns into a flight of 4, 8, 15 seconds
//   7        the results' coin multiplier starts at 2
//   8        the run's score multiplier is raised by 1

#include <functional>

/// A source of non-negative random integers (lrand48 in the game).
using RandomSource = std::function<long()>;

inline constexpr int kBlessingKinds = 8;

/// The blessing a roll of 0…999 gives (1: 25.1 %, 2: 20 %, 3 and 4: 15 %, 5: 10 %, 6 and 7: 5 %,
/// 8: 4.9 %).
int blessingForRoll(int roll);
/// Draws until the blessing differs from `previous`, so buying again always changes it.
int drawBlessing(int previous, const RandomSource& random);
