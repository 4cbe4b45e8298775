/*
 * Builds the twelve daily tasks from a constant table and keeps their state in the key-value
 * store. A new day goes through resetDailyTasks, which clears the counters and claim flags, draws
 * one task per slot and packs the three ids into one integer. Unpacking that integer gives the ids
 * that byId looks up.
 */
#include "app/TaskTemplateManager.h"

#include <cstdlib>

#include "app/SavedKeys.h"
#include "engine/base/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "texts/DailyTexts.h"

namespace {

struct TaskRow {
  int type, target, rewardType, reward;
};
// The row index is the task id. Rows are grouped by type, three tiers each, which is why type * 3
// + slot finds the right one.
constexpr TaskRow kRows[12] = {
    {0, 3, 0, 500},   {0, 7, 0, 1500}, {0, 15, 1, 7},     {1, 3, 0, 500},
    {1, 7, 0, 1500},  {1, 15, 1, 7},   {2, 3000, 0, 600}, {2, 7000, 0, 1800},
    {2, 15000, 1, 9}, {3, 3, 0, 600},  {3, 7, 0, 1800},   {3, 15, 1, 9},
};

// Per slot: the draw's modulus and, for the four task types in turn, the last draw value that
// picks it. The tiers' odds are deliberately not quite even (the third type gets one extra value).
struct SlotDraw {
  int modulus;
  int lastOfType[4];
};
constexpr SlotDraw kSlotDraws[3] = {
    {100, {24, 49, 75, 99}}, {80, {19, 39, 60, 79}}, {40, {9, 19, 30, 39}}};

}  // namespace

TaskTemplateManager::TaskTemplateManager() {
  for (int id = 0; id < 12; ++id) {
    const TaskRow& row = kRows[id];
    rows_.push_back(
        {id, row.type, texts::dailyTaskText(id), row.target, row.rewardType, row.reward});
  }
}

const TaskTemplate& TaskTemplateManager::byId(int id) const {
  return rows_[id >= 0 && id < static_cast<int>(rows_.size()) ? id : 0];
}

const char* dailyCounterKey(int type) {
  switch (type) {
    case DailyTaskType::kRunsStarted:
      return keys::task1;
    case DailyTaskType::kLevelsCleared:
      return keys::task4;
    case DailyTaskType::kEndlessMetres:
      return keys::task2;
    case DailyTaskType::kPropsUsed:
      return keys::task5;
    default:
      return "";
  }
}

int dailyCount(int type) {
  const char* key = dailyCounterKey(type);
  return *key ? engine::KeyValueStore::instance().getIntegerForKey(key) : 0;
}

// Slot 1 with value 45: it is above 19 and 39 but not above 60, so the type is 2 and the id 2 * 3
// + 1 = 7.
int dailyTaskForDraw(int slot, int value) {
  const SlotDraw& draw = kSlotDraws[slot];
  int type = 0;
  while (type < 3 && value > draw.lastOfType[type]) ++type;
  return type * 3 + slot;
}

// Two decimal digits per slot: 110703 unpacks to 3, 7 and 11.
std::array<int, 3> unpackDailyTasks(int packed) {
  return {packed % 100, packed % 10000 / 100, packed / 10000};
}

int packDailyTasks(const std::array<int, 3>& ids) {
  return ids[0] + 100 * ids[1] + 10000 * ids[2];
}

void resetDailyTasks() {
  auto& store = engine::KeyValueStore::instance();
  for (int type = 0; type < 4; ++type) store.setIntegerForKey(dailyCounterKey(type), 0);
  for (int slot = 0; slot < 3; ++slot) store.setBoolForKey(keys::isGetTask(slot), false);
  srand48(static_cast<long>(engine::clock().now()));
  std::array<int, 3> ids{};
  // Each slot draws from its own tier, so the three ids never coincide.
  for (int slot = 0; slot < 3; ++slot)
    ids[slot] = dailyTaskForDraw(slot, static_cast<int>(lrand48() % kSlotDraws[slot].modulus));
  store.setIntegerForKey(keys::mrrw_type, packDailyTasks(ids));
}
