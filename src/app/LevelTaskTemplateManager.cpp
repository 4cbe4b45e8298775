/*
 * Expands a compact table of numbers into the level goals, pairing each row with its two texts,
 * and decides whether a count meets a target.
 */
#include "app/LevelTaskTemplateManager.h"

#include "texts/TableTexts.h"

namespace {

// Types are TargetKind numbers: {250, 1, 800, 4, 30} asks for a distance above 250, a score above
// 800 and more than 30 gold coins.
struct LevelRow {
  int distanceGoal, target2Type, target2Value, target3Type, target3Value;
};

// The score targets are the numbers their texts show ("获取20000表现分" checks 20000).
constexpr LevelRow kLevels[24] = {
    {250, 1, 800, 4, 30},     {470, 1, 1000, 6, 10},    {570, 1, 1200, 7, 3},
    {660, 2, 10, 5, 3},       {690, 2, 15, 6, 10},      {720, 2, 20, 7, 3},
    {760, 3, 25, 1, 3000},    {790, 3, 30, 6, 30},      {820, 3, 35, 7, 2},
    {950, 4, 40, 1, 5000},    {1120, 4, 45, 6, 35},     {1150, 4, 50, 7, 2},
    {1190, 5, 15, 1, 8000},   {1220, 5, 20, 6, 40},     {1370, 5, 25, 7, 2},
    {1400, 6, 60, 1, 10000},  {1440, 6, 70, 2, 70},     {1480, 6, 80, 7, 2},
    {1510, 7, 2, 1, 20000},   {1660, 7, 2, 2, 80},      {1690, 7, 2, 3, 100},
    {1730, 1, 30000, 2, 100}, {1760, 1, 50000, 3, 120}, {1800, 1, 100000, 4, 140},
};

}  // namespace

// Both comparisons are strict: a score target of 800 needs 801, and a hurt limit of 3 allows 2.
bool isTargetMet(int kind, int count, int value) {
  return kind == static_cast<int>(TargetKind::TimesHurt) ? count < value : count > value;
}

LevelTaskTemplateManager::LevelTaskTemplateManager() {
  for (int level = 1; level <= 24; ++level) {
    const LevelRow& r = kLevels[level - 1];
    rows_.push_back({level, r.distanceGoal, r.target2Type, texts::levelTargetText(level, 2),
                     r.target2Value, r.target3Type, texts::levelTargetText(level, 3),
                     r.target3Value});
  }
}
