/*
 * Pure functions that turn a run's figures into scores and coins, with no state between calls.
 */
#include "run_ui/ResultsArithmetic.h"

#include "app/SkillTable.h"

namespace results {

int performanceScore(int score, int performanceSkillLevel) {
  const int percent = skills::value(Skill::Biaoxian, performanceSkillLevel);
  return score + score * percent / 100;
}

int totalScore(int distance, int performanceScore) {
  // For a distance of 10 and a performance of 10 this is 13.3 + 21.5 = 34.8, returned as 34.
  const float sum =
      static_cast<float>(distance) * 1.33f + static_cast<float>(performanceScore) * 2.15f;
  return static_cast<int>(sum);
}

float endlessCoinRate(bool doubleCoins, int role, int roleLevel, int coinSkillLevel) {
  float rate = doubleCoins ? 2.0f : 1.0f;
  // The characters' bonuses: the sums of 2 and 3 are taken in double precision, that of 4 not.
  if (role == 2) rate = static_cast<float>(rate + 0.05);
  if (role == 3) rate = static_cast<float>(rate + 0.2);
  if (role == 4) rate = rate + 0.25f;
  rate = static_cast<float>(rate + (roleLevel - 1) * 0.05);
  rate = static_cast<float>(rate + coinSkillLevel * 0.05);
  return rate;
}

int endlessCoins(int performanceScore, float rate) {
  // The integer division drops an unfinished hundred before the rate applies: 1999 at a rate of
  // 2.4 gives 19 × 2.4 = 45.6, so 45 coins.
  return static_cast<int>(static_cast<float>(performanceScore / 100) * rate);
}

int levelWinCoins(bool firstPass, int stars) {
  if (!firstPass) return 100;
  return 100 + (stars == 3 ? 500 : 200);
}

int countUpStep(int shown, int target) {
  if (shown >= target) return shown;
  const int gap = target - shown;
  // From 0 towards 100 the first step is 100 / 20 + 1 = 6.
  return shown + (gap <= 9 ? 1 : gap / 20 + 1);
}

}  // namespace results
