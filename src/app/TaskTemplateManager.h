#pragma once
// The daily tasks: twelve tasks in three tiers (ids 0, 3, 6, 9 easy; 1, 4, 7, 10 middle; 2, 5, 8,
// 11 hard), each counting one of four daily counters. The texts are GBK (texts/DailyTexts.h).

#include <array>
#include <string>
#include <vector>

struct TaskTemplate {
  int id = 0;
  int type = 0;  ///< a DailyTaskType
  std::string text;
  int target = 0;
  int rewardType = 0;  ///< 0 coins, 1 diamonds
  int reward = 0;
};

/// What a daily task counts; each kind has its own saved counter (see dailyCounterKey).
namespace DailyTaskType {
constexpr int kRunsStarted = 0;    ///< "task1": every run start spends one energy unit
constexpr int kLevelsCleared = 1;  ///< "task4"
constexpr int kEndlessMetres = 2;  ///< "task2"
constexpr int kPropsUsed = 3;      ///< "task5"
}  // namespace DailyTaskType

class TaskTemplateManager {
 public:
  TaskTemplateManager();
  /// The task with `id`; ids outside 0…11 give task 0.
  const TaskTemplate& byId(int id) const;
  size_t size() const { return rows_.size(); }

 private:
  std::vector<TaskTemplate> rows_;
};

/// The saved counter a task type reads, or "" for an unknown type.
const char* dailyCounterKey(int type);
/// Today's counter of `type` (0 for an unknown type).
int dailyCount(int type);

/// The task a draw `value` (already reduced: 0…99, 0…79, 0…39 for slots 0, 1, 2) picks for `slot`.
int dailyTaskForDraw(int slot, int value);
/// "mrrw_type" packs the three slots' ids as slot 0 + 100 × slot 1 + 10000 × slot 2.
std::array<int, 3> unpackDailyTasks(int packed);
int packDailyTasks(const std::array<int, 3>& ids);
/// A new day: the four counters and the three claim flags go back to 0 / false and three tasks are
/// drawn (the generator reseeded from the clock's seconds) into "mrrw_type".
void resetDailyTasks();
