#pragma once
// The eight skills shared by every character: what a level is worth and what the next level costs.
// Skills 0–4 (opening rush, death rush, rush time, jump, golden touch) go to level 5 and are worth
// L + 3 seconds; skills 5–7 (performance, power, coins) go to level 10 and are worth 5 × L.
// Callers read the level from "skillLevel%d" themselves; nothing here touches the save.

#include <cstdint>

enum class Skill { OpenRush, DeathRush, RushTime, Jump, Dianjin, Biaoxian, Power, Coin };

namespace skills {

inline constexpr int kCount = 8;
inline constexpr int kPriceColumns = 10;

/// The highest level of `skill` (5 or 10).
int maxLevel(Skill skill);
/// The value of `skill` at `level`.
int value(Skill skill, int level);
/// Coins to go from `level` to `level` + 1; −1 at or beyond the skill's maximum (and for any level
/// outside 0…9), so a skill at its maximum can never be bought.
int32_t price(Skill skill, int level);
/// The block of 8 × 10 prices, row s holding skill s; −1 past a row's maximum.
const int32_t* priceTable();

}  // namespace skills
