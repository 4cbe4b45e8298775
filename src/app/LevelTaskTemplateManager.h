#pragma once
// The balance of level mode: for each of the 24 levels the distance to pass and two extra targets.
// Row n sits at index n − 1. The texts are GBK (see texts/TableTexts.h): convert before display.

#include <string>
#include <vector>

struct LevelTaskTemplate {
  int levelId = 0;
  int distanceGoal = 0;  ///< passed when the distance exceeds it
  int target2Type = 0;   ///< target kind 1…7 (see TargetKind)
  std::string target2Text;
  int target2Value = 0;
  int target3Type = 0;
  std::string target3Text;
  int target3Value = 0;
};

/// What a target counts. Every kind is met when the count exceeds the value, except TimesHurt,
/// which is met while the count stays below it.
enum class TargetKind {
  Score = 1,
  CopperCoins,
  SilverCoins,
  GoldCoins,
  AnyBadges,
  Jumps,
  TimesHurt
};

/// Whether a target of `kind` with threshold `value` is met by `count`.
bool isTargetMet(int kind, int count, int value);

class LevelTaskTemplateManager {
 public:
  LevelTaskTemplateManager();
  const LevelTaskTemplate& operator[](size_t index) const { return rows_[index]; }
  size_t size() const { return rows_.size(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

 private:
  std::vector<LevelTaskTemplate> rows_;
};
