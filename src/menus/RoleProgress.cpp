/*
 * Reads character and equipment levels from the save, works out prices and property values, and
 * sells the next level. Both purchases read the current level, derive its price and hand the two
 * to buy(), which checks before it pays.
 */
#include "menus/RoleProgress.h"

#include <algorithm>

#include "app/Purchase.h"
#include "app/SavedKeys.h"
#include "engine/storage/KeyValueStore.h"
#include "menus/RoleUnlock.h"

namespace {

engine::KeyValueStore& store() {
  return engine::KeyValueStore::instance();
}

// Bases by character (row) and property (column), and each property's step per level.
constexpr int kBase[RoleUnlock::kRoleCount][RoleProgress::kProperties] = {
    {100, 0, 0}, {100, 10, 5}, {100, 5, 20}, {100, 25, 25}};
constexpr int kStep[RoleProgress::kProperties] = {10, 5, 5};

// The order decides the result: a full level reports AtMax even for a character not owned, and a
// price worked out for level 10 is never charged. levelKey must be the key the level was read
// from, since level + 1 is stored as the new total.
RoleProgress::Result buy(int role, int level, int price, const std::string& levelKey) {
  if (level >= RoleProgress::kMaxLevel) return RoleProgress::Result::AtMax;
  if (!RoleUnlock::isOwned(role)) return RoleProgress::Result::NotOwned;
  if (!Purchase::pay(keys::currentMoney, price, {{levelKey, level + 1}}))
    return RoleProgress::Result::NoCoins;
  return RoleProgress::Result::Bought;
}

}  // namespace

int RoleProgress::property(int role, int t, int level) {
  if (role < 1 || role > RoleUnlock::kRoleCount || t < 0 || t >= kProperties) return 0;
  // Level 1 adds nothing to the base: character 2, property 1, level 3 gives 10 + 2 × 5 = 20.
  return kBase[role - 1][t] + (level - 1) * kStep[t];
}

int RoleProgress::levelPrice(int level) {
  return 5000 * level - 4000;
}

int RoleProgress::equipPrice(int slot, int level) {
  // The three kinds cost the same 1000 at level 1 and then climb apart: at level 9 shoes cost
  // 25000, the weapon 9000, the ornament 17000.
  switch (slot) {
    case keys::EquipSlot::kShoes:
      return 3000 * level - 2000;
    case keys::EquipSlot::kWeapon:
      return 1000 * level;
    case keys::EquipSlot::kOrnament:
      return 2000 * level - 1000;
    default:
      return 1000;
  }
}

int RoleProgress::level(int role) {
  return store().getIntegerForKey(keys::contentLevel(role), 1);
}

int RoleProgress::equipLevel(int role, int slot) {
  return store().getIntegerForKey(keys::equipLevel(slot, role), 1);
}

RoleProgress::Result RoleProgress::buyLevel(int role) {
  const int now = level(role);
  return buy(role, now, levelPrice(now), keys::contentLevel(role));
}

RoleProgress::Result RoleProgress::buyEquipment(int role, int slot) {
  const int now = equipLevel(role, slot);
  return buy(role, now, equipPrice(slot, now), keys::equipLevel(slot, role));
}

RoleProgress::Result RoleProgress::superLevelUp(int role) {
  if (level(role) >= kMaxLevel) return Result::AtMax;
  if (!RoleUnlock::isOwned(role)) return Result::NotOwned;
  store().setIntegerForKey(keys::contentLevel(role), kMaxLevel);
  return Result::Bought;
}
