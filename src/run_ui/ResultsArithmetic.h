#pragma once
// The sums of the results screen, apart from any widget or save so that tests and tools reach
// them directly. The rounding is the game's own: integer divisions truncate, the totals are formed
// in single precision, and the coin rate mixes double-precision sums stored back as floats.

namespace results {

/// The run's score with the performance skill's bonus: score + score × percent / 100 (truncated).
int performanceScore(int score, int performanceSkillLevel);
/// distance × 1.33 + performance × 2.15 in single precision, truncated.
int totalScore(int distance, int performanceScore);
/// The endless mode's coin multiplier: 2 with the double-coin blessing, plus the character's own
/// bonus, plus 0.05 per character level above 1 and 0.05 per coin skill level.
float endlessCoinRate(bool doubleCoins, int role, int roleLevel, int coinSkillLevel);
/// Coins paid for an endless run: one per hundred of performance, times the rate.
int endlessCoins(int performanceScore, float rate);
/// Coins paid for a won level: 100, plus 500 on a first pass with three stars or 200 on another
/// first pass.
int levelWinCoins(bool firstPass, int stars);
/// The next value shown while counting up to `target`: one more when close, else a twentieth of
/// the way and one; never past the target, and a value at or above it stays.
int countUpStep(int shown, int target);

}  // namespace results
