/*
 * Decides which characters are owned and sells or gives away the rest. Ownership lives in the
 * save, prices in the global unlock table, and tryUnlock() consults both before it writes.
 */
#include "menus/RoleUnlock.h"

#include "app/Global.h"
#include "app/Purchase.h"
#include "app/SavedKeys.h"
#include "engine/storage/KeyValueStore.h"

namespace {
engine::KeyValueStore& store() {
  return engine::KeyValueStore::instance();
}
bool isRole(int role) {
  return role >= 1 && role <= RoleUnlock::kRoleCount;
}
}  // namespace

bool RoleUnlock::isOwned(int role) {
  return isRole(role) && store().getIntegerForKey(keys::isBuyRole(role)) != 0;
}

const PlayerLockTemplate* RoleUnlock::record(int role) {
  const PlayerLockTemplateManager& table = Global::instance().playerLockTemplates;
  // The range check comes first, so the cast never sees a negative number; a table shorter than
  // the character count gives null for the rows it lacks.
  if (!isRole(role) || static_cast<size_t>(role) > table.size()) return nullptr;
  return &table[role - 1];
}

std::string RoleUnlock::priceText(int role) {
  const PlayerLockTemplate* lock = record(role);
  return lock && lock->costsDiamonds ? std::to_string(lock->diamondPrice) : std::string();
}

bool RoleUnlock::tryUnlock(int role) {
  const PlayerLockTemplate* lock = record(role);
  if (!lock || isOwned(role)) return false;
  // The character and its price in one write: no diamonds go without the character arriving.
  Purchase::Writes goods{{keys::isBuyRole(role), 1}, {keys::playerType, role}};
  if (lock->costsDiamonds) return Purchase::pay(keys::currentDiamond, lock->diamondPrice, goods);
  return store().setIntegersForKeys(goods);
}

int RoleUnlock::neighbour(int role, int step) {
  // A negative number has a negative remainder in C++, hence the added kRoleCount: role 1 with
  // step −1 gives −1, then 3, and so character 4.
  int zeroBased = ((role - 1 + step) % kRoleCount + kRoleCount) % kRoleCount;
  return zeroBased + 1;
}
