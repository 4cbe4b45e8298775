/*
 * Turns a constant table into the list of nine temporary tasks, pairing each row with its text.
 */
#include "app/TemporaryTaskTemplateManager.h"

#include "texts/TableTexts.h"

namespace {

struct TaskRow {
  int kind, count, seconds;
};

constexpr TaskRow kTasks[9] = {{0, 20, 30}, {0, 30, 40}, {0, 40, 50}, {1, 5, 0}, {1, 10, 0},
                               {1, 15, 0},  {2, 0, 30},  {2, 0, 40},  {2, 0, 50}};

}  // namespace

TemporaryTaskTemplateManager::TemporaryTaskTemplateManager() {
  // Task ids start at 1 and table rows at 0, hence the task - 1.
  for (int task = 1; task <= 9; ++task) {
    const TaskRow& r = kTasks[task - 1];
    rows_.push_back({task, r.kind, texts::temporaryTaskText(task), r.count, r.seconds});
  }
}
