#pragma once
// The counters of one run that the level's goal and its two extra targets read. The HUD counts
// them; the world only reads them.

struct RunTally {
  int distance = 0;  ///< tenths of a second of running
  float score = 0;
  int copperCount = 0;
  int silverCount = 0;
  int goldCount = 0;
  int badgeCount = 0;
  int jumpsMade = 0;
  int hurtCount = 0;
};

/// Whether the target of `type` (1 score, 2–4 coins of a kind, 5 badges, 6 jumps, 7 few hurts)
/// with threshold `value` is met by `tally`. All comparisons are strict; other types never are.
bool isRunTargetMet(int type, int value, const RunTally& tally);
