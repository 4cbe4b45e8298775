/*
 * Derives a rank from the best score, builds neighbours around it and picks the rows and counter
 * steps to show.
 */
#include "app/RankLadder.h"

#include <algorithm>

namespace ranking {

// Integer division makes 50 points one place: a best of 1234 gives 10000 − 24 = 9976.
int rankForBest(int best) {
  return std::clamp(kPlayers - std::max(best, 0) / 50, 1, kPlayers);
}

std::array<Entry, kEntries> buildLadder(int best, int rank, const std::function<int()>& gap) {
  std::array<Entry, kEntries> entries{};
  entries[kPlayerEntry] = {rank, best};
  for (int i = kPlayerEntry - 1; i >= 0; --i)
    entries[i] = {entries[i + 1].rank - 1, entries[i + 1].score + gap()};
  for (int i = kPlayerEntry + 1; i < kEntries; ++i)
    entries[i] = {entries[i - 1].rank + 1, std::max(entries[i - 1].score - gap(), 0)};
  return entries;
}

// Rank 1 starts at entry 5, rank 2 at entry 4; rank 10000 starts at entry 1, showing 9996 to
// 10000.
int firstShownEntry(int rank) {
  const int general = rank <= 3 ? kPlayerEntry + 1 - rank : 2;
  // The last row shows rank + first − 1; keep it within the players that exist.
  return std::min(general, kPlayers + 1 - rank);
}

int rankUpStep(int counted, int gained) {
  const int left = gained - counted;
  if (left <= 0) return 0;
  // With 100 places left the step is 6, with 10 it is 1, so it never overshoots.
  return left > 9 ? left / 20 + 1 : 1;
}

}  // namespace ranking
