/*
 * Answers what a skill level is worth and what the next one costs, using two formulas and one flat
 * price table indexed by the skill's enum value.
 */
#include "app/SkillTable.h"

namespace skills {
namespace {

constexpr int32_t kPrices[kCount * kPriceColumns] = {
    1000, 5000,  10000, 20000, 40000, -1,    -1,    -1,    -1,    -1,     // opening rush
    1000, 5000,  10000, 20000, 40000, -1,    -1,    -1,    -1,    -1,     // death rush
    2000, 10000, 20000, 40000, 60000, -1,    -1,    -1,    -1,    -1,     // rush time
    1500, 8000,  15000, 30000, 50000, -1,    -1,    -1,    -1,    -1,     // jump
    1500, 8000,  15000, 30000, 50000, -1,    -1,    -1,    -1,    -1,     // golden touch
    2000, 8000,  14000, 20000, 26000, 32000, 38000, 44000, 50000, 56000,  // performance
    2000, 7000,  12000, 17000, 22000, 27000, 32000, 37000, 42000, 47000,  // power
    2000, 6000,  10000, 14000, 18000, 22000, 26000, 30000, 34000, 38000,  // coins
};

// Relies on the enum order: the timed skills come first and Dianjin is the last of them.
bool isTimed(Skill skill) {
  return static_cast<int>(skill) <= static_cast<int>(Skill::Dianjin);
}

}  // namespace

int maxLevel(Skill skill) {
  return isTimed(skill) ? 5 : 10;
}

int value(Skill skill, int level) {
  return isTimed(skill) ? level + 3 : 5 * level;
}

int32_t price(Skill skill, int level) {
  // A timed skill at level 5 passes this check and gets the −1 stored in its row; without the
  // check, level 10 would read the next skill's first price.
  if (level < 0 || level >= kPriceColumns) return -1;
  return kPrices[static_cast<int>(skill) * kPriceColumns + level];
}

const int32_t* priceTable() {
  return kPrices;
}

}  // namespace skills
