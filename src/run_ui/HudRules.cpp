/*
 * Stateless formulas for the run's HUD, where float rounding and integer truncation are part of
 * the result.
 */
#include "run_ui/HudRules.h"

#include "app/SkillTable.h"

namespace run_ui {

bool isPastLimit(float elapsed, float limit) {
  return elapsed - limit > 0.0000001f;
}

float scoreRateFor(int role, int contentLevel, int thirdEquipLevel, int performanceLevel) {
  float rate = 1.0f;
  switch (role) {
    case 2:
      rate = static_cast<float>(rate + 0.1);
      break;
    case 3:
      rate = static_cast<float>(rate + 0.05);
      break;
    case 4:
      rate = static_cast<float>(rate + 0.25);
      break;
    default:
      break;
  }
  // The 0.05 literals are doubles, so each sum is made in double and then narrowed. Role 4 with
  // content level 3, equipment 2 and performance 1 gives 1 + 0.25 + 0.1 + 0.1 + 0.05, about 1.5.
  rate = static_cast<float>(rate + 0.05 * (contentLevel - 1));
  rate = static_cast<float>(rate + 0.05 * thirdEquipLevel);
  rate = static_cast<float>(rate + 0.05 * performanceLevel);
  return rate;
}

int maxStaminaFor(int contentLevel, int firstEquipLevel, int powerSkillLevel) {
  const float sum = 100.0f + 10.0f * static_cast<float>(contentLevel - 1) +
                    5.0f * static_cast<float>(firstEquipLevel) +
                    static_cast<float>(skills::value(Skill::Power, powerSkillLevel));
  return static_cast<int>(sum);
}

float bonusBarSize(int bonusCount) {
  return 1000.0f * static_cast<float>(bonusCount) + 4000.0f;
}

int staminaPercent(int stamina, int maxStamina) {
  // Multiplying first keeps the fraction: 2 of 3 gives 200 / 3 = 66. An empty maximum shows 0
  // instead of dividing by zero.
  return maxStamina > 0 ? stamina * 100 / maxStamina : 0;
}

}  // namespace run_ui
