/*
 * Composes the numbered key names, lists the known keys with their types and fills a new save. The
 * list and the first-run values are separate, so a new key has to be added to the list to be known
 * and to the values if it must start at something other than what a missing key reads as. Both
 * build names through the same functions, which keeps them in step.
 */
#include "app/SavedKeys.h"

#include "engine/storage/KeyValueStore.h"

namespace keys {

std::string isBuyRole(int role) {
  return "isBuyRole" + std::to_string(role);
}
std::string contentLevel(int role) {
  return "contentLevel" + std::to_string(role);
}
// The slot comes before the role in the name: slot 2 of role 3 is "equipLevel_2_3". Changing the
// order would lose touch with existing saves.
std::string equipLevel(int slot, int role) {
  return "equipLevel_" + std::to_string(slot) + "_" + std::to_string(role);
}
std::string skillLevel(int skill) {
  return "skillLevel" + std::to_string(skill);
}
std::string shopCount(int kind) {
  return "shopCount" + std::to_string(kind);
}
std::string pingXing(int level) {
  return "pingXing" + std::to_string(level);
}
std::string isFirstPassLevel(int level) {
  return "isFirstPassLevel" + std::to_string(level);
}
std::string isGetTask(int task) {
  return "isGetTask" + std::to_string(task);
}

}  // namespace keys

namespace {

std::vector<SavedKey> buildKeyList() {
  std::vector<SavedKey> all;
  // The bool marks how a key is to be read back: true as a bool, false as an int.
  auto flag = [&](std::string name) { all.push_back({std::move(name), true}); };
  auto number = [&](std::string name) { all.push_back({std::move(name), false}); };
  for (const char* k :
       {keys::isFirstPlay, keys::isTeached, keys::isMusic, keys::isSound, keys::isShowButton})
    flag(k);
  for (const char* k :
       {keys::currentMoney, keys::currentDiamond, keys::bloodNum, keys::preTime, keys::playerType})
    number(k);
  for (int role = 1; role <= 4; ++role) number(keys::isBuyRole(role));
  for (int role = 1; role <= 4; ++role) number(keys::contentLevel(role));
  // Walks the slot numbers as a range, so a slot outside kShoes to kOrnament would be left out.
  for (int role = 1; role <= 4; ++role)
    for (int slot = keys::EquipSlot::kShoes; slot <= keys::EquipSlot::kOrnament; ++slot)
      number(keys::equipLevel(slot, role));
  for (int skill = 0; skill <= 7; ++skill) number(keys::skillLevel(skill));
  for (int kind = 0; kind <= 3; ++kind) number(keys::shopCount(kind));
  number(keys::levelindex);
  for (int level = 1; level <= 24; ++level) {
    number(keys::pingXing(level));
    number(keys::isFirstPassLevel(level));
  }
  for (const char* k :
       {keys::bestLenth, keys::bestScore, keys::rank, keys::awordIndex, keys::mianfeifuhuo_count,
        keys::year, keys::month, keys::day, keys::continueDays, keys::mrrw_type})
    number(k);
  for (int task = 0; task <= 2; ++task) flag(keys::isGetTask(task));
  for (const char* k : {keys::task1, keys::task2, keys::task4, keys::task5}) number(k);
  return all;
}

}  // namespace

const std::vector<SavedKey>& allSavedKeys() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<SavedKey> all = buildKeyList();
  return all;
}

void writeFirstRunValues(engine::KeyValueStore& store) {
  // Despite its name, the flag is true once the starting values have been written; returning here
  // keeps later launches from resetting the player's progress.
  if (store.getBoolForKey(keys::isFirstPlay)) return;
  // Flags are stored as the ints 0 and 1, so that they can share one batch with the numbers.
  std::vector<std::pair<std::string, int32_t>> values = {
      {keys::rank, 10000}, {keys::isTeached, 0}, {keys::mianfeifuhuo_count, 0},
      {keys::isMusic, 1},  {keys::isSound, 1},   {keys::playerType, 1},
  };
  auto add = [&values](std::string key, int32_t value) {
    values.emplace_back(std::move(key), value);
  };
  // The comparison becomes 1 for character 1 and 0 for the others, so only the first is owned at
  // the start.
  for (int role = 1; role <= 4; ++role) add(keys::isBuyRole(role), role == 1);
  add(keys::currentMoney, 1000);
  add(keys::bestLenth, 0);
  add(keys::bestScore, 0);
  add(keys::awordIndex, 0);
  for (int task = 0; task <= 2; ++task) add(keys::isGetTask(task), 0);
  // Equals BloodTool::kCap, so no countdown runs yet; preTime can stay unwritten because
  // deleteBlood sets it when the first unit is spent.
  add(keys::bloodNum, 10);
  add(keys::isShowButton, 1);
  add(keys::levelindex, 1);
  for (int level = 1; level <= 24; ++level) {
    add(keys::pingXing(level), 0);
    add(keys::isFirstPassLevel(level), 0);
  }
  for (int role = 1; role <= 4; ++role) add(keys::contentLevel(role), 1);
  for (int kind = 1; kind <= 3; ++kind) add(keys::shopCount(kind), 0);
  add(keys::currentDiamond, 0);
  for (int role = 1; role <= 4; ++role)
    for (int slot = keys::EquipSlot::kShoes; slot <= keys::EquipSlot::kOrnament; ++slot)
      add(keys::equipLevel(slot, role), 1);
  for (int skill = 0; skill <= 7; ++skill) add(keys::skillLevel(skill), 0);
  add(keys::isFirstPlay, 1);  // last: a first run written at all is written whole
  // One transaction: a first launch commits once instead of once a key. A save that refuses it
  // still gets the values key by key, so this session plays with them whatever was kept.
  if (store.setIntegersForKeys(values)) return;
  // Keeps the order of the list, so isFirstPlay is again written last: a launch cut short before
  // it starts over next time.
  for (const auto& [key, value] : values) store.setIntegerForKey(key, value);
}
