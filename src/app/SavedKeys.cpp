#include "app/SavedKeys.h"

#include "engine/storage/KeyValueStore.h"

namespace keys {

std::string isBuyRole(int role) {
  return "isBuyRole" + std::to_string(role);
}
std::string contentLevel(int role) {
  return "contentLevel" + std::to_string(role);
}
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
  static const std::vector<SavedKey> all = buildKeyList();
  return all;
}

void writeFirstRunValues(engine::KeyValueStore& store) {
  if (store.getBoolForKey(keys::isFirstPlay)) return;
  store.setIntegerForKey(keys::rank, 10000);
  store.setBoolForKey(keys::isTeached, false);
  store.setIntegerForKey(keys::mianfeifuhuo_count, 0);
  store.setBoolForKey(keys::isMusic, true);
  store.setBoolForKey(keys::isSound, true);
  store.setIntegerForKey(keys::playerType, 1);
  for (int role = 1; role <= 4; ++role) store.setIntegerForKey(keys::isBuyRole(role), role == 1);
  store.setIntegerForKey(keys::currentMoney, 1000);
  store.setIntegerForKey(keys::bestLenth, 0);
  store.setIntegerForKey(keys::bestScore, 0);
  store.setIntegerForKey(keys::awordIndex, 0);
  for (int task = 0; task <= 2; ++task) store.setBoolForKey(keys::isGetTask(task), false);
  store.setIntegerForKey(keys::bloodNum, 10);
  store.setBoolForKey(keys::isShowButton, true);
  store.setIntegerForKey(keys::levelindex, 1);
  for (int level = 1; level <= 24; ++level) {
    store.setIntegerForKey(keys::pingXing(level), 0);
    store.setIntegerForKey(keys::isFirstPassLevel(level), 0);
  }
  for (int role = 1; role <= 4; ++role) store.setIntegerForKey(keys::contentLevel(role), 1);
  for (int kind = 1; kind <= 3; ++kind) store.setIntegerForKey(keys::shopCount(kind), 0);
  store.setIntegerForKey(keys::currentDiamond, 0);
  for (int role = 1; role <= 4; ++role)
    for (int slot = keys::EquipSlot::kShoes; slot <= keys::EquipSlot::kOrnament; ++slot)
      store.setIntegerForKey(keys::equipLevel(slot, role), 1);
  for (int skill = 0; skill <= 7; ++skill) store.setIntegerForKey(keys::skillLevel(skill), 0);
  store.setBoolForKey(keys::isFirstPlay, true);
}
