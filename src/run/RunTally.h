#pragma once
// The counters of one run that the level's goal and its two extra targets read. The HUD counts
// them; the world only reads them.

struct RunTally {
  int distance = 0;  ///< tenths of a second of running
  float score = 0;
  int copperCoins = 0;
  int silverCoins = 0;
  int goldCoins = 0;
  int badges = 0;
  int jumps = 0;
  int timesHurt = 0;
};

/// Whether the target of `type` (1 score, 2–4 coins of a kind, 5 badges, 6 jumps, 7 few hurts)
/// with threshold `value` is met by `tally`. All comparisons are strict; other types never are.
bool isRunTargetMet(int type, int value, const RunTally& tally);
