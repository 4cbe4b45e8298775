#pragma once
// The ranking without a server: the player's place among 10000 follows from the best score, and
// the neighbours around it are made up with small random gaps in score.

#include <array>
#include <functional>

namespace ranking {

constexpr int kPlayers = 10000;
constexpr int kEntries = 11;  ///< five made-up neighbours on each side of the player
constexpr int kPlayerEntry = 5;
constexpr int kRows = 5;

struct Entry {
  int rank = 0;
  int score = 0;
};

/// 10000 − best / 50, kept within 1…10000 (a best of 499950 or more is first).
int rankForBest(int best);
/// The entries around the player: ranks one apart, scores `gap()` apart (each call a fresh draw,
/// 0…19), none below 0.
std::array<Entry, kEntries> buildLadder(int best, int rank, const std::function<int()>& gap);
/// The first entry the five rows show: the top three places show ranks 1–5, the last places show
/// ranks up to 10000, every other place has three players above and one below.
int firstShownEntry(int rank);
/// How many places the rank-up counter moves this frame, `counted` of `gained` shown so far.
int rankUpStep(int counted, int gained);

}  // namespace ranking
