#pragma once
// The arithmetic of the run's HUD as plain functions: how fast a character scores, how much
// stamina it carries, how big the bonus bar is and what the bars show. The HUD and the tests use
// the very same code.

namespace run_ui {

/// Timers of the run finish once they have run past their limit by more than 1e-7 s.
bool isPastLimit(float elapsed, float limit);

/// The score multiplier of character `role` (1…4) with its content level, the level of its third
/// piece of equipment and the level of the performance skill ("skillLevel5"). Starts at 1.0 and
/// adds, rounded to float after each step: the character's own bonus (role 2 +0.1, role 3 +0.05,
/// role 4 +0.25), 0.05 per content level above 1, 0.05 per equipment level, 0.05 per skill level.
float scoreRateFor(int role, int contentLevel, int thirdEquipLevel, int performanceLevel);

/// The stamina of a full bar: 100 + 10 per content level above 1 + 5 per level of the first
/// piece of equipment + the power skill's value (5 per level), summed in floats and truncated.
int maxStaminaFor(int contentLevel, int firstEquipLevel, int powerSkillLevel);

/// Points the bonus bar holds before the next bonus stage: 4000, then 1000 more for each stage
/// already entered.
float bonusBarSize(int bonusCount);

/// The stamina bar's percentage, in whole percent (integer division).
int staminaPercent(int stamina, int maxStamina);

}  // namespace run_ui
